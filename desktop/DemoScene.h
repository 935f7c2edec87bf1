#pragma once
#include "engine/scene/Scene.h"

namespace desktop {

// The engine's demonstration until the game is hosted: sprites moving by actions, labels, a
// nine-patch panel, a meteor of particles and a round clipped picture. Dragging moves the ship;
// the back key ends the run.
class DemoScene : public engine::Scene {
public:
    static DemoScene* create();
    bool init() override;

private:
    DemoScene() = default;
    void addBackground();
    void addTitle();
    void addMovingSprites();
    void addRoundPicture();
    void addMeteor();
    void addShipAndControls();
};

}  // namespace desktop
