/*
 * Builds a small play field by hand and checks what the reader makes of it: the plane with its
 * health, the threats, the targets and the pickups. The models sit on one layer of a running
 * physics scene, and the tests read that layer directly. The reader remembers things between
 * reads, so the second read of the same layer can report how far something moved and how long it
 * has been seen.
 */
#include "desktop/PlayFieldReader.h"

#include <gtest/gtest.h>

#include "engine/base/Random.h"
#include "engine/physics/PhysicsScene.h"
#include "engine/scene/Scene.h"
#include "gameplay/models/BulletModel.h"
#include "gameplay/models/FlyModel.h"
#include "gameplay/models/ItemModel.h"
#include "gameplay/models/MainPlaneModel.h"
#include "resources/Res.h"
#include "tests/support/GameHarness.h"

namespace {

using engine::Vec2;

class PlayFieldReaderTest : public testsupport::DirectorTest {
protected:
    void SetUp() override {
        // Seeding comes before any model is made, so a random draw during creation gives the same
        // result on each run.
        engine::setRandomSeed(7);
        Res::getInstance()->initRes(0);
        runScene(engine::createSceneWithPhysics());
        layer = engine::Node::create();
        scene()->addChild(layer);
    }

    // Returns the node as its own type, which lets a caller keep the typed pointer or chain a call
    // such as die().
    template <typename T>
    T* place(T* node, Vec2 at) {
        node->setPosition(at);
        layer->addChild(node);
        return node;
    }

    engine::Node* layer = nullptr;
    // One reader serves the whole test; a fresh one for the second read would have no earlier
    // positions to compare with.
    desktop::PlayFieldReader reader;
};

TEST_F(PlayFieldReaderTest, ReadsThePlaneTheEnemiesTheirShotsAndTheItems) {
    MainPlaneModel* plane = place(MainPlaneModel::create(), {360, 200});
    // The strength 3.1 is reported below as a damage of 31, and the heading of -90 as a velocity
    // straight down.
    place(BulletModel::create(false, 0, 3.1f, -90), {300, 900});
    place(BulletModel::create(true, BulletModel::kTypeRed, 1, 0), {360, 300});  // the plane's own: harmless
    FlyModel* fly = place(FlyModel::create(FlyModel::kTypeSmall, 1, false), {200, 800});
    place(FlyModel::create(FlyModel::kTypeLarge, 1, false), {400, 800})->die();  // dead: its body is off
    place(FlyModel::create(FlyModel::kTypeBoss, 1, true), {360, 1300});          // still shielded above
    place(ItemModel::create(ItemModel::kTypeShield), {500, 500});

    const auto field = reader.read(*layer);
    ASSERT_TRUE(field);
    EXPECT_EQ(field->plane.centre, Vec2(360, 200));
    EXPECT_EQ(field->plane.half, Vec2(plane->getBoundingBox().size.width / 2, plane->getBoundingBox().size.height / 2));
    EXPECT_EQ(field->health, MainPlaneModel::kMaxHealth);

    // The indexes below follow the order of placing: shot 0, small fly 1, boss 2. The plane's own
    // bullet and the dead fly add nothing.
    ASSERT_EQ(field->threats.size(), 3u);  // the shot, the fly and the boss
    const desktop::Threat& shot = field->threats[0];
    EXPECT_EQ(shot.box.centre, Vec2(300, 900));
    EXPECT_NEAR(shot.velocity.x, 0, 1e-4);
    // Length over seconds gives the speed per second, and the division by 60 turns it into
    // distance per frame. It is already known on the first read, before any movement was seen.
    EXPECT_NEAR(shot.velocity.y, -BulletModel::kFlightLength / BulletModel::kFlightSecondsFly / 60, 1e-4);
    EXPECT_EQ(shot.damage, 31);
    EXPECT_EQ(field->threats[1].damage, desktop::PlayFieldReader::kRamDamage);
    EXPECT_TRUE(field->threats[1].steers);
    EXPECT_FALSE(field->threats[2].steers);  // the boss keeps to its sway

    // The shielded boss counts as a threat but not as a target, so only the small fly is left.
    ASSERT_EQ(field->targets.size(), 1u);
    EXPECT_EQ(field->targets[0].box.centre, Vec2(200, 800));
    ASSERT_EQ(field->pickups.size(), 1u);
    EXPECT_EQ(field->pickups[0].type, ItemModel::kTypeShield);

    // A frame later the fly has moved: its velocity and the age of what was seen before.
    fly->setPosition(203, 796);
    // No frame is run in between: each read counts as one frame. The fly went from (200, 800) to
    // (203, 796), hence the velocity (3, -4).
    const auto later = reader.read(*layer);
    ASSERT_TRUE(later);
    EXPECT_EQ(later->threats[1].velocity, Vec2(3, -4));
    EXPECT_EQ(later->targets[0].velocity, Vec2(3, -4));
    EXPECT_EQ(later->threats[0].age, 1);
    // The first result is a snapshot that the second read leaves alone.
    EXPECT_EQ(field->threats[0].age, 0);
}

TEST_F(PlayFieldReaderTest, NoPlaneNoField) {
    place(FlyModel::create(FlyModel::kTypeSmall, 1, false), {200, 800});
    // Without a plane there is no field at all, even with an enemy present, so callers must test
    // the result before using it.
    EXPECT_FALSE(reader.read(*layer));
}

}  // namespace
