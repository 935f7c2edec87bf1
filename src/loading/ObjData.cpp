/*
 * Creates ObjData records; when memory runs out, the nothrow new passes null to handOut.
 */
#include "loading/ObjData.h"

#include <new>

#include "engine/base/HandOut.h"

ObjData* ObjData::create() { return engine::handOut(new (std::nothrow) ObjData()); }
