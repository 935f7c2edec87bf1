/*
 * Builds one wave of flies and keeps the list of those still in it. init() makes a boss, a file
 * that crosses the screen, or a grid that gathers, holds and leaves. For the last two,
 * getVectorMove draws one path for the whole wave, and each fly gets it as an action sequence with
 * its own starting delay. The sequence ends in onFlyFinished, which takes a fly off vectorFlies
 * and out of the layer; removeFromNode does so on request, and the shooting methods pick from the
 * same list.
 */
#include "gameplay/NodeFliesModel.h"

#include <algorithm>
#include <new>

#include "engine/actions/BezierTo.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/MoveTo.h"
#include "engine/base/HandOut.h"
#include "engine/base/Random.h"
#include "engine/base/RefPtr.h"
#include "framework/BaseLayer.h"
#include "gameplay/models/FlyModel.h"

namespace {

using engine::FiniteTimeAction;
using engine::Vec2;

constexpr Vec2 kBossStart{360, 1800};

// The make-up of an ordinary wave: each is the inclusive range a value is drawn from.
struct Draw {
    int min;
    int max;
    int operator()() const { return engine::randomInt(min, max); }
};
constexpr Draw kFileFlies{4, 12};  // flies in a file that flies through
constexpr Draw kGridRows{2, 5};    // rows of kGridColumns in a grid that stays a while
constexpr Draw kEntrySide{NodeFliesModel::kSideAbove, NodeFliesModel::kSideRight};  // also the exit side
constexpr Draw kFlyType{1, 2};
constexpr Draw kPathShape{1, 6};   // 1-3 through inside points, 4-5 swerves, 6 swerves out (files only)
constexpr Draw kGridInsidePoints{2, 4};
constexpr Draw kFileInsidePoints{3, 5};
constexpr Draw kFileSwerves{1, 3};
constexpr int kFirstSwervingShape = 4;
constexpr int kSwervingOutShape = 6;

// Fly i of a wave sets off 0.2 * i seconds after the first, so fly 5 starts 1 s later.
constexpr float kFileSpacingSeconds = 0.2f;
constexpr float kHoldSeconds = 10;
constexpr float kHoldSecondsPerFly = 0.3f;

constexpr float kInsideMinDistance = 200;

constexpr float kSlotLeft = 45;
constexpr float kSlotTop = 1100;
constexpr float kSlotSpacing = 90;

float secondsToCover(float distance) { return distance / NodeFliesModel::kUnitsPerSecond; }

// The x of a swerve's end and second control point: across to the other half of the screen.
// `innerBend` is how far the control point sits from the start on screen.
void swerveX(float fromX, float innerBend, float& endX, float& controlX) {
    // A start left of the screen ignores innerBend: x -200 gives control 200 and end 400. A start
    // at 900 uses the last branch: with a bend of 120, control 780 and end 560.
    if (fromX < 0) {
        endX = fromX + 600;
        controlX = fromX + 400;
    } else if (fromX < 360) {
        endX = fromX + 340;
        controlX = fromX + innerBend;
    } else {
        endX = fromX - 340;
        controlX = fromX - innerBend;
    }
}

}  // namespace

NodeFliesModel::NodeFliesModel(BaseLayer* waveLayer, int waveLevel, bool isBoss)
    : level(waveLevel), boss(isBoss), layer(waveLayer) {}

NodeFliesModel* NodeFliesModel::create(BaseLayer* layer, int level, bool boss) {
    return engine::handOut(new (std::nothrow) NodeFliesModel(layer, level, boss), &NodeFliesModel::init);
}

void NodeFliesModel::init() {
    if (boss) {
        initBoss();
    } else if (engine::randomInt(0, 1) == 0) {
        initFliesNoStay(kFileFlies());
    } else {
        initFliesStay(kGridColumns * kGridRows());
    }
}

void NodeFliesModel::initBoss() {
    FlyModel* theBoss = spawnFly(FlyModel::kTypeBoss, true, kBossStart);
    theBoss->moveTypeBoss();
    vectorFlies.pushBack(theBoss);
    theBoss->setHealthBar();
}

// The new fly is in the layer but not yet in vectorFlies; each caller adds it there.
FlyModel* NodeFliesModel::spawnFly(int type, bool isBoss, const Vec2& start) {
    FlyModel* fly = FlyModel::create(type, level, isBoss);
    fly->setPosition(start);
    layer->addChild(fly);
    return fly;
}

