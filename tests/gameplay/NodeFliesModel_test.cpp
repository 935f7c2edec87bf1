/*
 * Tests waves of flies, from their geometry up to a whole fight. The first tests call the static
 * helpers that work out curves, straight moves, entry points and slots; later ones put waves on
 * the play layer, advance the scene at 60 frames a second and compare positions, lists and
 * bullets. Waves draw from the engine's shared random generator, so tests that predict a choice
 * seed it and replay the same draws, in the same order, on a generator of their own. Flies are
 * held by counted references where a test looks at them after they left the scene.
 */
#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <vector>

#include "engine/actions/BezierBy.h"
#include "engine/actions/BezierTo.h"
#include "engine/actions/MoveTo.h"
#include "engine/base/Random.h"
#include "engine/base/RefPtr.h"
#include "engine/base/RefVector.h"
#include "gameplay/NodeFliesModel.h"
#include "gameplay/models/MainPlaneModel.h"
#include "gameplay/models/FlyModel.h"
#include "tests/gameplay/FlySceneTest.h"

namespace gameplaytest {
namespace {

using engine::RefPtr;
using engine::Vec2;

// The edges count as on screen, so a point that fails this lies strictly outside the 720 x 1200
// frame.
bool onScreen(const Vec2& p) { return p.x >= 0 && p.x <= 720 && p.y >= 0 && p.y <= 1200; }

class NodeFliesModelTest : public FlySceneTest {
protected:
    // A wave whose own first fill has been taken away again, to be filled by the test.
    RefPtr<NodeFliesModel> emptyWave(int level) {
        // create() with a false boss flag fills the wave at random by itself. Taking out the front
        // fly until the list is empty works only because removeFromNode also shrinks the list;
        // otherwise the loop would not end.
        RefPtr<NodeFliesModel> wave = NodeFliesModel::create(playLayer, level, false);
        while (!wave->getVectorFlies().empty()) wave->removeFromNode(wave->getVectorFlies().front());
        return wave;
    }

