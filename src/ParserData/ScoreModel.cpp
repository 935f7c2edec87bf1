#include "ParserData/ScoreModel.h"

ScoreModel* ScoreModel::create() {
    auto* model = new ScoreModel();
    model->autorelease();
    return model;
}
