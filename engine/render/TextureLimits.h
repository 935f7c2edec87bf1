#pragma once

namespace engine {

// The longest side, in pixels, of a texture the renderer takes. Pictures made to measure (text)
// stay within it. The default is what graphics drivers commonly take; a backend that knows its
// driver's own figure sets it. Safe from any thread.
namespace TextureLimits {

inline constexpr int kDefaultMaxSide = 8192;

int maxSide();
// Values of 0 or less leave the limit as it is (drivers that report none).
void setMaxSide(int pixels);

}  // namespace TextureLimits
}  // namespace engine