    // The counted references keep each fly alive after the wave drops it, so a test can still ask
    // for its parent and position. The order is the list's order at the time of the call; later
    // changes to the wave do not show here.
    static std::vector<RefPtr<FlyModel>> keep(const NodeFliesModel& wave) {
        return {wave.getVectorFlies().begin(), wave.getVectorFlies().end()};
    }
};

// One case for curveOf: kind, from and to go in; control, end and seconds are expected back. Only
// the kind 1 row gives a target; the rows of kinds 2 and 3 leave it empty and expect an end point
// worked out from the start.
struct CurveRow {
    int kind;
    Vec2 from;
    Vec2 to;
    Vec2 control;
    Vec2 end;
    float seconds;
};

TEST_F(NodeFliesModelTest, CurveKindsTheirPointsAndDurations) {
    // Durations are the length of the line from start over control point to end, at 300 units per
    // second. For the second row that is 500 from (-200, 300) to (200, 600) plus 282.84 to (400,
    // 800), so 782.84 / 300 = 2.6095 s.
    const CurveRow rows[] = {
        {1, {100, 200}, {300, 1000}, {200, 720}, {300, 1000}, 2.7562f},
        {2, {-200, 300}, {}, {200, 600}, {400, 800}, 2.6095f},
        {2, {100, 700}, {}, {220, 400}, {440, 200}, 2.0681f},
        {2, {600, 300}, {}, {480, 600}, {260, 800}, 2.0681f},
        {2, {900, -200}, {}, {780, 400}, {560, 600}, 3.0307f},
        {3, {500, 1400}, {}, {340, 900}, {160, 1300}, 3.2120f},
        {3, {100, 300}, {}, {260, 800}, {440, -100}, 4.8093f},
        {3, {-200, 500}, {}, {200, 1000}, {400, -100}, 5.8612f},
        {3, {200, -150}, {}, {360, 450}, {540, 650}, 2.9668f},
    };
    for (const CurveRow& row : rows) {
        SCOPED_TRACE(testing::Message() << "kind " << row.kind << " from " << row.from.x << "," << row.from.y);
        const NodeFliesModel::Curve curve = NodeFliesModel::curveOf(row.kind, row.from, row.to);
        // The start doubles as the first control point, so the curve is shaped by the second one
        // alone, which is what the row's control column holds.
        EXPECT_EQ(curve.config.controlPoint1, row.from);
        EXPECT_TRUE(curve.config.controlPoint2.fuzzyEquals(row.control, 1e-3f));
        EXPECT_TRUE(curve.config.endPosition.fuzzyEquals(row.end, 1e-3f));
        EXPECT_NEAR(curve.duration, row.seconds, 1e-3);

        // getCurveMove overwrites its target with the real end of the curve, so it gets a copy and
        // the const row stays as it is.
        Vec2 to = row.to;
        RefPtr<engine::BezierTo> move = NodeFliesModel::getCurveMove(row.kind, row.from, to);
        EXPECT_TRUE(to.fuzzyEquals(row.end, 1e-3f)) << "the end point is written back";
        EXPECT_NEAR(move->getDuration(), row.seconds, 1e-3);
    }
}

TEST_F(NodeFliesModelTest, ACurveMoveFollowsItsBezierAndEndsOnTime) {
    auto* node = engine::Node::create();
    node->setPosition({-200, 300});
    playLayer->addChild(node);
    Vec2 end;
    node->runAction(NodeFliesModel::getCurveMove(NodeFliesModel::kCurveSwerve, {-200, 300}, end));
    step(78);  // 1.3 s, half of the move
    // The move lasts 2.6095 s, so after 78 frames its progress is about 0.498, just under one
    // half.
    const float progress = 1.3f / 2.6095f;
    // The start is passed twice because it is also the first control point. Near the middle the
    // node covers about six units a frame, so the tolerance of 0.5 below would show a slip of a
    // single frame.
    const Vec2 half = engine::BezierBy::pointAt({-200, 300}, {-200, 300}, {200, 600}, {400, 800}, progress);
    EXPECT_TRUE(node->getPosition().fuzzyEquals(half, 0.5f));
    // 2.6095 s are 156.6 frames, so the 157th frame, 78 + 79, is the first one past the end. The
    // node must then sit on the end point itself, with no overshoot.
    step(79);
    EXPECT_TRUE(node->getPosition().fuzzyEquals({400, 800}, 1e-3f));
}

TEST_F(NodeFliesModelTest, StraightMovesRunAtThreeHundredUnitsPerSecond) {
    // Duration is distance / 300: the first line is 630 across and 300 up, 697.78 units or 2.3259
    // s; the second is a 3-4-5 triangle of 500 units. A line of no length takes no time.
    const struct {
        Vec2 from;
        Vec2 to;
        float seconds;
    } lines[] = {{{45, 1100}, {675, 1400}, 2.3259f}, {{0, 0}, {300, 400}, 5.0f / 3}, {{360, 600}, {360, 600}, 0}};
    for (const auto& line : lines) {
        RefPtr<engine::MoveTo> move = NodeFliesModel::getLineMove(line.from, line.to);
        EXPECT_NEAR(move->getDuration(), line.seconds, 1e-3);
    }
}

TEST_F(NodeFliesModelTest, PointsOffScreenBySide) {
    // The points are drawn at random, so the ranges are checked over many draws; side 1 is a fixed
    // point and has to come out the same each time.
    for (int draw = 0; draw < 200; ++draw) {
        EXPECT_EQ(NodeFliesModel::getPositionOutside(1), Vec2(0, -200));
        const Vec2 above = NodeFliesModel::getPositionOutside(2);
        EXPECT_EQ(above.y, 1400);
        EXPECT_TRUE(above.x >= 50 && above.x <= 670 && above.x == std::round(above.x)) << above.x;
        const Vec2 left = NodeFliesModel::getPositionOutside(3);
        EXPECT_EQ(left.x, -200);
        EXPECT_TRUE(left.y >= 50 && left.y <= 1150 && left.y == std::round(left.y)) << left.y;
        const Vec2 right = NodeFliesModel::getPositionOutside(4);
        EXPECT_EQ(right.x, 900);
        EXPECT_TRUE(right.y >= 50 && right.y <= 1150) << right.y;
    }
    // Side numbers outside 1 to 4 give a default vector instead of a point off screen.
    EXPECT_EQ(NodeFliesModel::getPositionOutside(0), Vec2());
    EXPECT_EQ(NodeFliesModel::getPositionOutside(5), Vec2());
}

TEST_F(NodeFliesModelTest, PointsInsideLieOnTheUpperScreenAtLeast200FromTheReference) {
    // The first three references lie in the allowed area, where points that are too close have to
    // be avoided. The last two lie outside it, 240 and 250 units from its nearest point, so there
    // the distance holds for the whole area and only the bounds are put to the test.
    for (const Vec2 ref : {Vec2(360, 800), Vec2(40, 500), Vec2(680, 1150), Vec2(-200, 600), Vec2(360, 1400)}) {
        for (int draw = 0; draw < 500; ++draw) {
            const Vec2 p = NodeFliesModel::getPositionInside(ref);
            ASSERT_GE(p.distance(ref), 200) << p.x << "," << p.y;
            ASSERT_TRUE(p.x >= 40 && p.x <= 680 && p.y >= 500 && p.y <= 1150) << p.x << "," << p.y;
            ASSERT_EQ(p.x, std::round(p.x));
            ASSERT_EQ(p.y, std::round(p.y));
        }
    }
}

TEST_F(NodeFliesModelTest, SlotsOfAFortyFlyWaveFillFiveRowsOfEight) {
    // A slot is x = 45 + 90 * (index % 8) and y = 1100 - 90 * (index / 8). Fly 15 is in column 7
    // of row 1, so it goes to (675, 1010); fly 39, the last of forty, goes to (675, 740).
    const struct {
        int index;
        Vec2 slot;
    } slots[] = {{0, {45, 1100}},  {1, {135, 1100}}, {7, {675, 1100}}, {8, {45, 1010}},
                 {15, {675, 1010}}, {16, {45, 920}}, {31, {675, 830}},  {39, {675, 740}}};
    for (const auto& s : slots) EXPECT_EQ(NodeFliesModel::slotOf(s.index), s.slot) << "fly " << s.index;

    RefPtr<NodeFliesModel> wave = emptyWave(1);
    wave->initFliesStay(40);
    ASSERT_EQ(wave->getVectorFlies().size(), 40u);
    std::set<float> rows;
    for (int i = 0; i < 40; ++i) {
        // A holding fly carries its index as its tag, and the same index picks its slot, so list
        // order, tag and slot must agree.
        EXPECT_EQ(wave->getVectorFlies().at(i)->getTag(), i);
        rows.insert(NodeFliesModel::slotOf(i).y);
    }
    EXPECT_EQ(rows, (std::set<float>{740, 830, 920, 1010, 1100}));
}

// Per fly of a holding wave: when it first sat in its slot, how long it stayed, where it was last.
struct HoldRecord {
    // Frames are counted from 1, so 0 means that the fly has not reached its slot yet.
    int arrivalFrame = 0;
    int framesInSlot = 0;
    // Updated only while the fly has a parent, so once it is gone this still holds its position
    // from the frame before it was removed.
    Vec2 lastSeen;
    bool gone = false;
};

TEST_F(NodeFliesModelTest, HoldingFliesWaitTenPlusThreeTenthsPerFlyThenLeaveTogether) {
    RefPtr<NodeFliesModel> wave = emptyWave(1);
    wave->initFliesStay(40);
    const std::vector<RefPtr<FlyModel>> flies = keep(*wave);
    std::vector<HoldRecord> records(flies.size());
    // The limit of 90 s only stops a wave that never ends; the last fly, number 39, waits 10 + 0.3
    // * 39 = 21.7 s in its slot after its arrival.
    for (int frame = 1; frame <= 90 * 60 && !wave->getVectorFlies().empty(); ++frame) {
        step(1);
        std::size_t inScene = 0;
        for (std::size_t i = 0; i < flies.size(); ++i) {
            HoldRecord& record = records[i];
            // The fly is still a valid object here, thanks to the kept references, and having no
            // parent is the sign that its path has ended.
            if (flies[i]->getParent() == nullptr) {
                record.gone = true;
                continue;
            }
            ++inScene;
            record.lastSeen = flies[i]->getPosition();
            // The tolerance is tiny on purpose: a fly still approaching or already leaving is
            // units away from its slot, so only frames at rest are counted.
            if (!record.lastSeen.fuzzyEquals(NodeFliesModel::slotOf(static_cast<int>(i)), 1e-3f)) continue;
            if (record.arrivalFrame == 0) record.arrivalFrame = frame;
            ++record.framesInSlot;
        }
        ASSERT_EQ(wave->getVectorFlies().size(), inScene) << "a finished fly leaves the list and the scene";
    }
    ASSERT_TRUE(wave->getVectorFlies().empty());

    for (std::size_t i = 0; i < records.size(); ++i) {
        SCOPED_TRACE(testing::Message() << "fly " << i);
        const HoldRecord& record = records[i];
        EXPECT_TRUE(record.gone);
        // Arrival and departure are both seen only at whole frames, hence the slack of one and a
        // half frames.
        EXPECT_NEAR(record.framesInSlot / 60.0, 10 + 0.3 * static_cast<double>(i), 1.5 / 60);
        // The last frame before the end of the exit move is 5 units short of the common exit point.
        EXPECT_FALSE(onScreen(record.lastSeen)) << record.lastSeen.x << "," << record.lastSeen.y;
        // Each fly may vanish up to 5 units short of the common exit, and two flies may come from
        // different directions, so their last positions can lie up to 10 units apart.
        EXPECT_LT(record.lastSeen.distance(records.front().lastSeen), 10.5f);
    }
    // Every fly but the first curves in from the previous fly's slot: take that curve away and each
    // arrival is 0.2 s after the previous one.
    for (std::size_t i = 2; i < records.size(); ++i) {
        // Gives the time at which fly k set off on its curve, by taking the curve's duration off
        // its arrival. Raw arrivals are uneven, as fly 8 has to cross from slot 7 at the far right
        // to slot 8 at the far left. The loop begins at 2 because start(0) would ask for slot -1.
        auto start = [&](std::size_t k) {
            const auto curve = NodeFliesModel::curveOf(1, NodeFliesModel::slotOf(static_cast<int>(k) - 1),
                                                       NodeFliesModel::slotOf(static_cast<int>(k)));
            return records[k].arrivalFrame / 60.0 - curve.duration;
        };
        EXPECT_NEAR(start(i) - start(i - 1), 0.2, 1.5 / 60) << "fly " << i;
    }
}

TEST_F(NodeFliesModelTest, PassThroughFliesFileOneFifthOfASecondApartAndFinishInOrder) {
    RefPtr<NodeFliesModel> wave = emptyWave(1);
    wave->initFliesNoStay(6);
    const std::vector<RefPtr<FlyModel>> flies = keep(*wave);
    ASSERT_EQ(flies.size(), 6u);
    const Vec2 start = flies.front()->getPosition();
    for (const auto& fly : flies) {
        // All flies begin stacked on one point with one look; only the delay before each sets off
        // pulls them apart into a file.
        EXPECT_EQ(fly->getPosition(), start);
        EXPECT_EQ(fly->getTag(), engine::Node::kInvalidTag);
        EXPECT_EQ(fly->getType(), flies.front()->getType());
    }

    std::vector<Vec2> leadTrack;
    std::size_t finished = 0;
    for (int frame = 1; frame <= 120 * 60 && !wave->getVectorFlies().empty(); ++frame) {
        step(1);
        // The leader's position after frame n is stored at index n - 1. It is still read after the
        // leader has left the scene, which the kept references allow.
        leadTrack.push_back(flies.front()->getPosition());
        // The list is always the flies not yet finished, in creation order.
        while (finished < flies.size() && flies[finished]->getParent() == nullptr) ++finished;
        ASSERT_EQ(wave->getVectorFlies().size(), flies.size() - finished) << "frame " << frame;
        for (std::size_t i = finished; i < flies.size(); ++i) {
            // Finished flies drop off the front of the list, so fly i of the original wave is now
            // at i - finished.
            ASSERT_EQ(wave->getVectorFlies().at(i - finished), flies[i].get());
            // A fifth of a second is 12 frames, so fly i should be where the leader was 12 * i
            // frames ago. At frame 30 fly 2 is at the leader's place after frame 6, leadTrack[5];
            // up to frame 24 it still waits at the start.
            const int behind = frame - 12 * static_cast<int>(i);
            const Vec2 expected = behind >= 1 ? leadTrack[static_cast<std::size_t>(behind) - 1] : start;
            ASSERT_TRUE(flies[i]->getPosition().fuzzyEquals(expected, 0.5f)) << "fly " << i << " frame " << frame;
        }
    }
    EXPECT_TRUE(wave->getVectorFlies().empty());
    EXPECT_EQ(finished, flies.size());
    EXPECT_FALSE(onScreen(leadTrack.back())) << "a pass-through path ends off screen";
}

TEST_F(NodeFliesModelTest, ShootFiresAtMostTheQuota) {
    // The first four quotas fit 1 + level / 3 in whole numbers: 1, 1, 2 and 3. At level 9 that
    // would be 4, but a wave of two flies can fire no more than two shots.
    const struct {
        int level;
        int flies;
        int quota;
    } rows[] = {{1, 16, 1}, {2, 16, 1}, {3, 16, 2}, {6, 16, 3}, {9, 2, 2}};
    for (const auto& row : rows) {
        SCOPED_TRACE(testing::Message() << "level " << row.level);
        RefPtr<NodeFliesModel> wave = emptyWave(row.level);
        wave->initFliesStay(row.flies);
        std::map<std::size_t, int> firedCounts;
        double fired = 0;
        constexpr int kCalls = 200;
        for (int call = 0; call < kCalls; ++call) {
            wave->shoot({360, 200});
            // The bullets of each call are cleared by collision() before the next one, so the
            // count here belongs to a single call.
            const auto shots = bullets();
            ++firedCounts[shots.size()];
            fired += static_cast<double>(shots.size());
            for (BulletModel* bullet : shots) bullet->collision();
        }
        // The map is ordered, so its last key is the highest number of shots in one call. Equality
        // asks for two things: the quota is never exceeded, and it is reached. With a quota of 3
        // all fire in about one call in eight, so 200 calls are plenty.
        EXPECT_EQ(firedCounts.rbegin()->first, static_cast<std::size_t>(row.quota));
        EXPECT_GT(firedCounts[0], 0) << "often no fly fires";
        // Each of the quota's flies fires with an even chance.
        EXPECT_NEAR(fired / kCalls, row.quota / 2.0, 0.25);
        while (!wave->getVectorFlies().empty()) wave->removeFromNode(wave->getVectorFlies().front());
    }
}

TEST_F(NodeFliesModelTest, ShootPassesOverFliesThatLeftTheSceneAndEmptyWavesDoNothing) {
    RefPtr<NodeFliesModel> wave = emptyWave(9);
    // With no flies listed, both ways of shooting must return without a bullet and without
    // touching a front element that is not there.
    wave->shoot({360, 200});
    wave->bossShoot();
    EXPECT_TRUE(bullets().empty());

    wave->initFliesStay(16);
    // Only the last fly stays in the scene: the others use none of the quota and never fire.
    for (std::size_t i = 0; i + 1 < 16; ++i) wave->getVectorFlies().at(i)->removeFromParent();
    FlyModel* last = wave->getVectorFlies().back();
    int fired = 0;
    for (int call = 0; call < 50; ++call) {
        wave->shoot({360, 200});
        for (BulletModel* bullet : bullets()) {
            // A shot starts exactly at its fly's position, which shows that it came from the one
            // fly still in the scene.
            EXPECT_EQ(bullet->getPosition(), last->getPosition());
            bullet->collision();
            ++fired;
        }
    }
    // One fly with an even chance over 50 calls fires about 25 times; the bounds are wide enough
    // for random variation and still rule out always or hardly ever firing.
    EXPECT_GT(fired, 10);
    EXPECT_LT(fired, 40);
    last->removeFromParent();
    for (int call = 0; call < 50; ++call) wave->shoot({360, 200});
    EXPECT_TRUE(bullets().empty());
    // removeFromParent goes past the wave, which therefore keeps the detached flies in its list;
    // only removeFromNode or clearAll shortens it.
    EXPECT_EQ(wave->getVectorFlies().size(), 16u) << "flies that left the scene stay listed until removed";
}

TEST_F(NodeFliesModelTest, RemoveFromNodeTakesOutOnlyTheWavesOwnFlies) {
    RefPtr<NodeFliesModel> wave = emptyWave(1);
    wave->initFliesStay(16);
    // The counted reference is needed because removal drops the fly from both the scene and the
    // list, and the fly is examined afterwards.
    RefPtr<FlyModel> listed = wave->getVectorFlies().at(3);
    wave->removeFromNode(listed.get());
    EXPECT_EQ(listed->getParent(), nullptr);
    EXPECT_FALSE(wave->getVectorFlies().contains(listed.get()));
    EXPECT_EQ(wave->getVectorFlies().size(), 15u);

    // This fly is on the same layer but not in the wave's list. The wave must leave it alone, so
    // that one fly can be offered to several waves, as the fight test further down does.
    FlyModel* stranger = addEnemy(1, 1, false, {100, 100});
    wave->removeFromNode(stranger);
    EXPECT_EQ(stranger->getParent(), playLayer);
    EXPECT_EQ(wave->getVectorFlies().size(), 15u);

    const std::vector<RefPtr<FlyModel>> flies = keep(*wave);
    // clearAll only forgets the flies: they stay on the layer and go on with their actions.
    // Whoever wants them gone from the screen has to remove them separately, as the last line here
    // does.
    wave->clearAll();
    EXPECT_TRUE(wave->getVectorFlies().empty());
    for (const auto& fly : flies) {
        EXPECT_EQ(fly->getParent(), playLayer);
        EXPECT_GT(fly->getNumberOfRunningActions(), 1u) << "still on its path";
    }
    playLayer->removeAllChildren();
}

TEST_F(NodeFliesModelTest, ABossWaveIsTheBossComingDownWithItsBar) {
    RefPtr<NodeFliesModel> wave = NodeFliesModel::create(playLayer, 1, true);
    EXPECT_TRUE(wave->isBoss());
    ASSERT_EQ(wave->getVectorFlies().size(), 1u);
    FlyModel* boss = wave->getVectorFlies().front();
    EXPECT_TRUE(boss->isBoss());
    EXPECT_EQ(boss->getParent(), playLayer);
    EXPECT_EQ(boss->getPosition(), Vec2(360, 1800));
    EXPECT_EQ(boss->getHealth(), 6500);
    ASSERT_NE(boss->getHealthBar(), nullptr);
    EXPECT_NE(boss->getHealthBar()->getChildByTag(FlyModel::kTagHealthFill), nullptr);

    // Four seconds are enough for the 850 units from y = 1800 down to its fighting height of 950.
    stepSeconds(4);
    EXPECT_TRUE(boss->getPosition().fuzzyEquals({360, 950}, 0.5f));
    wave->bossShoot();
    step(1);
    EXPECT_FALSE(freshBullets(boss->getPositionY()).empty());
    // Unlike the other flies, the boss has no path that ends by itself, so a long wait must not
    // shorten the list.
    stepSeconds(30);
    EXPECT_EQ(wave->getVectorFlies().size(), 1u) << "the boss leaves only when destroyed";
}

TEST_F(NodeFliesModelTest, WaveChoiceDrawsKindCountSideLookAndEntryInThatOrder) {
    std::set<bool> kindsSeen;
    // Several seeds are needed because the first draw decides between the two kinds of wave, and
    // the check after the loop wants to have seen both.
    for (std::uint64_t seed = 1; seed <= 16; ++seed) {
        SCOPED_TRACE(testing::Message() << "seed " << seed);
        engine::setRandomSeed(seed);
        RefPtr<NodeFliesModel> wave = NodeFliesModel::create(playLayer, 1, false);

        // A second generator with the same seed yields the same numbers only if every draw here
        // has the same range and position as in create(). An extra or reordered draw in the wave
        // shifts all later values and fails this test.
        engine::Random replay(seed);
        const bool holding = replay.nextInt(0, 1) == 1;
        // A holding wave fills two to five whole rows of eight, 16 to 40 flies; a pass-through
        // wave has 4 to 12. Only one of the two draws takes place.
        const int count = holding ? 8 * replay.nextInt(2, 5) : replay.nextInt(4, 12);
        // The draw starts at 2, so a wave never enters from side 1, the fixed point below the
        // screen.
        const int side = replay.nextInt(2, 4);
        const int type = replay.nextInt(1, 2);
        Vec2 start;
        if (side == 2) start = Vec2(static_cast<float>(replay.nextInt(50, 670)), 1400);
        if (side == 3) start = Vec2(-200, static_cast<float>(replay.nextInt(50, 1150)));
        if (side == 4) start = Vec2(900, static_cast<float>(replay.nextInt(50, 1150)));

        kindsSeen.insert(holding);
        ASSERT_EQ(wave->getVectorFlies().size(), static_cast<std::size_t>(count));
        EXPECT_FALSE(wave->isBoss());
        int index = 0;
        for (FlyModel* fly : wave->getVectorFlies()) {
            EXPECT_EQ(fly->getType(), type);
            EXPECT_EQ(fly->getLevel(), 1);
            EXPECT_EQ(fly->getPosition(), start);
            EXPECT_EQ(fly->getTag(), holding ? index : engine::Node::kInvalidTag);
            ++index;
        }
        while (!wave->getVectorFlies().empty()) wave->removeFromNode(wave->getVectorFlies().front());
    }
    EXPECT_EQ(kindsSeen.size(), 2u);
}

TEST_F(NodeFliesModelTest, PathsDrawTheirShapeThenTheirLengthFirst) {
    const Vec2 start(-200, 600);
    for (bool stay : {true, false}) {
        std::set<int> shapesSeen;
        for (std::uint64_t seed = 1; seed <= 40; ++seed) {
            SCOPED_TRACE(testing::Message() << "stay " << stay << " seed " << seed);
            engine::setRandomSeed(seed);
            Vec2 end;
            const engine::RefVector<engine::FiniteTimeAction> path = NodeFliesModel::getVectorMove(stay, start, end);

            // The shape and the length are drawn before the path's points, so these one or two
            // draws can be replayed without knowing how the points are chosen.
            engine::Random replay(seed);
            const int a = replay.nextInt(1, 6);
            int curves = 0;
            int lines = 0;
            // A staying path is one curve for 4 to 6 and otherwise two to four lines. A passing
            // path is one curve for 6, one to three curves and a closing line for 4 and 5, and
            // otherwise three to five lines plus a closing one.
            if (stay && a >= 4) {
                curves = 1;
            } else if (stay) {
                lines = replay.nextInt(2, 4);
            } else if (a == 6) {
                curves = 1;
            } else if (a >= 4) {
                curves = replay.nextInt(1, 3);
                lines = 1;
            } else {
                lines = replay.nextInt(3, 5) + 1;
            }
            // Numbers the shapes: 0 and 1 for a staying path, 0 to 2 for a passing one. The count
            // after the loop makes sure that the forty seeds covered each of them.
            shapesSeen.insert(stay ? (a >= 4) : (a == 6 ? 2 : a >= 4));
            ASSERT_EQ(path.size(), static_cast<std::size_t>(curves + lines));
            // Curves come first and lines after them, so the index alone tells which type of
            // action to expect.
            for (int i = 0; i < curves; ++i) EXPECT_NE(dynamic_cast<engine::BezierTo*>(path.at(i)), nullptr);
            for (std::size_t i = curves; i < path.size(); ++i) {
                EXPECT_NE(dynamic_cast<engine::MoveTo*>(path.at(i)), nullptr);
            }
            // A staying path has to stop where the fly can be seen, a passing one outside the
            // frame.
            EXPECT_EQ(onScreen(end), stay) << end.x << "," << end.y;
            if (curves == 1 && lines == 0) {
                // With a single curve the end follows from the start alone: kind 2 for a fly that
                // stays, kind 3 for one that passes through.
                EXPECT_EQ(end, NodeFliesModel::curveOf(stay ? 2 : 3, start, {}).config.endPosition);
            }
        }
        EXPECT_EQ(shapesSeen.size(), stay ? 2u : 3u);
    }
}

TEST_F(NodeFliesModelTest, ASeedReproducesAWaveExactly) {
    auto flyWave = [this] {
        // Seeding inside the lambda puts both runs at the same point of the random sequence;
        // seeding once outside would let the second run continue where the first stopped.
        engine::setRandomSeed(777);
        RefPtr<NodeFliesModel> wave = NodeFliesModel::create(playLayer, 1, false);
        const std::vector<RefPtr<FlyModel>> flies = keep(*wave);
        std::vector<Vec2> track;
        for (int frame = 0; frame < 240; ++frame) {
            step(1);
            for (const auto& fly : flies) track.push_back(fly->getPosition());
        }
        while (!wave->getVectorFlies().empty()) wave->removeFromNode(wave->getVectorFlies().front());
        return track;
    };
    const std::vector<Vec2> first = flyWave();
    const std::vector<Vec2> second = flyWave();
    // Two empty tracks would compare equal, so this makes sure that something was recorded. The
    // comparison after it is exact, without tolerance.
    ASSERT_FALSE(first.empty());
    EXPECT_EQ(first, second);
}

// The play screen's part of a fight, enough to run waves, plane and boss against each other.
class WaveFightTest : public NodeFliesModelTest {
protected:
    // The base class must run first, since the listener is tied to the play layer it sets up.
    void SetUp() override {
        NodeFliesModelTest::SetUp();
        auto* listener = engine::EventListenerPhysicsContact::create();
        listener->onContactBegin = [this](engine::PhysicsContact& contact) {
            engine::Node* a = contact.getShapeA()->getBody()->getNode();
            engine::Node* b = contact.getShapeB()->getBody()->getNode();
            // The physics world may report the two bodies in either order, so both are tried for
            // each role.
            auto* fly = dynamic_cast<FlyModel*>(a) ? dynamic_cast<FlyModel*>(a) : dynamic_cast<FlyModel*>(b);
            auto* bullet = dynamic_cast<BulletModel*>(a) ? dynamic_cast<BulletModel*>(a) : dynamic_cast<BulletModel*>(b);
            // Category 4 is the plane's bullets, 8 the enemies'. Other contacts are let through
            // without effect here.
            if (fly == nullptr || bullet == nullptr || bullet->getPhysicsBody()->getCategoryBitmask() != 4) return true;
            // A result above zero means that this hit destroyed the fly. The bullet's damage is
            // cut to a whole number first.
            if (fly->beShoot(static_cast<int>(bullet->getDamage()), contact.getContactData()->points[0]) > 0) {
                ++kills;
                // The fly is offered to every wave, as the contact does not tell which one owns
                // it; waves that do not list it ignore the call.
                for (NodeFliesModel* wave : waves) wave->removeFromNode(fly);
            }
            bullet->collision();
            return true;
        };
        director().getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, playLayer);
    }

