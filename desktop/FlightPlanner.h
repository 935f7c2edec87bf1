#pragma once
#include <vector>

#include "desktop/PlayField.h"
#include "engine/math/Geometry.h"

namespace desktop {

struct FlightSettings {
    // The longest move of the plane in one frame: across the screen in 0.6 s, a quick but human
    // drag (the finger travels two thirds of it).
    float maxStep = 20;
    // Frames looked ahead when weighing a move.
    int horizon = 24;
    // Frames before a new threat is noticed, as a person needs a moment to see a shot coming.
    int reactionFrames = 15;
    // What one point of damage weighs against one unit of distance from the goal, for a hit at the
    // end of the horizon (twice that for one at once). Low, as for a bold player: it keeps its aim
    // through a shot rather than give it up by more than a plane's width or so, so runs do end.
    float caution = 1.25f;
    // Where the plane waits for enemies: low, for the most time to see shots coming.
    float homeY = 180;
    // Items above this are left alone: up there the flies are too close.
    float pickupCeiling = 950;
    // How far a player's shot climbs per frame (1500 units in 1.3 s at 60 frames a second).
    float shotStep = 1500.0f / 1.3f / 60.0f;
    // Where the plane's centre may go: inside the limits of MainPlaneModel::move, with a margin.
    engine::Rect bounds{56, 56, 608, 1088};
};

// Chooses the plane's move for one frame. It weighs a fan of short and long straight flights
// (16 headings, four lengths, the way to the goal and staying put) over the next frames against
// every threat's predicted path, and takes the one that gets hit least and hardest, keeps clear of
// near misses and gets closest to the goal soonest: an item worth having, else the spot below the
// enemy it can reach best, where its shots will meet it. Deterministic: the same field gives the
// same move.
class FlightPlanner {
public:
    explicit FlightPlanner(FlightSettings settings = {}) : _settings(settings) {}

    // The plane's move for this frame; at most maxStep long.
    engine::Vec2 plan(const PlayField& field) const;
    // Where the plane wants to be when nothing is in the way.
    engine::Vec2 goalOf(const PlayField& field) const;

    const FlightSettings& settings() const { return _settings; }

private:
    struct Flight {
        engine::Vec2 from;
        engine::Vec2 heading;  // unit vector, or zero for staying put
        float length = 0;
        float step = 0;  // per frame
        engine::Vec2 at(int frame) const;
    };

    std::vector<Flight> candidates(const PlayField& field, const engine::Vec2& goal) const;
    // Adds what `threat` would cost each flight; `path` holds every flight's place frame by frame.
    void addDanger(const Threat& threat, const engine::Vec2& planeHalf, const std::vector<engine::Vec2>& path,
                   std::vector<float>& cost) const;
    // The threats whose paths come near enough to matter; none while the shield holds.
    std::vector<const Threat*> nearThreats(const PlayField& field) const;
    const Pickup* wantedPickup(const PlayField& field) const;
    const Target* bestTarget(const PlayField& field) const;
    // Where `target` will be, across, when a shot fired now from the plane reaches it; where it is
    // while the laser is on.
    float leadX(const Target& target, const PlayField& field) const;
    engine::Vec2 clampToBounds(const engine::Vec2& point) const;

    FlightSettings _settings;
};

}  // namespace desktop
