#pragma once
#include "framework/BaseDialog.h"

class TextFieldLayer;
class TextFieldManager;

namespace desktop {

// The gallery's form: a name box, a secret password box and a notes block on a root that slides
// above the (simulated) keyboard. Typing is real SDL text input; Escape closes the keyboard
// first, then the form.
class TextFieldsDemo : public BaseDialog {
public:
    static TextFieldsDemo* create();
    bool init() override;

    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onExit() override;

    TextFieldManager* getManager() const { return _manager; }

protected:
    TextFieldsDemo() = default;
    ~TextFieldsDemo() override;

private:
    TextFieldLayer* addBox(engine::Node* root, TextFieldLayer* box, float y);

    TextFieldManager* _manager = nullptr;  // the form's hold, given up in the destructor
};

}  // namespace desktop
