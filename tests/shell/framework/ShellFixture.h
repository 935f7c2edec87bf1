#pragma once
// Scene-test fixture for the screen stack: AppManager runs as the scene and screens record their
// life-cycle calls into one shared journal, so tests compare whole call sequences.
#include <string>
#include <vector>

#include "app/AppManager.h"
#include "engine/core/Director.h"
#include "framework/BaseLayer.h"
#include "framework/BaseScreen.h"
#include "support/GameHarness.h"

namespace shelltest {

class RecordingScreen : public BaseScreen {
public:
    static RecordingScreen* create(std::string name, std::vector<std::string>* journal) {
        auto* screen = new RecordingScreen(std::move(name), journal);
        screen->autorelease();
        return screen;
    }

    void onCreate() override { note("onCreate"); BaseScreen::onCreate(); }
    BaseLayer* createLayer() override { note("createLayer"); return BaseScreen::createLayer(); }
    void onCreateLayer(BaseLayer*) override { note("onCreateLayer"); }
    void onLayerCreated() override { note("onLayerCreated"); BaseScreen::onLayerCreated(); }
    void onDesTroyLayer() override { note("onDesTroyLayer"); BaseScreen::onDesTroyLayer(); }
    void onDestroy() override { note("onDestroy"); BaseScreen::onDestroy(); }
    void onUpdate(float) override { ++updates; }
    bool onTouchBegan(engine::Touch*, engine::Event*) override { return ++touches, true; }

    int updates = 0;
    int touches = 0;

private:
    RecordingScreen(std::string name, std::vector<std::string>* journal) : _name(std::move(name)), _journal(journal) {}
    void note(const char* call) { _journal->push_back(_name + "." + call); }

    std::string _name;
    std::vector<std::string>* _journal;
};

class ShellTest : public testsupport::DirectorTest {
protected:
    ShellTest() {
        app = AppManager::getInstance();
        runScene(app);
    }
    // The screens write into `journal` while the scene exits, so it must outlive the reset.
    ~ShellTest() override { director().reset(); }

    RecordingScreen* makeScreen(const std::string& name) { return RecordingScreen::create(name, &journal); }

    AppManager* app = nullptr;
    std::vector<std::string> journal;
};

}  // namespace shelltest
