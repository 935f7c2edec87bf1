#pragma once

namespace engine {
class Node;
class PhysicsBody;
}  // namespace engine

// Every body of the game only reports contacts: its category is its kind and its collision bitmask
// is 0, so nothing is ever pushed. Returns the body for chaining.
engine::PhysicsBody* makeContactSensor(engine::PhysicsBody* body, bool dynamic, int category, int contactTest);

// Gives `node` a dynamic sensor box of its scaled content size: bodies do not scale with their node,
// so the size is taken after the sprite has been rescaled.
void attachScaledSensorBox(engine::Node* node, int category, int contactTest);
