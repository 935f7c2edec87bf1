/*
 * Logs the text first and then shows it as a toast, so without a running scene the log line still
 * appears.
 */
#include "desktop/PlatformToast.h"

#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "ui/Toast.h"

namespace desktop {
namespace {
constexpr float kToastSeconds = 2;
}

void platformToast(const std::string& text) {
    engine::log("Desktop: %s", text.c_str());
    if (engine::Scene* scene = engine::Director::getInstance()->getRunningScene()) Toast::show(scene, text, kToastSeconds);
}

}  // namespace desktop
