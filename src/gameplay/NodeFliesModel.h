#pragma once
#include "engine/actions/BezierConfig.h"
#include "engine/base/Ref.h"
#include "engine/base/RefVector.h"
#include "engine/math/Vec2.h"

namespace engine {
class BezierTo;
class CallFunc;
class FiniteTimeAction;
class MoveTo;
}  // namespace engine

class BaseLayer;
class FlyModel;

// One wave of enemies: a pass-through file of flies, a holding wave that files into an
// eight-column grid, holds it and leaves, or the boss. It fills itself at creation, adds its flies
// to the play layer with their whole flight already running, and keeps the flies that are still
// alive and on their way; the wave is over when that list is empty. Random draws follow a fixed
// order, so a seed reproduces a wave exactly.
//
// The flies' finish call-backs refer to the wave: keep the wave until its list is empty, or remove
// its flies from the scene (the play screen clears its layer) before letting it go.
class NodeFliesModel : public engine::Ref {
public:
    // Off-screen sides of getPositionOutside.
    static constexpr int kSideBelow = 1;
    static constexpr int kSideAbove = 2;
    static constexpr int kSideLeft = 3;
    static constexpr int kSideRight = 4;

    // Curve kinds of getCurveMove.
    static constexpr int kCurveToPoint = 1;
    static constexpr int kCurveSwerve = 2;
    static constexpr int kCurveSwerveOut = 3;

    static constexpr float kUnitsPerSecond = 300;
    static constexpr int kGridColumns = 8;

    // A cubic move's points (the first control point is where it is planned from) and length.
    struct Curve {
        engine::BezierConfig config;
        float duration = 0;
    };

    // Made and filled at once; the caller keeps it.
    static NodeFliesModel* create(BaseLayer* layer, int level, bool boss);

    // Builds the boss wave, or a pass-through or holding wave drawn at random.
    void init();
    void initBoss();
    void initFliesNoStay(int count);
    void initFliesStay(int count);

    // A path from `start`: ends on screen (the meeting point) when `stay`, off screen otherwise;
    // `end` receives its last point.
    static engine::RefVector<engine::FiniteTimeAction> getVectorMove(bool stay, const engine::Vec2& start,
                                                                     engine::Vec2& end);
    // A straight move to `to` at 300 units per second measured from `from`.
    static engine::MoveTo* getLineMove(const engine::Vec2& from, const engine::Vec2& to);
    // A cubic move of `kind` planned from `from`; `to` is read by kind 1 and receives the end point.
    static engine::BezierTo* getCurveMove(int kind, const engine::Vec2& from, engine::Vec2& to);
    // The points and length getCurveMove uses; kinds other than 2 and 3 are read as kind 1.
    static Curve curveOf(int kind, const engine::Vec2& from, const engine::Vec2& to);
    // A random point of the upper screen at least 200 from `ref`.
    static engine::Vec2 getPositionInside(const engine::Vec2& ref);
    // A point off screen on `side` (kSideAbove, kSideLeft, kSideRight; kSideBelow is fixed);
    // (0, 0) for any other side.
    static engine::Vec2 getPositionOutside(int side);
    // Where fly `index` of a holding wave holds: eight columns, rows from the top.
    static engine::Vec2 slotOf(int index);

    // The first 1 + level / 3 flies of the list that are in the scene each fire at `target` with an
    // even chance, so at level 1 a call fires one bullet or none.
    void shoot(const engine::Vec2& target);
    // The boss fires one volley; nothing on an empty list.
    void bossShoot();
    bool isBoss() const { return boss; }
    const engine::RefVector<FlyModel>& getVectorFlies() const { return vectorFlies; }
    // Takes `fly` out of the wave and out of the scene; a fly not in the wave stays where it is.
    void removeFromNode(FlyModel* fly);
    // Empties the list without touching the flies.
    void clearAll();

protected:
    ~NodeFliesModel() override = default;

private:
    NodeFliesModel(BaseLayer* waveLayer, int waveLevel, bool isBoss);

    // An enemy of this wave's level placed at `start` and added to the layer.
    FlyModel* spawnFly(int type, bool isBoss, const engine::Vec2& start);
    // Run at the end of a fly's flight: out of the list (by tag) and out of the scene.
    engine::CallFunc* finishCallback(FlyModel* fly);
    void onFlyFinished(FlyModel* fly);

    int level = 0;
    bool boss = false;
    // Retained, so a listed fly that has left the scene can still be asked whether it is there.
    engine::RefVector<FlyModel> vectorFlies;
    BaseLayer* layer = nullptr;  // the play screen's layer; not owned
};
