#pragma once
#include <string>

#include "ui/CommonDialogBase.h"

// A message with one answer: title, wrapped message and one accept button in the middle that runs
// its action and closes the dialog.
class CommonDialog1 : public CommonDialogBase {
public:
    // The dialog of this class last built, while it is built and not yet out of the scene.
    static CommonDialog1* mInstance;

    // Autoreleased, or null when it cannot be built. Shown with show().
    static CommonDialog1* create(const std::string& title, const std::string& message, const std::string& text1,
                                 const engine::MenuCallback& callback1);
    bool init(const std::string& title, const std::string& message, const std::string& text1,
              const engine::MenuCallback& callback1);

    void onExit() override;

protected:
    CommonDialog1() = default;
    ~CommonDialog1() override;

private:
    engine::MenuCallback _onButton1;
};
