/*
 * Creates a label and then applies its colour and position, which the creating call does not take.
 */
#include "ui/LabelFactory.h"

#include "engine/scene/Label.h"

engine::Label* createLabel(const std::string& text, const std::string& fontFile, float fontSize,
                           const engine::Vec2& position, const engine::Color3B& colour) {
    // The empty size sets no width, so long text is not wrapped.
    engine::Label* label = engine::Label::createWithTTF(text, fontFile, fontSize, engine::Size(),
                                                        engine::TextHAlignment::Left, engine::TextVAlignment::Top);
    label->setColor(colour);
    label->setPosition(position);
    return label;
}
