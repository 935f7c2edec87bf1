/*
 * Picks the plane's next step by pricing a fixed set of straight flights. plan() takes a
 * destination from goalOf() and the flights from candidates(), and charges each flight its mean
 * distance from the goal over the horizon. nearThreats() then sifts the threats, and addDanger()
 * adds what they would cost to the same list. Just the first step of the cheapest flight is
 * returned, so the choice is open again at the next call. Nothing but the settings is kept between
 * calls.
 */
#include "desktop/FlightPlanner.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <numbers>

#include "engine/core/Director.h"
#include "gameplay/models/ItemModel.h"
#include "gameplay/models/MainPlaneModel.h"

namespace desktop {
namespace {

using engine::Vec2;

constexpr int kHeadings = 16;
// In units of maxStep: 20, 60, 140 and 280 with the default settings. Keep the longest last, as
// nearThreats() reads the last entry for its reach.
constexpr std::array<float, 4> kLengthsInSteps{1, 3, 7, 14};
// Passing closer than this to a threat costs up to this share of a late hit by it.
constexpr float kSafeGap = 24;
constexpr float kNearMissShare = 0.5f;
// How much less sure a steering enemy's place is, per unit of its speed and frame ahead.
constexpr float kSteerDrift = 0.08f;
// Below this health a healing item counts as half as far away as it is.
constexpr int kHurtHealth = 150;
// Enemies closer above the plane than this are passed over: its shots would start beyond them.
constexpr float kMinAbovePlane = 60;
constexpr float kScreenWidth = engine::Director::kDesignWidth;
constexpr float kScreenHeight = engine::Director::kDesignHeight;

bool onScreen(const Vec2& point) { return point.x >= 0 && point.x <= kScreenWidth && point.y >= 0 && point.y <= kScreenHeight; }

// The larger of the gaps across and up between two boxes, negative only when they overlap both
// ways. Centres 50 apart across and 10 up, with half sizes of 20, give 10 and -30, so the boxes
// are 10 apart.
float gapBetween(const Vec2& a, const Vec2& aHalf, const Vec2& b, const Vec2& bHalf, float margin) {
    const float gx = std::abs(a.x - b.x) - (aHalf.x + bHalf.x + margin);
    const float gy = std::abs(a.y - b.y) - (aHalf.y + bHalf.y + margin);
    return std::max(gx, gy);
}

}  // namespace

Vec2 FlightPlanner::Flight::at(int frame) const {
    // The distance flown stops at the length, after which the plane hovers at the end: with a
    // length of 60 and a step of 20, frame 5 is still at 60.
    return from + heading * std::min(length, step * static_cast<float>(frame));
}

Vec2 FlightPlanner::clampToBounds(const Vec2& point) const {
    const engine::Rect& b = _settings.bounds;
    return {std::clamp(point.x, b.getMinX(), b.getMaxX()), std::clamp(point.y, b.getMinY(), b.getMaxY())};
}

const Pickup* FlightPlanner::wantedPickup(const PlayField& field) const {
    const Pickup* best = nullptr;
    float bestDistance = std::numeric_limits<float>::max();
    for (const Pickup& pickup : field.pickups) {
        const bool healing = pickup.type == ItemModel::kTypeHealing;
        if (healing && field.health >= MainPlaneModel::kMaxHealth) continue;
        const Vec2& at = pickup.box.centre;
        if (at.y > _settings.pickupCeiling || !onScreen(at)) continue;
        float distance = at.distance(field.plane.centre);
        // At a health of 100, a healing item 300 away counts as 150 and beats another item 200
        // away.
        if (healing && field.health < kHurtHealth) distance /= 2;
        if (distance < bestDistance) {
            bestDistance = distance;
            best = &pickup;
        }
    }
    return best;
}

float FlightPlanner::leadX(const Target& target, const PlayField& field) const {
    // The laser reaches at once.
    if (field.laserSeconds > 0) return target.box.centre.x;
    // The climb over shotStep is the shot's flight time in frames. With the default of about 19.2
    // a frame, an enemy 192 above is reached after some 10 frames; moving 3 a frame across, it is
    // aimed at 30 units ahead. The enemy's own motion up or down is left out.
    const float climb = std::max(0.0f, target.box.centre.y - field.plane.centre.y);
    return target.box.centre.x + target.velocity.x * (climb / _settings.shotStep);
}

const Target* FlightPlanner::bestTarget(const PlayField& field) const {
    const Target* best = nullptr;
    float bestScore = std::numeric_limits<float>::max();
    for (const Target& target : field.targets) {
        const Vec2& at = target.box.centre;
        if (!onScreen(at) || at.y < field.plane.centre.y + kMinAbovePlane) continue;
        // Height counts half as much as the way across: an enemy 100 aside and 400 up scores 300
        // and is chosen over one 250 aside and 200 up, which scores 350.
        const float score = std::abs(leadX(target, field) - field.plane.centre.x) + 0.5f * (at.y - field.plane.centre.y);
        if (score < bestScore) {
            bestScore = score;
            best = &target;
        }
    }
    return best;
}

Vec2 FlightPlanner::goalOf(const PlayField& field) const {
    if (const Pickup* pickup = wantedPickup(field)) {
        // Frames the plane needs to fly to where the item is now; the goal is where the item will
        // be by then. It is an estimate, since the item's own motion changes the distance.
        const float frames = pickup->box.centre.distance(field.plane.centre) / _settings.maxStep;
        return clampToBounds(pickup->box.centre + pickup->velocity * frames);
    }
    if (const Target* target = bestTarget(field)) return clampToBounds({leadX(*target, field), _settings.homeY});
    return clampToBounds({kScreenWidth / 2, _settings.homeY});
}

std::vector<const Threat*> FlightPlanner::nearThreats(const PlayField& field) const {
    std::vector<const Threat*> near;
    // At 60 frames a second the default horizon of 24 frames is 0.4 s, so this shield outlasts all
    // that is weighed. In its last second threats count again.
    if (field.shieldSeconds > 1) return near;
    const float horizon = static_cast<float>(_settings.horizon);
    // No flight ends further than this from where the plane is now.
    const float flightReach = kLengthsInSteps.back() * _settings.maxStep;
    const Vec2& plane = field.plane.centre;
    for (const Threat& threat : field.threats) {
        if (threat.age < _settings.reactionFrames) continue;
        // The closest the threat's straight path over the horizon comes to the plane.
        const Vec2 path = threat.velocity * horizon;
        // The share of the path at which it is nearest to the plane, held between its two ends. A
        // threat 300 straight above, falling 10 a frame, has a path of 240: 300 / 240 = 1.25
        // becomes 1, and the closest point is 60 above. A threat at rest has no path to divide by.
        const float along = path.lengthSquared() > 0
                                ? std::clamp((plane - threat.box.centre).dot(path) / path.lengthSquared(), 0.0f, 1.0f)
                                : 0.0f;
        const Vec2 closest = threat.box.centre + path * along;
        const float drift = threat.steers ? kSteerDrift * threat.velocity.length() * horizon : 0;
        if (gapBetween(plane, field.plane.half, closest, threat.box.half, drift + kSafeGap) < flightReach) {
            // Points into the field, so the list is valid only as long as the field's threats are
            // left alone.
            near.push_back(&threat);
        }
    }
    return near;
}

std::vector<FlightPlanner::Flight> FlightPlanner::candidates(const PlayField& field, const Vec2& goal) const {
    const Vec2 from = field.plane.centre;
    std::vector<Flight> flights;
    auto add = [&](const Vec2& to) {
        // Clamped before the length is measured, so near an edge a flight gets shorter and may
        // turn: from x = 70, a flight of 60 to the left ends at 56 and is 14 long.
        const Vec2 target = clampToBounds(to);
        const float length = target.distance(from);
        // A zero length, as for staying put, gets a zero heading instead of a division by zero.
        flights.push_back({from, length > 0 ? (target - from) * (1 / length) : Vec2(), length, _settings.maxStep});
    };
    // Staying put comes first, so it wins a tie in plan(). With the goal and 16 * 4 headings there
    // are 66 flights.
    add(from);
    add(goal);
    for (int i = 0; i < kHeadings; ++i) {
        const double angle = 2 * std::numbers::pi * i / kHeadings;
        const Vec2 heading(static_cast<float>(std::cos(angle)), static_cast<float>(std::sin(angle)));
        for (float steps : kLengthsInSteps) add(from + heading * (steps * _settings.maxStep));
    }
    return flights;
}

void FlightPlanner::addDanger(const Threat& threat, const Vec2& planeHalf, const std::vector<Vec2>& path,
                              std::vector<float>& cost) const {
    const std::size_t count = cost.size();
    const int horizon = _settings.horizon;
    const float speed = threat.velocity.length();
    std::vector<float> closest(count, std::numeric_limits<float>::max());
    // A threat charges a flight for one hit only: after the first overlap, its later frames are
    // passed over.
    std::vector<char> hit(count, 0);
    for (int t = 1; t <= horizon; ++t) {
        const float frames = static_cast<float>(t);
        const Vec2 at = threat.box.centre + threat.velocity * frames;
        const float margin = threat.steers ? kSteerDrift * speed * frames : 0;
        const float reachX = planeHalf.x + threat.box.half.x + margin;
        const float reachY = planeHalf.y + threat.box.half.y + margin;
        // A hit soon weighs up to twice one at the end of the horizon.
        const float hitCost = static_cast<float>(threat.damage) * _settings.caution * static_cast<float>(2 * horizon - t) /
                              static_cast<float>(horizon);
        // The row of frame t, one place per flight. The layout must match the way plan() fills it.
        const Vec2* positions = &path[static_cast<std::size_t>(t - 1) * count];
        for (std::size_t c = 0; c < count; ++c) {
            if (hit[c]) continue;
            // The same measure as gapBetween(), with the reach worked out once per frame outside
            // this loop.
            const float gx = std::abs(positions[c].x - at.x) - reachX;
            const float gy = std::abs(positions[c].y - at.y) - reachY;
            const float gap = gx > gy ? gx : gy;
            if (gap < 0) {
                hit[c] = 1;
                cost[c] += hitCost;
            } else if (gap < closest[c]) {
                closest[c] = gap;
            }
        }
    }
    for (std::size_t c = 0; c < count; ++c) {
        if (hit[c] || closest[c] >= kSafeGap) continue;
        // Squared below, so the charge drops quickly with distance: a gap of 12 gives 0.5, and
        // damage 100 at caution 1.25 then costs 125 * 0.5 * 0.25, about 15.6.
        const float nearness = (kSafeGap - closest[c]) / kSafeGap;
        cost[c] += static_cast<float>(threat.damage) * _settings.caution * kNearMissShare * nearness * nearness;
    }
}

Vec2 FlightPlanner::plan(const PlayField& field) const {
    const Vec2 goal = goalOf(field);
    const std::vector<Flight> flights = candidates(field, goal);
    const std::size_t count = flights.size();
    // Every flight's place at every frame ahead, frame by frame.
    std::vector<Vec2> path(count * static_cast<std::size_t>(_settings.horizon));
    std::vector<float> cost(count, 0);
    for (int t = 1; t <= _settings.horizon; ++t) {
        for (std::size_t c = 0; c < count; ++c) {
            const Vec2 at = flights[c].at(t);
            path[static_cast<std::size_t>(t - 1) * count + c] = at;
            // Adds up to the mean distance from the goal, so a flight that gets there sooner is
            // cheaper. It is in units of distance, which is what caution weighs damage against.
            cost[c] += at.distance(goal) / static_cast<float>(_settings.horizon);
        }
    }
    for (const Threat* threat : nearThreats(field)) addDanger(*threat, field.plane.half, path, cost);
    // The first of the cheapest, in the fixed order of the candidates.
    const std::size_t best = static_cast<std::size_t>(std::min_element(cost.begin(), cost.end()) - cost.begin());
    // At most maxStep long, shorter when the flight itself is, and zero for staying put.
    return flights[best].at(1) - field.plane.centre;
}

}  // namespace desktop
