#pragma once
#include <string>

#include <functional>

#include "engine/base/RefPtr.h"
#include "engine/base/RefVector.h"
#include "engine/scene/Scene.h"

class BaseDialog;
class BaseLayer;
class BaseScreen;
class MyTexture;

// The one scene the engine runs. Keeps the stack of screens (only the top one has a layer in the
// scene), the stack of dialogs over them, the slide transitions, who has control, the back-key rule
// for the stack, and a small list of cached textures to purge.
class BaseAppManager : public engine::Scene {
public:
    static constexpr int kDimTag = 7658;
    static constexpr int kDimZ = 999;
    static constexpr int kDialogZ = 1000;
    static constexpr std::size_t kKeptTextures = 50;
    static constexpr const char* kHintExit = "Press back again to exit";
    static constexpr float kHintExitSeconds = 1.5f;

    // The one manager the game made (it is also the running scene), or null before it is made.
    // Screens and dialogs reach their stack through it.
    static BaseAppManager* getInstance();

    void update(float dt) override;
    virtual void addDialog(BaseDialog* dialog, bool dim);
    virtual void removeDialog(BaseDialog* dialog);
    virtual void removeDialogByTag(int tag);

    void switchScreen(BaseScreen* screen);
    void switchScreenWithAni(BaseScreen* screen);
    void switchScreenWithAni(BaseScreen* screen, int type, bool create);
    void bringScreen(BaseScreen* screen);
    void finishCurrentScreen();
    void finishScreen(BaseScreen* screen);
    void finishOtherCurr();
    void removeScreen(BaseScreen* screen);
    bool isShowpop() const { return !_dialogs.empty(); }
    void onBackPress();
    // The toast "Press back again to exit" for 1.5 s, for a screen that asks for a second back press.
    void onShowHintExit();
    void finishApp();
    void addtrans();
    void removeTrans();

    void endAniHide(BaseLayer* oldLayer);
    void endAniShow(BaseScreen* screen);
    void endAniFinish();

    void addListRemove(int id, const std::string& name);
    void clearListRemove();
    void removeOldUnuser();

    BaseScreen* getCurrentScreen() const { return _current; }
    const engine::RefVector<BaseScreen>& getScreens() const { return _screens; }
    const engine::RefVector<BaseDialog>& getDialogs() const { return _dialogs; }
    engine::Node* getTopLayer() const { return _topLayer.get(); }
    const engine::RefVector<MyTexture>& getListRemove() const { return _listRemove; }
    std::size_t getHidingCount() const { return _hiding.size(); }
    std::size_t getFinishingCount() const { return _finishing.size(); }

protected:
    BaseAppManager();
    ~BaseAppManager() override;
    // Makes the scene with its physics world and schedules the frame tick.
    bool initWithPhysics();

private:
    void runOnLayer(BaseLayer* layer, engine::Action* slide, std::function<void()> then);
    void purgeTexture(const MyTexture* entry);

    BaseScreen* _current = nullptr;  // also held by _screens in steady state
    engine::RefVector<BaseDialog> _dialogs;
    engine::RefVector<BaseScreen> _screens;
    engine::RefVector<BaseScreen> _hiding;
    engine::RefVector<BaseScreen> _finishing;
    engine::RefPtr<engine::Node> _topLayer;  // the screen layer or dialog that has control
    engine::RefVector<MyTexture> _listRemove;
};
