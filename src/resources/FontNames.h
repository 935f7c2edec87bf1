#pragma once
#include <array>

// Every TrueType font the game draws with, by its asset path. The game, the asset baker and the
// tests read this one list.
namespace fonts {

// Labels and scores: a heavy sans.
inline constexpr const char* kBanque = "fonts/UTM BanqueB.ttf";
// The pause title: a bold italic.
inline constexpr const char* kDimboItalic = "fonts/Dimbo_Italic.ttf";
// Panel and dialog texts.
inline constexpr const char* kArial = "fonts/arial.ttf";

inline constexpr std::array kAll{kBanque, kDimboItalic, kArial};

}  // namespace fonts
