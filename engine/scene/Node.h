#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"
#include "engine/base/RefVector.h"
#include "engine/math/AffineTransform.h"
#include "engine/math/Color.h"
#include "engine/math/Geometry.h"
#include "engine/scene/NodeBody.h"

namespace engine {

class Action;
class PhysicsBody;
class Renderer;
class Scene;

// A node of the scene graph. Position is the point of the parent's space where the node's anchor
// sits; rotation is clockwise in degrees; children draw in (z-order, insertion order) order, children
// with negative z before the node itself.
class Node : public Ref {
public:
    static constexpr int kInvalidTag = -1;

    static Node* create();
    virtual bool init() { return true; }

    // --- hierarchy ---
    virtual void addChild(Node* child);
    virtual void addChild(Node* child, int localZOrder);
    virtual void addChild(Node* child, int localZOrder, int tag);
    virtual void addChild(Node* child, int localZOrder, const std::string& name);
    // `cleanup` stops the child's actions and scheduled callbacks (recursively).
    virtual void removeChild(Node* child, bool cleanup = true);
    void removeChildByTag(int tag, bool cleanup = true);
    void removeChildByName(const std::string& name, bool cleanup = true);
    virtual void removeAllChildren() { removeAllChildrenWithCleanup(true); }
    virtual void removeAllChildrenWithCleanup(bool cleanup);
    void removeFromParent() { removeFromParentAndCleanup(true); }
    virtual void removeFromParentAndCleanup(bool cleanup);
    Node* getChildByTag(int tag) const;
    Node* getChildByName(const std::string& name) const;
    const std::vector<Node*>& getChildren() const { return _children.data(); }
    std::size_t getChildrenCount() const { return _children.size(); }
    Node* getParent() const { return _parent; }
    // The scene this node is in (walking up the parents), or null.
    Scene* getScene() const;
    virtual void reorderChild(Node* child, int localZOrder);
    void setLocalZOrder(int z);
    int getLocalZOrder() const { return _localZOrder; }
    // Children sorted by (z, arrival order); done lazily before drawing and hit testing.
    void sortAllChildren();
    // Changes whenever any node gains or loses a child or a child's z-order changes, so that
    // orders derived from the whole tree (listener priorities) know when to be worked out again.
    static std::uint64_t getTreeVersion();
    // Nodes constructed so far in the process: tells a frame that made something from one that
    // made nothing, for the benchmarks that count allocations.
    static std::uint64_t getNodesConstructed();

    void setTag(int tag) { _tag = tag; }
    int getTag() const { return _tag; }
    void setName(const std::string& name) { _name = name; }
    const std::string& getName() const { return _name; }
    void setUserData(void* data) { _userData = data; }
    void* getUserData() const { return _userData; }
    void setUserObject(Ref* object) { _userObject = object; }
    Ref* getUserObject() const { return _userObject.get(); }

    // --- geometry ---
    virtual void setPosition(const Vec2& position);
    void setPosition(float x, float y) { setPosition(Vec2(x, y)); }
    const Vec2& getPosition() const { return _position; }
    void setPositionX(float x) { setPosition(Vec2(x, _position.y)); }
    void setPositionY(float y) { setPosition(Vec2(_position.x, y)); }
    float getPositionX() const { return _position.x; }
    float getPositionY() const { return _position.y; }
    virtual void setAnchorPoint(const Vec2& anchor);
    const Vec2& getAnchorPoint() const { return _anchorPoint; }
    Vec2 getAnchorPointInPoints() const;
    virtual void setContentSize(const Size& size);
    virtual const Size& getContentSize() const { return _contentSize; }
    // Layers and scenes place their origin (not their anchor) at the position.
    void setIgnoreAnchorPointForPosition(bool ignore);
    bool isIgnoreAnchorPointForPosition() const { return _ignoreAnchorPointForPosition; }
    virtual void setScale(float scale);
    void setScale(float scaleX, float scaleY);
    virtual void setScaleX(float scaleX);
    virtual void setScaleY(float scaleY);
    // The X scale; callers that set different scales per axis read them separately.
    float getScale() const { return _scaleX; }
    float getScaleX() const { return _scaleX; }
    float getScaleY() const { return _scaleY; }
    virtual void setRotation(float degreesClockwise);
    float getRotation() const { return _rotation; }
    virtual void setVisible(bool visible) { _visible = visible; }
    bool isVisible() const { return _visible; }

    // --- colour and opacity (cascade to children when enabled) ---
    virtual void setOpacity(std::uint8_t opacity);
    std::uint8_t getOpacity() const { return _opacity; }
    std::uint8_t getDisplayedOpacity() const { return _displayedOpacity; }
    virtual void setColor(const Color3B& color);
    const Color3B& getColor() const { return _color; }
    const Color3B& getDisplayedColor() const { return _displayedColor; }
    void setCascadeOpacityEnabled(bool enabled);
    bool isCascadeOpacityEnabled() const { return _cascadeOpacity; }
    void setCascadeColorEnabled(bool enabled);
    bool isCascadeColorEnabled() const { return _cascadeColor; }
    virtual void updateDisplayedOpacity(std::uint8_t parentOpacity);
    virtual void updateDisplayedColor(const Color3B& parentColor);

