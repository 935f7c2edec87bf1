#pragma once

namespace engine {
class PhysicsBody;
}

// Every body of the game only reports contacts: its category is its kind and its collision bitmask
// is 0, so nothing is ever pushed. Returns the body for chaining.
engine::PhysicsBody* makeContactSensor(engine::PhysicsBody* body, bool dynamic, int category, int contactTest);
