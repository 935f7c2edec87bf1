#pragma once
#include <array>
#include <cstdint>

#include "engine/base/Ref.h"

// A reference-counted record of plain bytes, zeroed when made, for a task to pass what it likes.
class ObjData : public engine::Ref {
public:
    static constexpr std::size_t kSize = 324;

    // Autoreleased.
    static ObjData* create();

    std::array<std::uint8_t, kSize>& bytes() { return _bytes; }
    const std::array<std::uint8_t, kSize>& bytes() const { return _bytes; }

private:
    ObjData() = default;
    std::array<std::uint8_t, kSize> _bytes{};
};
