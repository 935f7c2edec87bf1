#pragma once
#include "engine/scene/Layer.h"

namespace engine {

class Event;
class EventListenerMouse;
class EventListenerTouchOneByOne;
class EventMouse;
class ScrollView;
class Touch;

enum class ScrollDirection { Horizontal, Vertical, Both };

// Told of every change of a scroll view's content offset (set, dragged, animated or wheeled).
class ScrollViewDelegate {
public:
    virtual ~ScrollViewDelegate() = default;
    virtual void scrollViewDidScroll(ScrollView* view) = 0;
};

// A window of `viewSize` onto a container node that is moved behind it. The container's position
// is the content offset; its size is the content size (setContentSize / getContentSize of the
// scroll view act on the container), while the scroll view's own node size stays the view size.
// Its children are clipped to the view (a scissor rectangle: the view's axis-aligned bounds on
// screen). A touch that begins inside the view and moves drags the container along the allowed
// direction; released outside the bounds [minContainerOffset, maxContainerOffset] it slides back
// (bounces), a flick glides on and slows down. The mouse wheel scrolls a view under the pointer.
// Content smaller than the view rests at the view's top left. The delegate is not owned: clear it
// before it dies.
class ScrollView : public Layer {
public:
    // A 200 x 200 view over a new empty container.
    static ScrollView* create();
    // `container` null makes an empty one.
    static ScrollView* create(const Size& viewSize, Node* container = nullptr);
    bool init() override;
    bool initWithViewSize(const Size& viewSize, Node* container = nullptr);

    void setViewSize(const Size& size);
    const Size& getViewSize() const { return _viewSize; }
    Node* getContainer() const { return _container; }
    // Replaces the container (anchor (0, 0), at offset (0, 0)); null is ignored.
    void setContainer(Node* container);

    // The container's size.
    void setContentSize(const Size& size) override;
    const Size& getContentSize() const override;

    // Moves the container at once, or (animated) over a short slide. Without bounce the offset is
    // kept inside the bounds.
    void setContentOffset(const Vec2& offset, bool animated = false);
    Vec2 getContentOffset() const;
    // Slides the container to `offset` in `seconds`, telling the delegate at every frame.
    void setContentOffsetInDuration(const Vec2& offset, float seconds);
    // The smallest offset that still fills the view: the view size minus the scaled container
    // size, per axis.
    virtual Vec2 minContainerOffset();
    // (0, 0): the container's origin at the view's origin.
    Vec2 maxContainerOffset() const;

    void setDirection(ScrollDirection direction) { _direction = direction; }
    ScrollDirection getDirection() const { return _direction; }
    void setBounceable(bool bounceable) { _bounceable = bounceable; }
    bool isBounceable() const { return _bounceable; }
    void setClippingToBounds(bool clipping) { _clippingToBounds = clipping; }
    bool isClippingToBounds() const { return _clippingToBounds; }
    // Touch scrolling as the owner wants it. Switched off, touches and the wheel pass by; a drag in
    // progress stops and the content settles inside the bounds.
    void setTouchEnabled(bool enabled);
    bool isTouchEnabled() const { return _touchEnabled; }
    // The control switch of the screen or dialog the view is on (off while a dialog covers it).
    // Touches work while both switches are on, so switching control back on never makes a view
    // scrollable that its owner keeps still.
    void setControlEnabled(bool enabled);
    bool isControlEnabled() const { return _controlEnabled; }
    void setDelegate(ScrollViewDelegate* delegate) { _delegate = delegate; }
    ScrollViewDelegate* getDelegate() const { return _delegate; }
    // A touch is moving the container.
    bool isDragging() const { return _dragging; }

    void onEnter() override;
    void onExit() override;
    void visit(Renderer& renderer, const AffineTransform& parentToWorld) override;

    // The touch listener's handlers; subclasses extend them (the table view picks the touched cell).
    virtual bool onTouchBegan(Touch* touch, Event* event);
    virtual void onTouchMoved(Touch* touch, Event* event);
    virtual void onTouchEnded(Touch* touch, Event* event);
    virtual void onTouchCancelled(Touch* touch, Event* event);

    // How far a touch moves before it counts as a drag rather than a tap, in design units.
    static constexpr float kDragThreshold = 10;
    // Design units one wheel notch scrolls.
    static constexpr float kWheelStep = 60;

protected:
    ScrollView() = default;
    ~ScrollView() override;

    // After every change of the offset; tells the delegate.
    virtual void didScroll();

    // Puts the offset back inside the bounds, sliding when `animated`.
    void relocateContainer(bool animated);
    // Whether `worldPoint` lies in the view and the view and its ancestors are shown.
    bool hitsView(const Vec2& worldPoint) const;

private:
    void registerListeners();
    void unregisterListeners();
    void onMouseScroll(EventMouse* event);
    Vec2 restrictToDirection(const Vec2& delta) const;
    Vec2 clampedOffset(Vec2 offset);
    void stopScrolling();
    bool acceptsInput() const { return _touchEnabled && _controlEnabled; }
    void applyInputSwitches();
    void glide(float dt);

    Size _viewSize;
    Node* _container = nullptr;  // a child: the scene graph keeps it
    ScrollDirection _direction = ScrollDirection::Both;
    bool _bounceable = true;
    bool _clippingToBounds = true;
    bool _touchEnabled = true;
    bool _controlEnabled = true;
    ScrollViewDelegate* _delegate = nullptr;

    EventListenerTouchOneByOne* _touchListener = nullptr;  // retained by the dispatcher while registered
    EventListenerMouse* _mouseListener = nullptr;
    bool _touching = false;
    bool _dragging = false;
    Vec2 _touchPoint;       // last touch location, in the view's space
    Vec2 _scrollDistance;   // the last drag step: a flick's speed per frame
};

}  // namespace engine