    // --- transforms ---
    AffineTransform getNodeToParentTransform() const;
    AffineTransform getParentToNodeTransform() const;
    AffineTransform getNodeToWorldTransform() const;
    AffineTransform getWorldToNodeTransform() const;
    Vec2 convertToNodeSpace(const Vec2& worldPoint) const;
    Vec2 convertToWorldSpace(const Vec2& nodePoint) const;
    // Relative to the anchor point instead of the node's origin.
    Vec2 convertToNodeSpaceAR(const Vec2& worldPoint) const;
    Vec2 convertToWorldSpaceAR(const Vec2& nodePoint) const;
    // World rotation in clockwise degrees (sum over the parents).
    float getWorldRotation() const;
    // The node's rectangle (0,0,contentSize) in its parent's space.
    Rect getBoundingBox() const;

    // --- life cycle ---
    virtual void onEnter();
    virtual void onEnterTransitionDidFinish();
    virtual void onExitTransitionDidStart();
    virtual void onExit();
    // Stops actions and scheduled callbacks of this node and its children.
    virtual void cleanup();
    bool isRunning() const { return _running; }
    // Called at the end of onEnter and of onExit; one of each, a new one replaces the old, null
    // clears. A callback may replace or clear itself while it runs.
    void setOnEnterCallback(std::function<void()> callback) { _onEnterCallback = std::move(callback); }
    void setOnExitCallback(std::function<void()> callback) { _onExitCallback = std::move(callback); }

    // --- actions (through the director's action manager) ---
    Action* runAction(Action* action);
    void stopAllActions();
    void stopAction(Action* action);
    void stopActionByTag(int tag);
    void stopAllActionsByTag(int tag);
    Action* getActionByTag(int tag) const;
    std::size_t getNumberOfRunningActions() const;

    // --- scheduling (through the director's scheduler) ---
    void scheduleUpdate();
    void unscheduleUpdate();
    virtual void update(float /*dt*/) {}
    // `interval` 0 means every frame; the callback receives the time since its last call.
    void schedule(std::function<void(float)> callback, float interval, const std::string& key);
    void scheduleOnce(std::function<void(float)> callback, float delay, const std::string& key);
    void unschedule(const std::string& key);
    bool isScheduled(const std::string& key) const;
    void unscheduleAllCallbacks();

    // Pauses / resumes this node's actions, scheduled callbacks and event listeners.
    virtual void pause();
    virtual void resume();
    // Paused by pause() (a node that is not running is also held still, whatever this says).
    bool isPaused() const { return _paused; }

    // --- physics ---
    // The node keeps the body alive; the body follows the node's world position and rotation.
    void setPhysicsBody(NodeBody* body);
    PhysicsBody* getPhysicsBody() const { return _physicsBody ? _physicsBody->asPhysicsBody() : nullptr; }

    // --- drawing ---
    // Draws the subtree: children with z < 0, then this node, then the rest.
    virtual void visit(Renderer& renderer, const AffineTransform& parentToWorld);
    // Draws this node alone, `nodeToWorld` mapping its local space to design space.
    virtual void draw(Renderer& /*renderer*/, const AffineTransform& /*nodeToWorld*/) {}

    // Arrival order among siblings, used to keep equal z-orders stable and to rank touch listeners.
    std::uint64_t getOrderOfArrival() const { return _orderOfArrival; }

protected:
    Node();
    ~Node() override;

    RefVector<Node> _children;
    Node* _parent = nullptr;  // not retained: the parent owns us
    int _localZOrder = 0;
    int _tag = kInvalidTag;
    std::string _name;
    void* _userData = nullptr;
    RefPtr<Ref> _userObject;

    Vec2 _position;
    Vec2 _anchorPoint;
    Size _contentSize;
    bool _ignoreAnchorPointForPosition = false;
    float _scaleX = 1, _scaleY = 1;
    float _rotation = 0;
    bool _visible = true;

    std::uint8_t _opacity = 255, _displayedOpacity = 255;
    Color3B _color, _displayedColor;
    bool _cascadeOpacity = false, _cascadeColor = false;

    bool _running = false;
    bool _paused = false;
    bool _childrenNeedSort = false;
    std::uint64_t _orderOfArrival = 0;
    RefPtr<NodeBody> _physicsBody;

    // Runs a copy of an enter or exit callback, if set: the callback may replace or clear itself.
    static void runCallback(const std::function<void()>& callback) {
        if (!callback) return;
        const std::function<void()> copy = callback;
        copy();
    }

private:
    // Calls `visit` for each child over the list itself, not a copy (for loops that change no
    // tree). While one runs, changing the list is a fault that debug builds stop at.
    template <typename Visit>
    void walkChildren(Visit visit);
    void assertChildrenNotWalked() const;
    // Calls `visit` for each child over a retained copy of the list, which `visit` may change;
    // a child that has left meanwhile is skipped.
    template <typename Visit>
    void walkChildrenStillHere(Visit visit);

    std::function<void()> _onEnterCallback;
    std::function<void()> _onExitCallback;
    int _childrenWalks = 0;
};

}  // namespace engine
