/*
 * Builds a label in the shared font, sets its colour and place in design space, and leaves the
 * scaling to Util::reScaleSprite().
 */
#include "desktop/DemoLabel.h"

#include "engine/scene/Label.h"
#include "resources/FontNames.h"
#include "util/Util.h"

namespace desktop {

engine::Label* demoLabel(const std::string& text, float size, const engine::Color3B& colour, const engine::Vec2& at) {
    engine::Label* label = engine::Label::createWithTTF(text, fonts::kArial, size);
    label->setColor(colour);
    label->setPosition(at);
    Util::reScaleSprite(label);
    return label;
}

}  // namespace desktop
