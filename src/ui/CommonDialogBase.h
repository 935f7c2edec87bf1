#pragma once
#include <string>

#include "engine/ui/MenuItem.h"
#include "engine/math/Geometry.h"
#include "framework/BaseDialog.h"

namespace engine {
class Menu;
class MenuItemLabel;
}  // namespace engine

// What CommonDialog1 and CommonDialog2 share: a 600-wide box centred on the screen, sized to its
// wrapped message, with a title over a separator and buttons along the bottom; a button plays the
// click (through the effect volume only), runs its action and closes the dialog. While
// cancellable, a touch that begins and ends outside the fixed area x 60..660, y 350..850 closes
// it, and so do the back and backspace keys, without any button's action.
class CommonDialogBase : public BaseDialog {
public:
    static constexpr int kWidth = 600;
    static constexpr int kFirstHeight = 500;
    static constexpr int kPad = 35;
    // The fixed area x 60..660, y 350..850 (edges inside) outside which a touch cancels.
    static constexpr engine::Rect kTouchArea{60, 350, 600, 500};

    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;
    void onKeyReleased(engine::KeyCode key, engine::Event* event) override;

    int getBoxWidth() const { return _width; }
    int getBoxHeight() const { return _height; }
    int getInnerWidth() const { return _innerWidth; }
    // The bottom edge of the box.
    int getBottom() const { return 600 - _height / 2; }
    bool isAutoDismiss() const { return _autoDismiss; }
    void setAutoDismiss(bool on) { _autoDismiss = on; }

protected:
    CommonDialogBase() = default;

    // After BaseDialog::init: the message, the box, the title and the separator; the menu for the
    // buttons is made and returned, to be filled by addButton and added by finishLayout.
    engine::Menu* buildPanel(const std::string& title, const std::string& message);
    // A nine-patch button of `imageId` sized `size`, its text centred, at (x, bottom + 60).
    void addButton(engine::Menu* menu, int imageId, const engine::Size& size, float x, const std::string& text,
                   const engine::MenuCallback& action);
    void finishLayout(engine::Menu* menu);

private:
    void onButton(const engine::MenuCallback& action, engine::Ref* sender);

    bool _autoDismiss = false;
    int _width = 0;
    int _height = 0;
    int _innerWidth = 0;
};
