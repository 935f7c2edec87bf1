/*
 * Allocates an entry with nothrow new and passes it through engine::handOut.
 */
#include "ParserData/ScoreModel.h"

#include <new>

#include "engine/base/HandOut.h"

ScoreModel* ScoreModel::create() { return engine::handOut(new (std::nothrow) ScoreModel()); }