void NodeFliesModel::initFliesNoStay(int count) {
    const int side = kEntrySide();
    const int type = kFlyType();
    const Vec2 start = getPositionOutside(side);
    Vec2 end;
    const engine::RefVector<FiniteTimeAction> path = getVectorMove(false, start, end);
    for (int i = 0; i < count; ++i) {
        FlyModel* fly = spawnFly(type, false, start);
        engine::RefVector<FiniteTimeAction> actions;
        actions.pushBack(engine::DelayTime::create(kFileSpacingSeconds * static_cast<float>(i)));
        for (FiniteTimeAction* step : path) actions.pushBack(step);
        fly->move(actions, finishCallback(fly));
        vectorFlies.pushBack(fly);
    }
}

void NodeFliesModel::initFliesStay(int count) {
    const int side = kEntrySide();
    const int type = kFlyType();
    const Vec2 start = getPositionOutside(side);
    Vec2 meeting;
    const engine::RefVector<FiniteTimeAction> path = getVectorMove(true, start, meeting);
    const Vec2 exit = getPositionOutside(kEntrySide());
    // Each fly curves in with the previous fly's slot as its first control point.
    Vec2 reference = meeting;
    for (int i = 0; i < count; ++i) {
        Vec2 slot = slotOf(i);
        FlyModel* fly = spawnFly(type, false, start);
        // The tag is the slot's index, and onFlyFinished looks the fly up by it.
        fly->setTag(i);
        engine::RefVector<FiniteTimeAction> actions;
        actions.pushBack(engine::DelayTime::create(kFileSpacingSeconds * static_cast<float>(i)));
        for (FiniteTimeAction* step : path) actions.pushBack(step);
        actions.pushBack(getCurveMove(kCurveToPoint, reference, slot));
        // Later flies hold longer: fly 10 starts 2 s late and holds 10 + 3 = 13 s, so the grid
        // breaks up gradually.
        actions.pushBack(engine::DelayTime::create(kHoldSeconds + kHoldSecondsPerFly * static_cast<float>(i)));
        actions.pushBack(getLineMove(slot, exit));
        fly->move(actions, finishCallback(fly));
        reference = slot;
        vectorFlies.pushBack(fly);
    }
}

// Hands back in end where the legs lead: a grid's meeting point, or the point where a file leaves.
// Each leg is timed from current, the point reached so far.
engine::RefVector<FiniteTimeAction> NodeFliesModel::getVectorMove(bool stay, const Vec2& start, Vec2& end) {
    engine::RefVector<FiniteTimeAction> path;
    Vec2 current = start;
    auto throughInsidePoints = [&](int count) {
        for (int i = 0; i < count; ++i) {
            const Vec2 point = getPositionInside(current);
            path.pushBack(getLineMove(current, point));
            current = point;
        }
    };
    auto swerves = [&](int kind, int count) {
        for (int i = 0; i < count; ++i) {
            Vec2 to;
            path.pushBack(getCurveMove(kind, current, to));
            current = to;
        }
    };
    auto leave = [&] {
        end = getPositionOutside(kEntrySide());
        path.pushBack(getLineMove(current, end));
    };

    const int shape = kPathShape();
    if (stay) {
        // A grid must not fly out yet, so shape 6 means one plain swerve here, as 4 and 5 do.
        if (shape >= kFirstSwervingShape) {
            swerves(kCurveSwerve, 1);
        } else {
            throughInsidePoints(kGridInsidePoints());
        }
        end = current;
    } else if (shape == kSwervingOutShape) {
        // Tested before the swerving range, which 6 also falls in; this curve is its own way out,
        // so no leave() follows.
        swerves(kCurveSwerveOut, 1);
        end = current;
    } else if (shape >= kFirstSwervingShape) {
        swerves(kCurveSwerve, kFileSwerves());
        leave();
    } else {
        throughInsidePoints(kFileInsidePoints());
        leave();
    }
    return path;
}

engine::MoveTo* NodeFliesModel::getLineMove(const Vec2& from, const Vec2& to) {
    return engine::MoveTo::create(secondsToCover(from.distance(to)), to);
}

NodeFliesModel::Curve NodeFliesModel::curveOf(int kind, const Vec2& from, const Vec2& to) {
    Vec2 control;
    Vec2 end;
    if (kind == kCurveSwerve || kind == kCurveSwerveOut) {
        swerveX(from.x, kind == kCurveSwerve ? 120.f : 160.f, end.x, control.x);
        if (from.y < 0) {
            end.y = from.y + 800;
            control.y = from.y + 600;
        } else if (kind == kCurveSwerve) {
            // Starts below 650 rise and the others fall: y 900 goes to 400, and a second swerve
            // goes back to 900.
            const float sign = from.y < 650 ? 1.f : -1.f;
            end.y = from.y + sign * 500;
            control.y = from.y + sign * 300;
        } else if (from.y < 650) {
            // From (900, 300) the control point is (740, 800) and the end (560, -100), so the fly
            // rises before it drops out.
            end.y = -100;  // out at the bottom
            control.y = from.y + 500;
        } else {
            end.y = 1300;  // out at the top
            control.y = from.y - 500;
        }
    } else {
        end = to;
        // Puts the control point above the midpoint: from (360, 800) to (45, 1100) it is (202.5,
        // 1140), while the middle height is 950.
        control = Vec2((from.x + to.x) * 0.5f, (from.y + to.y) * 0.6f);
    }
    // The time comes from the two straight stretches by way of the control point, not from the
    // curve's true length: (100, 600) to (220, 900) to (440, 1100) is about 323 + 297 = 620 units.
    return Curve{{from, control, end}, secondsToCover(from.distance(control) + control.distance(end))};
}

