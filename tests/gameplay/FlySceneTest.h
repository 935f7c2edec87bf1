#pragma once
// The model scene with the play screen's kind of layer, for the fly, boss and wave tests: enemies,
// their bullets and effects all land on `playLayer`, which sits at the origin of the scene.
#include <cmath>
#include <vector>

#include "engine/base/RefPtr.h"
#include "framework/BaseLayer.h"
#include "gameplay/models/BulletModel.h"
#include "gameplay/models/FlyModel.h"
#include "tests/gameplay/ModelSceneTest.h"

namespace gameplaytest {

class FlySceneTest : public ModelSceneTest {
protected:
    void SetUp() override {
        ModelSceneTest::SetUp();
        playLayer = BaseLayer::create();
        layer->addChild(playLayer);
    }

    FlyModel* addEnemy(int type, int level, bool isBoss, engine::Vec2 at) {
        FlyModel* enemy = FlyModel::create(type, level, isBoss);
        enemy->setPosition(at);
        playLayer->addChild(enemy);
        return enemy;
    }

    std::vector<BulletModel*> bullets() const { return childrenOf<BulletModel>(playLayer); }

    // Bullets made during the last frame by an enemy at height y: the volleys all head downward,
    // so bullets of earlier frames are lower by now.
    std::vector<BulletModel*> freshBullets(float y) const {
        std::vector<BulletModel*> found;
        for (BulletModel* bullet : bullets()) {
            if (std::abs(bullet->getPositionY() - y) < 1e-3f) found.push_back(bullet);
        }
        return found;
    }

    // The direction a bullet was fired in (its image is turned the other way round).
    static float angleOf(const BulletModel* bullet) { return -bullet->getRotation(); }

    BaseLayer* playLayer = nullptr;
};

}  // namespace gameplaytest
