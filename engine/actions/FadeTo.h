#pragma once
#include <cstdint>

#include "engine/actions/ActionInterval.h"

namespace engine {

// Changes the target's opacity to `opacity` from the opacity it has when it begins.
class FadeTo : public ActionInterval {
public:
    static FadeTo* create(float duration, std::uint8_t opacity);
    FadeTo* clone() const override;

protected:
    FadeTo(float duration, std::uint8_t opacity) : ActionInterval(duration), _toOpacity(opacity) {}

    void begin() override;
    void update(float progress) override;

    std::uint8_t _toOpacity;

private:
    std::uint8_t _fromOpacity = 255;
};

}  // namespace engine
