#pragma once
#include <string>

#include "resources/ResDefault.h"

// The Vietnamese texts by string id, empty until Res::loadString fills them.
namespace Res_vn {

extern std::string R_String[ResDefault::kStringCount];

}  // namespace Res_vn
