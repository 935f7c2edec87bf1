#pragma once
#include <vector>

#include "engine/base/Ref.h"
#include "engine/core/KeyboardNotificationListener.h"
#include "engine/math/Vec2.h"

namespace engine {
class Node;
}

class TextFieldLayer;

// Handles a group of text boxes on one root node: gives focus to the touched box, opens and closes
// the keyboard, and slides the root up so that the focused box stays above the keyboard (a move
// action with tag 1). The owner calls onTouch from its touch handler with the touch's world point.
//
// Lifetime: create() hands out the owner's hold (the manager is not autoreleased); the owner
// gives it up with requestRelease(), at the latest when the root goes away, since the root and the
// boxes are plain pointers the manager does not own.
class TextFieldManager : public engine::Ref, public engine::KeyboardNotificationListener {
public:
    static constexpr int kSlideTag = 1;

    static TextFieldManager* create(engine::Node* root);

    void keyboardWillShow(engine::IMEKeyboardNotificationInfo& info) override;
    void keyboardWillHide(engine::IMEKeyboardNotificationInfo& info) override;
    virtual void keyboardWillShowWithH(float keyboardTop, float duration);
    virtual void keyboardWillHideWithH(float keyboardTop, float duration);

    // A null box is ignored.
    void addTextField(TextFieldLayer* box);
    // True when the touch was handled (a box was hit, or the focus was taken away).
    bool onTouch(const engine::Vec2& worldPoint);
    void enableTouch() { touchEnabled = true; }
    void disableTouch();
    void closeKeyboard();
    // How far the keyboard's top (truncated to whole units) lies above the box's lower edge.
    float getDiffY(TextFieldLayer* box, float keyboardTop) const;
    // Forgets the boxes and gives up the owner's hold; later calls do nothing.
    void requestRelease();

    int getFocusIndex() const { return focusIndex; }
    float getKeyboardHeight() const { return keyboardHeight; }

protected:
    explicit TextFieldManager(engine::Node* root);
    ~TextFieldManager() override;

private:
    void slideRoot(const engine::Vec2& to, float duration);

    engine::Node* root;
    std::vector<TextFieldLayer*> listTextField;
    bool touchEnabled = true;
    int focusIndex = -1;
    float keyboardHeight = 0;
    engine::Vec2 rootPosition;
    bool released = false;
};