    // Plain pointers: the test must hold the waves itself and fill this before the first step, or
    // destroyed flies are counted but never removed.
    std::vector<NodeFliesModel*> waves;
    int kills = 0;
};

TEST_F(WaveFightTest, AHoldingWaveThePlaneAndABossFightTwentySecondsClean) {
    RefPtr<NodeFliesModel> holding = emptyWave(1);
    holding->initFliesStay(40);
    RefPtr<NodeFliesModel> bossWave = NodeFliesModel::create(playLayer, 1, true);
    waves = {holding.get(), bossWave.get()};
    RefPtr<FlyModel> boss = bossWave->getVectorFlies().front();
    auto* plane = MainPlaneModel::create();
    plane->setPosition(360, 200);
    playLayer->addChild(plane);

    for (int frame = 1; frame <= 20 * 60; ++frame) {
        step(1);
        // The plane fires ten times a second. The wave fires at frame 40 and then every 61 frames,
        // twenty times in all; the boss fires at frame 40 and every 305 frames, so each of its
        // four volleys falls together with one of the wave's.
        if (frame % 6 == 0) plane->shoot();
        if (frame % 61 == 40) holding->shoot(plane->getPosition());
        if (frame % 305 == 40) bossWave->bossShoot();
    }
    EXPECT_GT(kills, 0);
    EXPECT_LT(holding->getVectorFlies().size(), 40u);
    EXPECT_LT(boss->getHealth(), 6500) << "hit once it came down";
    EXPECT_EQ(contacts.count({2, 4}), 1u);
    EXPECT_EQ(contacts.count({2, 8}), 0u) << "enemy bullets pass through enemies";
    EXPECT_EQ(contacts.count({4, 8}), 0u) << "bullets pass through bullets";

    // Both steps are needed: this empties the layer, while clearAll only empties the lists of the
    // waves.
    playLayer->removeAllChildren();
    holding->clearAll();
    bossWave->clearAll();
}

}  // namespace
}  // namespace gameplaytest
