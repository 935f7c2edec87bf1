#include "desktop/GameApp.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>

#include "app/AppManager.h"
#include "framework/BaseScreen.h"

namespace desktop {
namespace {

std::string className(const BaseScreen& screen) {
    const char* mangled = typeid(screen).name();
    int status = 0;
    std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(mangled, nullptr, nullptr, &status), &std::free);
    return status == 0 && name ? std::string(name.get()) : std::string(mangled);
}

}  // namespace

std::string GameApp::currentScreen() const {
    if (!AppManager::hasInstance()) return {};
    const BaseScreen* current = AppManager::getInstance()->getCurrentScreen();
    return current ? className(*current) : std::string();
}

std::vector<std::string> GameApp::screenStack() const {
    std::vector<std::string> names;
    if (!AppManager::hasInstance()) return names;
    for (const BaseScreen* screen : AppManager::getInstance()->getScreens()) names.push_back(className(*screen));
    return names;
}

std::vector<ReportField> GameApp::reportFields() const { return {}; }

std::unique_ptr<HostedApp> makeHostedApp() { return std::make_unique<GameApp>(); }

}  // namespace desktop
