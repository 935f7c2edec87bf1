/*
 * Builds one scene out of pictures painted in memory, so it needs no image assets. create()
 * allocates the scene, and init() calls the add functions in turn; they make the nodes, start
 * their endless actions and hang them in the scene. The z-orders passed to addChild(), from -10
 * for the backdrop to 6 for the title text, decide what covers what, so the title may be added
 * before the ship. The two input listeners are tied to the scene itself and act on the ship and
 * the director.
 */
#include "desktop/DemoScene.h"

#include <algorithm>
#include <cmath>

#include "engine/actions/MoveBy.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/RotateBy.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Random.h"
#include "engine/core/Director.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/EventListenerKeyboard.h"
#include "engine/core/EventListenerTouchOneByOne.h"
#include "engine/core/Touch.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/ClippingNode.h"
#include "engine/scene/DrawNode.h"
#include "engine/scene/Label.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/ParticleMeteor.h"
#include "engine/scene/Scale9Sprite.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrame.h"

namespace desktop {
namespace {

using engine::Color4B;
using engine::Vec2;

constexpr int kShipTag = 1;

// The game's font when the assets are there, else one every Debian machine has.
std::string demoFont() {
    const std::string gameFont = "fonts/UTM BanqueB.ttf";
    return engine::FileUtils::instance().isFileExist(gameFont) ? gameFont
                                                                : "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
}

// A texture drawn pixel by pixel: `shade(x, y)` with x, y in 0..1 from the top left.
template <typename Shade>
engine::Texture2D* paintTexture(int width, int height, Shade shade) {
    // Filled row by row from the top, four bytes a pixel in the order red, green, blue, alpha. The
    // loops must keep that order, as the bytes carry no positions of their own.
    std::vector<std::uint8_t> pixels;
    pixels.reserve(static_cast<std::size_t>(width * height * 4));
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // The half samples the middle of the pixel: at a width of 48, x runs from 0.5 / 48 =
            // 0.010 to 47.5 / 48 = 0.990, so the picture is even about 0.5.
            const Color4B c = shade((static_cast<float>(x) + 0.5f) / static_cast<float>(width),
                                    (static_cast<float>(y) + 0.5f) / static_cast<float>(height));
            pixels.insert(pixels.end(), {c.r, c.g, c.b, c.a});
        }
    }
    return engine::Texture2D::createWithRGBA(width, height, std::move(pixels));
}

engine::Texture2D* discTexture(Color4B colour) {
    return paintTexture(48, 48, [colour](float x, float y) {
        // 0 at the centre, 1 where the circle touches the sides of the texture, and about 1.39 in
        // the corner pixels.
        const float d = std::hypot(x - 0.5f, y - 0.5f) * 2;
        // Alpha fades over the last twelfth of the radius to smooth the rim: d = 0.95 gives 0.6,
        // an alpha of about 153. The clamp keeps the corners at 0.
        const float edge = std::clamp((1 - d) * 12, 0.f, 1.f);
        // Darkens towards the rim, to half at d = 1. Even in the corners it stays above 0.3, so
        // the casts to a byte get no negative value.
        const float light = 1 - 0.5f * d;
        return Color4B(static_cast<std::uint8_t>(colour.r * light), static_cast<std::uint8_t>(colour.g * light),
                       static_cast<std::uint8_t>(colour.b * light), static_cast<std::uint8_t>(255 * edge));
    });
}

engine::Texture2D* shipTexture() {
    return paintTexture(64, 64, [](float x, float y) {
        // A triangle that widens downwards, as y counts from the top: at y = 0.5 it covers x from
        // 0.25 to 0.75. The tip above y = 0.1 is cut off.
        const bool body = std::fabs(x - 0.5f) < 0.5f * y && y > 0.1f;
        const bool window = std::hypot(x - 0.5f, y - 0.55f) < 0.09f;
        // Tested before the body, which surrounds the window and would paint over it.
        if (window) return Color4B(120, 220, 255, 255);
        return body ? Color4B(230, 230, 240, 255) : Color4B(0, 0, 0, 0);
    });
}

engine::Texture2D* stripesTexture() {
    return paintTexture(128, 128, [](float x, float y) {
        // x + y is the same along a diagonal, so the bands run at 45 degrees. The product goes
        // from 0 to 16, which makes 16 bands: x = y = 0.1 gives 1.6, cut to 1, an odd band.
        const bool stripe = static_cast<int>((x + y) * 8) % 2 == 0;
        return stripe ? Color4B(250, 180, 40, 255) : Color4B(200, 60, 90, 255);
    });
}

engine::Texture2D* panelTexture() {
    return paintTexture(30, 30, [](float x, float y) {
        // 0.2 of 30 pixels is a border 6 pixels wide on each side. The insets in addTitle() rely
        // on that width, so change both together.
        const bool border = x < 0.2f || x > 0.8f || y < 0.2f || y > 0.8f;
        return border ? Color4B(90, 140, 220, 255) : Color4B(20, 30, 70, 230);
    });
}

}  // namespace

// The caller gets a scene it doesn't own: autorelease() leaves the first reference to the pool, so
// whoever keeps the scene must retain it. A failed init() gives that reference up at once and
// returns null.
DemoScene* DemoScene::create() {
    auto* scene = new DemoScene;
    if (!scene->init()) {
        scene->release();
        return nullptr;
    }
    scene->autorelease();
    return scene;
}

bool DemoScene::init() {
    if (!Scene::init()) return false;
    addBackground();
    addMovingSprites();
    addRoundPicture();
    addMeteor();
    addTitle();
    addShipAndControls();
    return true;
}

