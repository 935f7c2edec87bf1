#pragma once
#include <string>

#include "engine/math/Color.h"
#include "engine/math/Vec2.h"

namespace engine {
class Label;
}

// A TrueType text label with no fixed dimensions, aligned left and top, in `colour`, at `position`
// (its centre). Autoreleased. A font that cannot be opened gives an empty label (logged).
engine::Label* createLabel(const std::string& text, const std::string& fontFile, float fontSize,
                           const engine::Vec2& position, const engine::Color3B& colour);
