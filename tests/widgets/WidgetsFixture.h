#pragma once
// Text boxes on a root node in a headless scene, with the frame images registered in the texture
// cache and the typing done through the keyboard dispatcher, as the desktop host does it.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/IMEDispatcher.h"
#include "engine/render/Image.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Scene.h"
#include "tests/support/GameHarness.h"
#include "widgets/TextFieldLayer.h"
#include "widgets/TextFieldManager.h"

namespace widgetstest {

inline const std::string kFont = "fonts/arial.ttf";
inline const std::string kFrame = "test/frame.png";
inline const std::string kFocusFrame = "test/frame_focus.png";
inline constexpr engine::Color4B kPlaceholderColor{150, 150, 150, 255};
inline constexpr engine::Color4B kTextColor{255, 255, 255, 255};

// A 30 x 30 frame image of one colour.
inline void registerFrame(const std::string& key, engine::Image::Pixel colour) {
    std::vector<std::uint8_t> pixels;
    for (int i = 0; i < 30 * 30; ++i) pixels.insert(pixels.end(), {colour.r, colour.g, colour.b, colour.a});
    engine::TextureCache::getInstance().addImage(engine::Image(30, 30, std::move(pixels)), key);
}

class WidgetsTest : public testsupport::DirectorTest {
protected:
    void SetUp() override {
        registerFrame(kFrame, {0, 0, 120, 255});
        registerFrame(kFocusFrame, {255, 160, 0, 255});
        root = engine::Node::create();
        scene()->addChild(root);
    }

    TextFieldLayer* lineBox(float width, engine::TextHAlignment alignment, const std::string& placeHolder = "Name") {
        return TextFieldLayer::create(placeHolder, kFont, 30, width, alignment, kFrame, kFocusFrame, kPlaceholderColor,
                                      kTextColor);
    }
    TextFieldLayer* blockBox(const engine::Size& size) {
        return TextFieldLayer::create("Notes", kFont, 30, size, kFrame, kFocusFrame, kPlaceholderColor, kTextColor);
    }
    TextFieldLayer* addBox(TextFieldLayer* box, engine::Vec2 at) {
        box->setPosition(at);
        root->addChild(box);
        return box;
    }

    static engine::IMEDispatcher& ime() { return engine::IMEDispatcher::getInstance(); }
    static void type(const std::string& text) { ime().dispatchInsertText(text.data(), text.size()); }

    engine::Node* root = nullptr;
};

}  // namespace widgetstest
