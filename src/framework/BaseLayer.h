#pragma once
#include <cstdint>
#include <functional>

#include "engine/scene/Layer.h"

// The layer of every screen and, through BaseDialog, of every dialog. It can switch the menus and
// scroll views below it on and off ("control") and passes an opacity to its direct children.
class BaseLayer : public engine::Layer {
public:
    static BaseLayer* create();
    bool init() override;

    void onEnter() override;
    void onExit() override;
    void setOpacity(std::uint8_t opacity) override;

    virtual void enableControl();
    virtual void disableControl();
    virtual std::uint8_t getOpacity() const { return _opacity; }
    // Switches menus and scroll views on or off in `node` and, while depth >= 0, in its children.
    virtual void setControl(engine::Node* node, bool enable, int depth);

    void onBaselayerEnter(std::function<void()> callback) { _onEnterCallback = std::move(callback); }
    void onBaselayerExit(std::function<void()> callback) { _onExitCallback = std::move(callback); }

protected:
    BaseLayer() = default;

private:
    std::function<void()> _onEnterCallback;
    std::function<void()> _onExitCallback;
    std::uint8_t _opacity = 255;
};
