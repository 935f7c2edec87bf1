/*
 * Parks an empty panel one screen height below view, slides it in on show(), and closes it by
 * tagged button or outside touch. The touch handlers share _touchOutside, which carries where the
 * touch began to where it ends.
 */
#include "ui/ExitDialog.h"

#include <new>

#include "engine/actions/MoveTo.h"
#include "engine/base/HandOut.h"
#include "engine/base/RefPtr.h"
#include "engine/core/Touch.h"
#include "framework/BaseAppManager.h"
#include "framework/BaseScreen.h"
#include "ui/PanelClick.h"

ExitDialog* ExitDialog::create() { return engine::handOut(new (std::nothrow) ExitDialog(), &ExitDialog::init); }

bool ExitDialog::init() {
    if (!BaseDialog::init()) return false;
    setAnchorPoint({0, 0});
    setPosition(0, -1200);
    return true;
}

void ExitDialog::show() {
    // Opened first, then moved up 1200 to the origin.
    BaseDialog::show();
    runAction(engine::MoveTo::create(kSlideSeconds, {0, 0}));
}

void ExitDialog::dismiss() { leaveStack(); }

void ExitDialog::onClick(engine::Ref* sender) {
    playPanelClick();
    const int tag = static_cast<engine::Node*>(sender)->getTag();
    // Other tags only make the click sound.
    if (tag != kTagFinish && tag != kTagClose) return;
    // Closing may release the panel, whose button is running this call.
    engine::RefPtr<ExitDialog> keep(this);
    dismiss();
    if (tag != kTagFinish) return;
    // Looked up after the panel has left; there may be no current screen.
    if (BaseScreen* screen = BaseAppManager::getInstance()->getCurrentScreen()) screen->finish();
}

bool ExitDialog::onTouchBegan(engine::Touch* touch, engine::Event*) {
    _touchOutside = !kTouchArea.containsPoint(touch->getLocation());
    return true;
}

void ExitDialog::onTouchEnded(engine::Touch* touch, engine::Event*) {
    const bool closes = _touchOutside && !kTouchArea.containsPoint(touch->getLocation());
    // Reset before closing, while the panel surely still exists.
    _touchOutside = false;
    // Last: closing may release the panel.
    if (closes) dismiss();
}
