#pragma once
#include "engine/actions/ActionInstant.h"
#include "engine/math/Vec2.h"

namespace engine {

// Puts the target at `position` at once.
class Place : public ActionInstant {
public:
    static Place* create(const Vec2& position);
    Place* clone() const override;

protected:
    explicit Place(const Vec2& position) : _position(position) {}

    void execute() override;

private:
    Vec2 _position;
};

}  // namespace engine
