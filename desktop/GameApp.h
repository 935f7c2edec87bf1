#pragma once
#include "app/AppDelegate.h"
#include "desktop/HostedApp.h"

namespace desktop {

// The game as the desktop host runs it: the application object, and what the report says of it.
class GameApp : public HostedApp {
public:
    engine::Application& application() override { return _delegate; }
    std::string currentScreen() const override;
    std::vector<std::string> screenStack() const override;
    std::vector<ReportField> reportFields() const override;

private:
    AppDelegate _delegate;
};

}  // namespace desktop
