#pragma once
#include <cstddef>

// One row of a resource table: the id the game names an asset by, and the asset's path.
struct ResourcePath {
    int id;
    const char* path;
};

// A table is read by id as an index, so its rows must stand in id order from 0.
template <typename Table>
constexpr bool inIdOrder(const Table& table) {
    for (std::size_t i = 0; i < table.size(); ++i) {
        if (table[i].id != static_cast<int>(i)) return false;
    }
    return true;
}
