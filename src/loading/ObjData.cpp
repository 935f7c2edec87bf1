#include "loading/ObjData.h"

#include <new>

ObjData* ObjData::create() {
    auto* data = new (std::nothrow) ObjData;
    if (data) data->autorelease();
    return data;
}
