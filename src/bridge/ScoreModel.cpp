/*
 * Makes score entries that are already autoreleased; a caller keeping one must retain it.
 */
#include "bridge/ScoreModel.h"

ScoreModel* ScoreModel::create() {
    auto* model = new ScoreModel();
    model->autorelease();
    return model;
}
