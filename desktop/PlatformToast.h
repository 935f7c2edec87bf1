#pragma once
#include <string>

namespace desktop {

// What the desktop platform does instead of a phone's screen of its own: a toast on the running
// scene, and the same text in the log ("Desktop: <text>").
void platformToast(const std::string& text);

}  // namespace desktop
