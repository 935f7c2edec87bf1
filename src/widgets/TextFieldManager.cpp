/*
 * Gives one of several boxes the keyboard and moves their root so that the keyboard does not cover
 * it. A touch picks the box, records it in focusIndex and attaches its field. The show
 * notification then slides the root up by the overlap, and the hide notification slides it back to
 * rootPosition. keyboardHeight is kept in between, so a switch to another box can slide without a
 * new notification.
 */
#include "widgets/TextFieldManager.h"

#include <cmath>

#include "engine/actions/MoveTo.h"
#include "engine/core/IMEDispatcher.h"
#include "engine/scene/Node.h"
#include "widgets/TextFieldLayer.h"

namespace {

constexpr float kSwitchSlideSeconds = 0.15f;
constexpr float kSwitchMargin = 50;  // a box reached by switching focus clears the keyboard by this much

}  // namespace

TextFieldManager* TextFieldManager::create(engine::Node* root) { return root ? new TextFieldManager(root) : nullptr; }

// The root's position at this moment becomes the home that slides return to, so the root must be
// in place before the manager is created.
TextFieldManager::TextFieldManager(engine::Node* root) : root(root), rootPosition(root->getPosition()) {
    engine::IMEDispatcher::getInstance().addKeyboardListener(this);
}

TextFieldManager::~TextFieldManager() { engine::IMEDispatcher::getInstance().removeKeyboardListener(this); }

void TextFieldManager::keyboardWillShow(engine::IMEKeyboardNotificationInfo& info) {
    keyboardWillShowWithH(info.end.getMaxY(), info.duration);
}

void TextFieldManager::keyboardWillHide(engine::IMEKeyboardNotificationInfo& info) {
    keyboardWillHideWithH(info.end.getMaxY(), info.duration);
}

void TextFieldManager::keyboardWillShowWithH(float keyboardTop, float duration) {
    if (!touchEnabled) return;
    keyboardHeight = keyboardTop;
    if (focusIndex < 0) return;
    // A box edge at 100 under a keyboard top at 300 gives d = 200, and the root rises by 200. A
    // box already clear gives d <= 0 and nothing moves.
    const float d = getDiffY(listTextField[static_cast<std::size_t>(focusIndex)], keyboardTop);
    if (d > 0) slideRoot(engine::Vec2(root->getPositionX(), root->getPositionY() + d), duration);
}

void TextFieldManager::keyboardWillHideWithH(float keyboardTop, float duration) {
    (void)keyboardTop;
    if (!touchEnabled) return;
    // The keyboard is no longer up: a later focus switch must not slide as if it were.
    keyboardHeight = 0;
    slideRoot(rootPosition, duration);
}

void TextFieldManager::slideRoot(const engine::Vec2& to, float duration) {
    // Two moves running at once would pull the root to different targets.
    root->stopActionByTag(kSlideTag);
    auto* slide = engine::MoveTo::create(duration, to);
    slide->setTag(kSlideTag);
    root->runAction(slide);
}

float TextFieldManager::getDiffY(TextFieldLayer* box, float keyboardTop) const {
    return box->convertToNodeSpace(engine::Vec2(0, std::trunc(keyboardTop))).y;
}

void TextFieldManager::addTextField(TextFieldLayer* box) {
    if (box) listTextField.push_back(box);
}

bool TextFieldManager::onTouch(const engine::Vec2& worldPoint) {
    if (!touchEnabled) return false;
    const engine::Vec2 point = root->convertToNodeSpace(worldPoint);
    int hit = -1;
    for (std::size_t i = 0; i < listTextField.size(); ++i) {
        if (listTextField[i]->onTouch(point)) {
            hit = static_cast<int>(i);
            break;
        }
    }
    bool handled = false;
    if (focusIndex >= 0) {
        TextFieldLayer* focused = listTextField[static_cast<std::size_t>(focusIndex)];
        // The search stops at the hit, so a focused box later in the list has not been asked and
        // still shows its focus.
        if (focusIndex != hit) focused->setFocus(false);
        if (hit < 0) {
            focused->getTextFieldTTF()->detachWithIME();
            handled = true;
        } else if (hit != focusIndex && keyboardHeight > 0) {
            const float d = getDiffY(listTextField[static_cast<std::size_t>(hit)], keyboardHeight);
            const engine::Vec2 at = root->getPosition();
            // Say home is 0, the root is at 200 and the keyboard top at 300. A box edge at 400
            // gives d = -100, so the root goes to 200 - 100 + 50 = 150. An edge at 600 gives d =
            // -300; 200 - 300 is below home, so the root goes home.
            if (rootPosition.y < at.y + d) {
                slideRoot(engine::Vec2(at.x, at.y + d + kSwitchMargin), kSwitchSlideSeconds);
            } else {
                slideRoot(rootPosition, kSwitchSlideSeconds);
            }
        }
        focusIndex = -1;
    }
    if (hit >= 0) {
        // Set before attaching, so that a show notification sent during the call finds the focused
        // box.
        focusIndex = hit;
        listTextField[static_cast<std::size_t>(hit)]->getTextFieldTTF()->attachWithIME();
        handled = true;
    }
    return handled;
}

void TextFieldManager::closeKeyboard() {
    if (focusIndex < 0) return;
    TextFieldLayer* focused = listTextField[static_cast<std::size_t>(focusIndex)];
    focused->setFocus(false);
    focused->getTextFieldTTF()->detachWithIME();
    // Comes after the detach, which may itself have started a slide home; the root is put back at
    // once instead.
    root->stopActionByTag(kSlideTag);
    root->setPositionY(rootPosition.y);
    focusIndex = -1;
}

void TextFieldManager::disableTouch() {
    closeKeyboard();
    touchEnabled = false;
}

void TextFieldManager::requestRelease() {
    if (released) return;
    released = true;
    listTextField.clear();
    focusIndex = -1;
    // Must stay last, as it may delete this object.
    release();
}
