/*
 * Builds the two-button box from the steps of CommonDialogBase and keeps a static pointer to the
 * newest one. init runs buildPanel, then addButton twice, then finishLayout; the order matters
 * because the buttons are placed from the height that buildPanel measures. Both onExit and the
 * destructor give the pointer up.
 */
#include "ui/CommonDialog2.h"

#include <new>

#include "engine/base/HandOut.h"
#include "resources/ImageIds.h"

namespace {
const engine::Size kButtonSize{180, 80};
// Centres 210 apart with buttons 180 wide leave a gap of 30, evenly about the screen's middle at x
// 360.
constexpr float kLeftX = 255, kRightX = 465;
}  // namespace

CommonDialog2* CommonDialog2::mInstance = nullptr;

CommonDialog2* CommonDialog2::create(const std::string& title, const std::string& message, const std::string& text1,
                                     const engine::MenuCallback& callback1, const std::string& text2,
                                     const engine::MenuCallback& callback2) {
    return engine::handOut(new (std::nothrow) CommonDialog2(), &CommonDialog2::init, title, message, text1, callback1,
                           text2, callback2);
}

CommonDialog2::~CommonDialog2() {
    // A dialog built but never shown never leaves the scene: never keep a pointer to a dead one.
    if (mInstance == this) mInstance = nullptr;
}

bool CommonDialog2::init(const std::string& title, const std::string& message, const std::string& text1,
                         const engine::MenuCallback& callback1, const std::string& text2,
                         const engine::MenuCallback& callback2) {
    if (!BaseDialog::init()) return false;
    _onButton1 = callback1;
    _onButton2 = callback2;
    engine::Menu* menu = buildPanel(title, message);
    addButton(menu, img::kBtAccept, kButtonSize, kLeftX, text1, [this](engine::Ref* sender) {
        if (_onButton1) _onButton1(sender);
    });
    addButton(menu, img::kBtHuy, kButtonSize, kRightX, text2, [this](engine::Ref* sender) {
        if (_onButton2) _onButton2(sender);
    });
    finishLayout(menu);
    // Set last, so an init that fails at the base never publishes the dialog.
    mInstance = this;
    return true;
}

void CommonDialog2::onExit() {
    CommonDialogBase::onExit();
    // A newer dialog may have taken the pointer already; only its current holder clears it.
    if (mInstance == this) mInstance = nullptr;
}
