#pragma once
#include "engine/actions/FadeTo.h"

namespace engine {

// Fades the target to full transparency (0).
class FadeOut : public FadeTo {
public:
    static FadeOut* create(float duration);
    FadeOut* clone() const override;

protected:
    explicit FadeOut(float duration) : FadeTo(duration, 0) {}
};

}  // namespace engine