void DemoScene::addBackground() {
    addChild(engine::LayerColor::create({12, 16, 40, 255}), -10);
    engine::DrawNode* stars = engine::DrawNode::create();
    for (int i = 0; i < 60; ++i) {
        const Vec2 at(static_cast<float>(engine::randomInt(0, 720)), static_cast<float>(engine::randomInt(0, 1200)));
        // From 0.4 to 1. It scales red and green while blue stays full, so the dimmer stars look
        // bluer.
        const float bright = static_cast<float>(engine::randomInt(40, 100)) / 100.f;
        stars->drawDot(at, static_cast<float>(engine::randomInt(1, 3)), {bright, bright, 1, 1});
    }
    addChild(stars, -9);
}

void DemoScene::addTitle() {
    // The middle rectangle starts 6 pixels in and is 18 wide, which leaves the painted border
    // outside it. The border so keeps its thickness when the panel is stretched to 560 x 170.
    engine::Scale9Sprite* panel =
        engine::Scale9Sprite::createWithSpriteFrame(engine::SpriteFrame::createWithTexture(panelTexture(), {0, 0, 30, 30}),
                                                    {6, 6, 18, 18});
    panel->setPreferredSize({560, 170});
    panel->setPosition(360, 1060);
    addChild(panel, 5);

    engine::Label* title = engine::Label::createWithTTF("Gnatwing", demoFont(), 72);
    title->setTextColor({255, 240, 200, 255});
    title->enableOutline({200, 80, 40, 255}, 3);
    title->setPosition(360, 1085);
    addChild(title, 6);
    engine::Label* subtitle = engine::Label::createWithTTF("engine demonstration - drag the ship", demoFont(), 24);
    subtitle->setTextColor({170, 200, 255, 255});
    subtitle->setPosition(360, 1015);
    addChild(subtitle, 6);
}

void DemoScene::addMovingSprites() {
    const Color4B colours[] = {{240, 90, 90, 255}, {90, 220, 120, 255}, {90, 150, 250, 255}, {250, 210, 80, 255}};
    for (int i = 0; i < 4; ++i) {
        engine::Sprite* fly = engine::Sprite::createWithTexture(discTexture(colours[i]));
        // A falling row: (120, 820), (280, 780), (440, 740), (600, 700).
        fly->setPosition(120 + 160 * i, 820 - 40 * i);
        const float sway = 70 + 20 * static_cast<float>(i);
        // The two moves are equal and opposite, so the sprite comes back to its start and doesn't
        // wander off over many rounds. Distance and time both grow with i: the last one goes 130
        // units in 1.8 s each way, which keeps the four out of step.
        fly->runAction(engine::RepeatForever::create(engine::Sequence::create(
            engine::MoveBy::create(1.2f + 0.2f * static_cast<float>(i), {0, -sway}),
            engine::MoveBy::create(1.2f + 0.2f * static_cast<float>(i), {0, sway}))));
        // Runs beside the sway, which it doesn't disturb: one action changes the scale, the other
        // the position.
        fly->runAction(engine::RepeatForever::create(
            engine::Sequence::create(engine::ScaleTo::create(0.8f, 1.3f), engine::ScaleTo::create(0.8f, 1.0f))));
        addChild(fly);
    }
}

void DemoScene::addRoundPicture() {
    constexpr float r = 80;
    engine::DrawNode* stencil = engine::DrawNode::create();
    // The circle's centre (80, 80) is the middle of the 160 x 160 content size set below. With the
    // anchor at one half, the circle is therefore centred on the node's position.
    stencil->drawSolidCircle({r, r}, r, 0, 200, 1, 1, {0, 0, 0, 0});
    engine::ClippingNode* round = engine::ClippingNode::create(stencil);
    round->setAnchorPoint({0.5f, 0.5f});
    round->setContentSize({2 * r, 2 * r});
    round->setPosition(560, 520);
    engine::Sprite* picture = engine::Sprite::createWithTexture(stripesTexture());
    // 128 * 1.6 = 204.8 units across. Half of that, 102.4, is more than the radius of 80, so the
    // turning square fills the circle at any angle.
    picture->setScale(1.6f);
    picture->setPosition(r, r);
    picture->runAction(engine::RepeatForever::create(engine::RotateBy::create(6, 360)));
    round->addChild(picture);
    addChild(round);
}

void DemoScene::addMeteor() {
    engine::ParticleMeteor* meteor = engine::ParticleMeteor::create();
    meteor->setPosition(160, 480);
    meteor->runAction(engine::RepeatForever::create(engine::Sequence::create(
        engine::MoveBy::create(2, {200, 0}), engine::MoveBy::create(2, {-200, 0}))));
    addChild(meteor, 1);
}

void DemoScene::addShipAndControls() {
    engine::Sprite* ship = engine::Sprite::createWithTexture(shipTexture());
    ship->setScale(1.5f);
    ship->setPosition(360, 200);
    addChild(ship, 2, kShipTag);

    auto* touch = engine::EventListenerTouchOneByOne::create();
    // Returning true claims the touch; without it no moves would follow. The place isn't tested,
    // so a drag that starts anywhere on the screen moves the ship.
    touch->onTouchBegan = [](engine::Touch*, engine::Event*) { return true; };
    // Moves by the finger's delta, so the ship doesn't jump to the finger. The lambda holds a
    // plain pointer: the ship must stay in the scene for as long as this listener can be called.
    touch->onTouchMoved = [ship](engine::Touch* t, engine::Event*) { ship->setPosition(ship->getPosition() + t->getDelta()); };
    engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(touch, this);

    auto* keys = engine::EventListenerKeyboard::create();
    keys->onKeyReleased = [](engine::KeyCode code, engine::Event*) {
        if (code == engine::KeyCode::Back) engine::Director::getInstance()->end();
    };
    engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(keys, this);
}

}  // namespace desktop
