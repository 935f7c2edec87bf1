/*
 * Builds a message dialog with one button on the panel of CommonDialogBase. init() stores the
 * call-back, adds the button and finishes the layout before it publishes the dialog in mInstance,
 * so a failed base init leaves that pointer as it was.
 */
#include "ui/CommonDialog1.h"

#include <new>

#include "engine/base/HandOut.h"
#include "resources/ImageIds.h"

namespace {
const engine::Size kButtonSize{200, 80};
constexpr float kButtonX = 360;
}  // namespace

CommonDialog1* CommonDialog1::mInstance = nullptr;

CommonDialog1* CommonDialog1::create(const std::string& title, const std::string& message, const std::string& text1,
                                     const engine::MenuCallback& callback1) {
    return engine::handOut(new (std::nothrow) CommonDialog1(), &CommonDialog1::init, title, message, text1, callback1);
}

CommonDialog1::~CommonDialog1() {
    // A dialog built but never shown never leaves the scene: never keep a pointer to a dead one.
    if (mInstance == this) mInstance = nullptr;
}

bool CommonDialog1::init(const std::string& title, const std::string& message, const std::string& text1,
                         const engine::MenuCallback& callback1) {
    if (!BaseDialog::init()) return false;
    _onButton1 = callback1;
    engine::Menu* menu = buildPanel(title, message);
    // Reads the stored copy when pressed, so an empty call-back is allowed and the press then does
    // nothing here.
    addButton(menu, img::kBtAccept, kButtonSize, kButtonX, text1, [this](engine::Ref* sender) {
        if (_onButton1) _onButton1(sender);
    });
    finishLayout(menu);
    mInstance = this;
    return true;
}

void CommonDialog1::onExit() {
    CommonDialogBase::onExit();
    // The comparison matters when a newer dialog has been built meanwhile: the older one's exit
    // must not clear the newer one's pointer.
    if (mInstance == this) mInstance = nullptr;
}
