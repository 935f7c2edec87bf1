#pragma once

namespace engine {

class Texture2D;

// The engine's built-in particle picture: a 32 x 32 white dot whose alpha falls off smoothly from
// the centre, drawn procedurally on first use and kept for the life of the process.
Texture2D* getDefaultParticleTexture();

}  // namespace engine
