#pragma once
#include <string>

#include "engine/math/Color.h"
#include "engine/math/Geometry.h"

namespace engine {
class Label;
}

namespace desktop {

// A line of text on the desktop's demonstration screens: the gallery's font, in `colour`, centred
// at `at` in design space and scaled with the frame like the game's own labels.
engine::Label* demoLabel(const std::string& text, float size, const engine::Color3B& colour, const engine::Vec2& at);

}  // namespace desktop
