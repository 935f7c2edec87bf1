/*
 * Moves a container node behind a fixed window in answer to touches, the wheel and calls from
 * code. Drags, glide steps and wheel turns go through setContentOffset(), which places the
 * container and calls didScroll(); slides run as an action on the container, with a scheduled
 * callback reporting each frame. A touch passes from began through moved to ended, which starts a
 * glide or lets relocateContainer() settle the content. Listeners exist between onEnter() and
 * onExit(), and the two input switches together decide whether they are enabled.
 */
#include "engine/ui/ScrollView.h"

#include <algorithm>
#include <cmath>
#include <new>

#include "engine/actions/CallFunc.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/Sequence.h"
#include "engine/base/HandOut.h"
#include "engine/core/Director.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/EventListenerMouse.h"
#include "engine/core/EventListenerTouchOneByOne.h"
#include "engine/core/EventMouse.h"
#include "engine/core/Touch.h"
#include "engine/core/TouchForwarder.h"
#include "engine/render/Renderer.h"

namespace engine {
namespace {

// Marks the running slide on the container, so that a new slide, a direct move or a touch can stop
// it without touching the container's other actions.
constexpr int kSlideTag = 0x5C0;
constexpr const char* kAnimatedScrollKey = "ScrollView.animated";
constexpr const char* kGlideKey = "ScrollView.glide";
constexpr float kBounceSeconds = 0.2f;
// A flick loses this share of its speed every frame and stops below the last figure.
constexpr float kGlideDecay = 0.95f;
constexpr float kGlideStop = 0.5f;

EventDispatcher& dispatcher() { return *Director::getInstance()->getEventDispatcher(); }

// Inside [min, max]; an axis whose content is smaller than the view (min above max) rests at
// `small`.
float clampAxis(float value, float min, float max, float small) {
    // std::clamp needs min not above max, so this case has to leave first.
    if (min > max) return small;
    return std::clamp(value, min, max);
}

}  // namespace

ScrollView* ScrollView::create() { return create(Size(200, 200)); }

ScrollView* ScrollView::create(const Size& viewSize, Node* container) {
    return handOut(new (std::nothrow) ScrollView(), &ScrollView::initWithViewSize, viewSize, container);
}

ScrollView::~ScrollView() = default;

bool ScrollView::init() { return initWithViewSize(Size(200, 200)); }

bool ScrollView::initWithViewSize(const Size& viewSize, Node* container) {
    if (!Layer::init()) return false;
    // The container comes after Layer::init(), whose setContentSize() call must still reach the
    // node itself. From here on that method sizes the container.
    setContainer(container ? container : Layer::create());
    setViewSize(viewSize);
    return _container != nullptr;
}

void ScrollView::setViewSize(const Size& size) {
    _viewSize = size;
    // The qualified call goes past this class's override, which would resize the container instead
    // of the view.
    Node::setContentSize(size);
}

void ScrollView::setContainer(Node* container) {
    if (!container || container == _container) return;
    if (_container) removeChild(_container, true);
    _container = container;
    _container->setIgnoreAnchorPointForPosition(false);
    _container->setAnchorPoint(Vec2(0, 0));
    _container->setPosition(Vec2(0, 0));
    addChild(_container);
}

void ScrollView::setContentSize(const Size& size) {
    // Layer::init sets the design size before there is a container: that is the node's own size.
    if (!_container) {
        Node::setContentSize(size);
        return;
    }
    _container->setContentSize(size);
}

const Size& ScrollView::getContentSize() const { return _container ? _container->getContentSize() : _contentSize; }

Vec2 ScrollView::getContentOffset() const { return _container->getPosition(); }

// An animated move goes to the offset as given, with no clamping even when bounce is off.
void ScrollView::setContentOffset(const Vec2& offset, bool animated) {
    if (animated) {
        setContentOffsetInDuration(offset, kBounceSeconds);
        return;
    }
    // A slide left running would overwrite the new position on its next step. A glide is not
    // stopped here, because glide() itself moves the content through this method.
    _container->stopActionByTag(kSlideTag);
    unschedule(kAnimatedScrollKey);
    _container->setPosition(_bounceable ? offset : clampedOffset(offset));
    didScroll();
}

void ScrollView::setContentOffsetInDuration(const Vec2& offset, float seconds) {
    _container->stopActionByTag(kSlideTag);
    // The closing step ends the per-frame reports and sends a last one with the container at its
    // target.
    auto* slide = Sequence::create(MoveTo::create(seconds, offset), CallFunc::create([this] {
        unschedule(kAnimatedScrollKey);
        didScroll();
    }));
    slide->setTag(kSlideTag);
    _container->runAction(slide);
    // Interval 0 runs the callback every frame, since MoveTo changes the position without going
    // through setContentOffset().
    schedule([this](float) { didScroll(); }, 0, kAnimatedScrollKey);
}

// For a view 200 high and content 500 high the smallest y is 200 - 500 = -300; at scale 2 it is
// 200 - 1000 = -800.
Vec2 ScrollView::minContainerOffset() {
    const Size& content = _container->getContentSize();
    return {_viewSize.width - content.width * _container->getScaleX(),
            _viewSize.height - content.height * _container->getScaleY()};
}

Vec2 ScrollView::maxContainerOffset() const { return {0, 0}; }

// Clamps just the axes the direction allows; the other passes through unchanged. Content 100 x 100
// in a 200 x 200 view has a minimum of 100 and a maximum of 0 on both axes, so it rests at x = 0
// and y = 100, which is the top left.
Vec2 ScrollView::clampedOffset(Vec2 offset) {
    const Vec2 min = minContainerOffset(), max = maxContainerOffset();
    if (_direction != ScrollDirection::Vertical) offset.x = clampAxis(offset.x, min.x, max.x, max.x);
    if (_direction != ScrollDirection::Horizontal) offset.y = clampAxis(offset.y, min.y, max.y, min.y);
    return offset;
}

void ScrollView::relocateContainer(bool animated) {
    const Vec2 offset = getContentOffset();
    const Vec2 inside = clampedOffset(offset);
    // Content already inside starts no slide and sends the delegate no report.
    if (inside == offset) return;
    setContentOffset(inside, animated);
}

void ScrollView::didScroll() {
    if (_delegate) _delegate->scrollViewDidScroll(this);
}

void ScrollView::setTouchEnabled(bool enabled) {
    _touchEnabled = enabled;
    applyInputSwitches();
}

void ScrollView::setControlEnabled(bool enabled) {
    _controlEnabled = enabled;
    applyInputSwitches();
}

void ScrollView::applyInputSwitches() {
    const bool on = acceptsInput();
    if (_touchListener) _touchListener->setEnabled(on);
    if (_mouseListener) _mouseListener->setEnabled(on);
    // Later events of this touch are ignored once _touching is false, so the content has to be
    // settled here, not in onTouchEnded().
    if (!on && _touching) {
        _touching = _dragging = false;
        relocateContainer(true);
    }
}

// --- input ---

void ScrollView::onEnter() {
    Layer::onEnter();
    registerListeners();
}

void ScrollView::onExit() {
    unregisterListeners();
    // Motion stops where it is: an offset outside the bounds is kept, not slid back.
    stopScrolling();
    _touching = _dragging = false;
    Layer::onExit();
}

void ScrollView::registerListeners() {
    if (_touchListener) return;
    _touchListener = makeTouchForwarder(this);
    _touchListener->setSwallowTouches(true);
    dispatcher().addEventListenerWithSceneGraphPriority(_touchListener, this);

    _mouseListener = EventListenerMouse::create();
    _mouseListener->onMouseScroll = [this](EventMouse* event) { onMouseScroll(event); };
    dispatcher().addEventListenerWithSceneGraphPriority(_mouseListener, this);
    // The switches may have been set while there were no listeners, so their state is applied to
    // the new ones.
    applyInputSwitches();
}

void ScrollView::unregisterListeners() {
    if (_touchListener) dispatcher().removeEventListener(_touchListener);
    if (_mouseListener) dispatcher().removeEventListener(_mouseListener);
    // The dispatcher held the listeners, so these pointers must not outlive the removal. Null also
    // lets registerListeners() run again on the next enter.
    _touchListener = nullptr;
    _mouseListener = nullptr;
}

bool ScrollView::hitsView(const Vec2& worldPoint) const {
    for (const Node* node = this; node; node = node->getParent()) {
        if (!node->isVisible()) return false;
    }
    // The test uses the view's own space, so it stays a plain rectangle test when the view is
    // moved or scaled.
    const Vec2 local = convertToNodeSpace(worldPoint);
    return Rect(0, 0, _viewSize.width, _viewSize.height).containsPoint(local);
}

Vec2 ScrollView::restrictToDirection(const Vec2& delta) const {
    switch (_direction) {
        case ScrollDirection::Horizontal: return {delta.x, 0};
        case ScrollDirection::Vertical: return {0, delta.y};
        case ScrollDirection::Both: return delta;
    }
    return delta;
}

void ScrollView::stopScrolling() {
    unschedule(kGlideKey);
    unschedule(kAnimatedScrollKey);
    if (_container) _container->stopActionByTag(kSlideTag);
}

bool ScrollView::onTouchBegan(Touch* touch, Event* event) {
    // One touch is followed at a time: a second finger is refused until the first ends or is
    // cancelled.
    if (!acceptsInput() || _touching || !hitsView(touch->getLocation())) return false;
    // Putting a finger down halts a glide or slide at its present offset.
    stopScrolling();
    _touching = true;
    _dragging = false;
    _touchPoint = convertToNodeSpace(touch->getLocation());
    _scrollDistance = Vec2();
    return true;
}

void ScrollView::onTouchMoved(Touch* touch, Event* event) {
    if (!_touching) return;
    const Vec2 point = convertToNodeSpace(touch->getLocation());
    const Vec2 delta = restrictToDirection(point - _touchPoint);
    if (!_dragging) {
        // A small wobble is still a tap; once it is a drag the content catches up with the finger.
        if (std::hypot(delta.x, delta.y) < kDragThreshold) return;
        _dragging = true;
    }
    _touchPoint = point;
    _scrollDistance = delta;
    setContentOffset(getContentOffset() + delta);
}

void ScrollView::onTouchEnded(Touch* touch, Event* event) {
    (void)touch;
    if (!_touching) return;
    // The last drag step serves as the speed. A touch that never became a drag cannot start a
    // glide.
    const bool flicked = _dragging && std::hypot(_scrollDistance.x, _scrollDistance.y) > kGlideStop;
    _touching = _dragging = false;
    if (flicked) {
        // The glide settles the content itself when it ends, so relocateContainer() is not called
        // on this path.
        schedule([this](float dt) { glide(dt); }, 0, kGlideKey);
    } else {
        relocateContainer(true);
    }
}

void ScrollView::onTouchCancelled(Touch* touch, Event* event) {
    (void)touch;
    if (!_touching) return;
    _touching = _dragging = false;
    relocateContainer(true);
}

void ScrollView::glide(float dt) {
    (void)dt;
    // The step and its decay count frames, not seconds. A first step of 10 falls to 0.5 or less
    // after 59 frames, having covered about 190 units if no bound is met.
    const Vec2 offset = getContentOffset() + _scrollDistance;
    _scrollDistance = _scrollDistance * kGlideDecay;
    setContentOffset(offset);
    const bool slow = std::hypot(_scrollDistance.x, _scrollDistance.y) <= kGlideStop;
    // Compares the unclamped target, so the glide also ends at the edge of a view without bounce,
    // where setContentOffset() has already held the container inside.
    if (slow || clampedOffset(offset) != offset) {
        unschedule(kGlideKey);
        relocateContainer(true);
    }
}

void ScrollView::onMouseScroll(EventMouse* event) {
    if (!acceptsInput() || _touching || !hitsView(event->getLocation())) return;
    const Vec2 notches = event->getScroll();
    // Turning the wheel towards the user moves down the content (the container goes up).
    Vec2 delta(-notches.x * kWheelStep, -notches.y * kWheelStep);
    // A plain vertical wheel drives a horizontal view with the opposite sign: one notch towards
    // the user gives delta.x = -60, which moves the container left and shows what lies to the
    // right.
    if (_direction == ScrollDirection::Horizontal && delta.x == 0) delta.x = notches.y * kWheelStep;
    delta = restrictToDirection(delta);
    // A turn that cannot move this view returns before stopPropagation(), leaving the event to
    // other listeners.
    if (delta == Vec2()) return;
    stopScrolling();
    // Clamped even when the view bounces, because no release follows a wheel turn to bring the
    // content back.
    setContentOffset(clampedOffset(getContentOffset() + delta));
    event->stopPropagation();
}

// --- drawing ---

void ScrollView::visit(Renderer& renderer, const AffineTransform& parentToWorld) {
    if (!_visible) return;
    if (!_clippingToBounds) {
        Layer::visit(renderer, parentToWorld);
        return;
    }
    const AffineTransform nodeToWorld = parentToWorld.concat(getNodeToParentTransform());
    // The clip is in world space, so the view's own transform is applied here, while
    // Layer::visit() is still given the parent's transform. Each push needs its pop, or later
    // nodes would be clipped too.
    renderer.pushClipRect(nodeToWorld.applyToRect(Rect(0, 0, _viewSize.width, _viewSize.height)));
    Layer::visit(renderer, parentToWorld);
    renderer.popClipRect();
}

}  // namespace engine
