#pragma once
#include "engine/scene/Sprite.h"

// A power-up dropped where a fly died: it glows, wanders slowly upward over the screen, blinks and
// disappears unless the plane picks it up first. It only shows, moves and reports its kind; the
// plane applies the kind.
class ItemModel : public engine::Sprite {
public:
    static constexpr int kTypeLaser = 1;
    static constexpr int kTypeShield = 2;
    static constexpr int kTypeShotRed = 3;
    static constexpr int kTypeShotBlue = 4;
    static constexpr int kTypeEvolve = 5;
    static constexpr int kTypeHealing = 6;

    static constexpr int kCategory = 22;
    static constexpr int kContactTest = 1;

    // Legs of the wander, each |dx| + |dy| = 300 units long and 5 s long, then ten blinks of 0.6 s.
    static constexpr int kWanderLegs = 5;
    static constexpr float kLegSeconds = 5;
    static constexpr int kBlinks = 10;
    static constexpr float kBlinkHalfSeconds = 0.3f;

    // Glow, body and wander already running; the caller then places the item at the drop point.
    static ItemModel* create(int type);

    int getType() const { return type; }
    // Plans the wander from the current position and runs it, then the blink and the expiry.
    void move();
    // Picked up: stops everything, disables the body and leaves the parent; not to be used after.
    void beEat();

private:
    ItemModel() = default;

    void initItem(int itemType);
    void addGlow();
    void attachBody();
    void disappear();

    int type = 0;
};
