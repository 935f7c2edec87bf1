#pragma once
#include "engine/actions/ActionInterval.h"
#include "engine/math/Color.h"

namespace engine {

// Changes the target's colour to `color` from the colour it has when it begins.
class TintTo : public ActionInterval {
public:
    static TintTo* create(float duration, const Color3B& color);
    TintTo* clone() const override;

protected:
    TintTo(float duration, const Color3B& color) : ActionInterval(duration), _to(color) {}

    void begin() override;
    void update(float progress) override;

private:
    Color3B _from;
    Color3B _to;
};

}  // namespace engine
