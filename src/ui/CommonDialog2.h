#pragma once
#include <string>

#include "ui/CommonDialogBase.h"

// A question with two answers: title, wrapped message, and an accept button on the left and a
// cancel button on the right, each running its action and closing the dialog.
class CommonDialog2 : public CommonDialogBase {
public:
    // The dialog of this class last built, while it is built and not yet out of the scene.
    static CommonDialog2* mInstance;

    // Autoreleased, or null when it cannot be built. Shown with show().
    static CommonDialog2* create(const std::string& title, const std::string& message, const std::string& text1,
                                 const engine::MenuCallback& callback1, const std::string& text2,
                                 const engine::MenuCallback& callback2);
    bool init(const std::string& title, const std::string& message, const std::string& text1,
              const engine::MenuCallback& callback1, const std::string& text2, const engine::MenuCallback& callback2);

    void onExit() override;

protected:
    CommonDialog2() = default;
    ~CommonDialog2() override;

private:
    engine::MenuCallback _onButton1;
    engine::MenuCallback _onButton2;
};
