#pragma once
#include <vector>

namespace assetbake {

// Mono note renderings for the music; each ends in silence (release included).
std::vector<float> kickDrum(double weight);
std::vector<float> snareDrum(unsigned seed);
std::vector<float> hiHat(double seconds, unsigned seed);
std::vector<float> bassNote(double midi, double gate);
std::vector<float> pluckNote(double midi, double gate, double brightness);
std::vector<float> padNote(double midi, double gate, double detuneCents);
std::vector<float> leadNote(double midi, double gate);
std::vector<float> bellNote(double midi, double gate);
std::vector<float> subNote(double midi, double gate);

}  // namespace assetbake