engine::BezierTo* NodeFliesModel::getCurveMove(int kind, const Vec2& from, Vec2& to) {
    const Curve curve = curveOf(kind, from, to);
    to = curve.config.endPosition;
    return engine::BezierTo::create(curve.duration, curve.config);
}

// Draws until the point is at least 200 from ref, so that no leg is very short. A circle of that
// radius covers under a third of the 640 by 650 area, so a few draws are normally enough.
Vec2 NodeFliesModel::getPositionInside(const Vec2& ref) {
    while (true) {
        const int x = engine::randomInt(40, 680);
        const int y = engine::randomInt(500, 1150);
        const Vec2 point(static_cast<float>(x), static_cast<float>(y));
        if (point.distance(ref) >= kInsideMinDistance) return point;
    }
}

Vec2 NodeFliesModel::getPositionOutside(int side) {
    switch (side) {
        case kSideBelow: return {0, -200};
        case kSideAbove: return {static_cast<float>(engine::randomInt(50, 670)), 1400};
        case kSideLeft: return {-200, static_cast<float>(engine::randomInt(50, 1150))};
        case kSideRight: return {900, static_cast<float>(engine::randomInt(50, 1150))};
        default: return {0, 0};
    }
}

// Fills rows from left to right and top to bottom: index 0 is (45, 1100), 1 is (135, 1100), and
// the second row starts at (45, 1010).
Vec2 NodeFliesModel::slotOf(int index) {
    return {kSlotLeft + kSlotSpacing * static_cast<float>(index % kGridColumns),
            kSlotTop - kSlotSpacing * static_cast<float>(index / kGridColumns)};
}

// Captures plain pointers: the wave must outlive its flies' actions, and a counted reference to
// the fly inside its own action would be a cycle.
engine::CallFunc* NodeFliesModel::finishCallback(FlyModel* fly) {
    return engine::CallFunc::create([this, fly] { onFlyFinished(fly); });
}

void NodeFliesModel::onFlyFinished(FlyModel* fly) {
    const engine::RefPtr<FlyModel> keep(fly);
    const auto& flies = vectorFlies.data();
    // Matched by tag, not by pointer; in a grid the tags 0 to count - 1 are distinct, so the match
    // is the fly itself. Finding none is fine, as after clearAll.
    const auto sameTag = std::find_if(flies.begin(), flies.end(),
                                      [fly](const FlyModel* listed) { return listed->getTag() == fly->getTag(); });
    if (sameTag != flies.end()) vectorFlies.erase(static_cast<std::size_t>(sameTag - flies.begin()));
    fly->removeFromParent();
}

void NodeFliesModel::shoot(const Vec2& target) {
    // Level 7 allows 1 + 7 / 3 = 3 chances, cut to the number of flies left.
    int quota = std::min(1 + level / 3, static_cast<int>(vectorFlies.size()));
    // Each fly in the scene takes one of the quota's chances, fired or not; a shot adds its bullet
    // to the layer, never to this list, so the walk can read the list live.
    for (FlyModel* fly : vectorFlies) {
        if (quota <= 0) break;
        if (fly->getScene() == nullptr) continue;
        if (engine::randomInt(0, 1) == 1) fly->shoot(target);
        --quota;
    }
}

void NodeFliesModel::bossShoot() {
    if (!vectorFlies.empty()) vectorFlies.front()->shootTypeBoss();
}

void NodeFliesModel::removeFromNode(FlyModel* fly) {
    // Held while it leaves, since the list may have been its last owner.
    const engine::RefPtr<FlyModel> keep(fly);
    bool listed = false;
    while (vectorFlies.eraseObject(fly)) listed = true;
    // A fly that is not in this wave's list is left where it is, so a second call for the same fly
    // does nothing.
    if (listed) fly->removeFromParent();
}

// Drops only this list's references: flies in the layer stay there, and their finish call-backs
// still take them out.
void NodeFliesModel::clearAll() { vectorFlies.clear(); }
