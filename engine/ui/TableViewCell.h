#pragma once
#include <cstddef>

#include "engine/scene/Node.h"

namespace engine {

// One cell of a table view: a node the data source fills and the table positions (anchor (0, 0)
// at the cell's offset). A cell that scrolls out of sight is kept for dequeueCell().
class TableViewCell : public Node {
public:
    static constexpr std::ptrdiff_t kInvalidIndex = -1;

    static TableViewCell* create();

    std::ptrdiff_t getIdx() const { return _idx; }
    void setIdx(std::ptrdiff_t index) { _idx = index; }
    // The table took the cell out of sight.
    void reset() { _idx = kInvalidIndex; }

protected:
    TableViewCell() = default;

private:
    std::ptrdiff_t _idx = kInvalidIndex;
};

}  // namespace engine
