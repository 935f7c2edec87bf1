#pragma once
#include <vector>

#include "engine/scene/Layer.h"

namespace engine {

class Event;
class EventListenerTouchOneByOne;
class MenuItem;
class Touch;

// A layer that takes touches for its items. A touch that begins on an enabled, visible item is
// claimed (and swallowed): the item is selected; moving onto another item moves the selection;
// releasing calls unselected() then activate() on the item under the finger. A disabled or hidden
// menu (or one with a hidden ancestor) claims nothing. Items are the menu's MenuItem children; the
// top-most one under the finger wins.
class Menu : public Layer {
public:
    static Menu* create();
    static Menu* createWithArray(const std::vector<MenuItem*>& items);
    template <typename... Items>
    static Menu* create(MenuItem* first, Items*... rest) {
        return createWithArray(std::vector<MenuItem*>{first, rest...});
    }
    bool initWithArray(const std::vector<MenuItem*>& items);

    void setEnabled(bool enabled) { _enabled = enabled; }
    bool isEnabled() const { return _enabled; }

    // Stacks the items vertically around the menu's origin, `padding` apart.
    void alignItemsVertically(float padding = 5);
    void alignItemsHorizontally(float padding = 5);

    void onEnter() override;
    void onExit() override;
    void removeChild(Node* child, bool cleanup = true) override;

    MenuItem* getSelectedItem() const { return _selectedItem; }

    // The touch listener's handlers.
    bool onTouchBegan(Touch* touch, Event* event);
    void onTouchMoved(Touch* touch, Event* event);
    void onTouchEnded(Touch* touch, Event* event);
    void onTouchCancelled(Touch* touch, Event* event);

protected:
    Menu() = default;
    ~Menu() override;

private:
    MenuItem* itemForTouch(const Touch* touch);
    bool isShownAndEnabled() const;

    bool _enabled = true;
    bool _tracking = false;             // one touch at a time
    MenuItem* _selectedItem = nullptr;  // a child of the menu while a touch holds it
    EventListenerTouchOneByOne* _touchListener = nullptr;  // retained by the dispatcher while registered
};

}  // namespace engine
