/*
 * Sorts the children of the play layer by their dynamic type into the plane, threats, targets and
 * pickups of a PlayField. Flies and items get their velocity from the change in position since the
 * previous read, kept in _lastSeen, and bullets from their rotation. Velocities and ages therefore
 * count calls of read(), which has to run once a frame for them to be per frame.
 */
#include "desktop/PlayFieldReader.h"

#include <cmath>
#include <numbers>

#include "engine/core/Director.h"
#include "engine/physics/PhysicsBody.h"
#include "gameplay/models/BulletModel.h"
#include "gameplay/models/FlyModel.h"
#include "gameplay/models/ItemModel.h"
#include "gameplay/models/MainPlaneModel.h"

namespace desktop {
namespace {

FieldBox boxOf(const engine::Node& node) {
    const engine::Rect rect = node.getBoundingBox();
    return {{rect.getMidX(), rect.getMidY()}, {rect.size.width / 2, rect.size.height / 2}};
}

// Whether the node still takes part in contacts (dead flies and spent bullets keep their node a
// little while with the body switched off).
bool isLive(const engine::Node& node) {
    const engine::PhysicsBody* body = node.getPhysicsBody();
    return node.isRunning() && body != nullptr && body->isEnabled();
}

// An enemy bullet flies its straight line at a fixed speed; the sprite is turned by -heading.
engine::Vec2 bulletVelocity(const BulletModel& bullet) {
    // Length over seconds gives units per second; times the seconds of one frame, units per frame.
    const double perFrame = BulletModel::kFlightLength / BulletModel::kFlightSecondsFly *
                            engine::Director::getInstance()->getAnimationInterval();
    // A rotation of 90 gives a heading of -pi/2, where the cosine is about 0 and the sine -1: the
    // bullet flies straight down.
    const double heading = -static_cast<double>(bullet.getRotation()) * std::numbers::pi / 180.0;
    return {static_cast<float>(perFrame * std::cos(heading)), static_cast<float>(perFrame * std::sin(heading))};
}

}  // namespace

const PlayFieldReader::Sighting& PlayFieldReader::sight(engine::Node* node, Sightings& seen) const {
    Sighting& sighting = seen[node];
    sighting.node = node;
    sighting.position = node->getPosition();
    // A node last seen at (100, 500) with age 3 and now at (100, 494) gets velocity (0, -6) and
    // age 4. One that the previous read did not record has nothing to compare with and keeps the
    // values of a new Sighting.
    if (const auto last = _lastSeen.find(node); last != _lastSeen.end()) {
        sighting.velocity = sighting.position - last->second.position;
        sighting.age = last->second.age + 1;
    }
    return sighting;
}

std::optional<PlayField> PlayFieldReader::read(const engine::Node& layer) {
    PlayField field;
    bool hasPlane = false;
    Sightings seen;
    for (engine::Node* child : layer.getChildren()) {
        if (const auto* plane = dynamic_cast<const MainPlaneModel*>(child)) {
            hasPlane = true;
            field.plane = boxOf(*plane);
            field.health = plane->getHealth();
            field.shieldSeconds = plane->getDurationShield();
            field.laserSeconds = plane->getDurationLaser();
        } else if (auto* bullet = dynamic_cast<BulletModel*>(child)) {
            // isLive comes first because it also rules out a missing body, which the category test
            // needs. Bullets of any other category are not threats.
            if (!isLive(*bullet) || bullet->getPhysicsBody()->getCategoryBitmask() != BulletModel::kCategoryFly) continue;
            const int age = sight(bullet, seen).age;
            field.threats.push_back({boxOf(*bullet), bulletVelocity(*bullet), static_cast<int>(bullet->getDamage()), false, age});
        } else if (auto* fly = dynamic_cast<FlyModel*>(child)) {
            if (!isLive(*fly)) continue;
            const Sighting& sighting = sight(fly, seen);
            // A live fly is a threat at any height; only its place among the targets depends on
            // the test below.
            field.threats.push_back({boxOf(*fly), sighting.velocity, kRamDamage, !fly->isBoss(), sighting.age});
            // The boss takes no hits while it is still coming down from above the screen.
            if (!fly->isBoss() || fly->getPositionY() <= FlyModel::kBossShieldedAboveY) {
                field.targets.push_back({boxOf(*fly), sighting.velocity, fly->getHealth(), fly->isBoss()});
            }
        } else if (auto* item = dynamic_cast<ItemModel*>(child)) {
            if (!isLive(*item)) continue;
            field.pickups.push_back({boxOf(*item), sight(item, seen).velocity, item->getType()});
        }
    }
    // Replacing the whole record forgets nodes that are gone or no longer live. It happens before
    // the plane is checked, so that velocities carry on across a frame without one.
    _lastSeen = std::move(seen);
    if (!hasPlane) return std::nullopt;
    return field;
}

}  // namespace desktop
