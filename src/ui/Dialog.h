#pragma once
#include <string>
#include <vector>

#include "engine/ui/MenuItem.h"
#include "framework/BaseDialog.h"

namespace engine {
class Label;
class Menu;
class Sprite;
}  // namespace engine

// A message box sized to its text: an optional title over a separator, the wrapped message and one
// or two buttons along the bottom, centred on the screen. A button runs its call-back with the
// dialog and closes it. While cancellable, a touch outside the box or the back key closes it.
class Dialog : public BaseDialog {
public:
    static constexpr int kWidth = 640;
    static constexpr float kTextSize = 30;
    // The buttons' tags: the single button, and the left and right one of two.
    static constexpr int kTagSingle = 2, kTagLeft = 1, kTagRight = 3;

    // Autoreleased, or null when it cannot be built.
    static Dialog* create(const std::string& title, const std::string& message, const std::string& buttonText,
                          const engine::MenuCallback& callback);
    static Dialog* create(const std::string& title, const std::string& message, const std::string& text1,
                          const engine::MenuCallback& callback1, const std::string& text2,
                          const engine::MenuCallback& callback2);
    bool init(const std::string& title, const std::string& message, const std::string& buttonText,
              const engine::MenuCallback& callback);
    bool init(const std::string& title, const std::string& message, const std::string& text1,
              const engine::MenuCallback& callback1, const std::string& text2, const engine::MenuCallback& callback2);

    // Texts of the built dialog; the layout stays as it was built.
    void setTitle(const std::string& text);
    void setMessage(const std::string& text);
    // Opens it with the dimming; dismiss() closes it without the dismiss call-back.
    void dismiss() override;
    void setCancelAble(bool cancelAble);
    bool isCancelAble() const { return _cancelAble; }
    void onClickBt(engine::Ref* sender);

    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onKeyReleased(engine::KeyCode key, engine::Event* event) override;

    engine::Label* getTitleLabel() const { return _title; }
    engine::Label* getMessageLabel() const { return _message; }
    engine::Menu* getMenu() const { return _menu; }
    // The separator under the title; null without a title.
    engine::Sprite* getSeparator() const { return _separator; }

protected:
    Dialog() = default;

private:
    struct Button {
        int tag;
        std::string text;
        float x;
    };
    bool build(const std::string& title, const std::string& message, const std::vector<Button>& buttons);
    engine::MenuCallback* callbackOf(int tag);

    engine::MenuCallback _onButton3;
    engine::MenuCallback _onButton2;
    engine::MenuCallback _onButton1;
    bool _cancelAble = false;
    // Children of this dialog.
    engine::Menu* _menu = nullptr;
    engine::Label* _title = nullptr;
    engine::Label* _message = nullptr;
    engine::Sprite* _separator = nullptr;
};
