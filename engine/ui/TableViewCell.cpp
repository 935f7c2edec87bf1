/*
 * Allocates a cell without throwing and hands it to handOut with init.
 */
#include "engine/ui/TableViewCell.h"

#include <new>

#include "engine/base/HandOut.h"

namespace engine {

TableViewCell* TableViewCell::create() { return handOut(new (std::nothrow) TableViewCell(), &TableViewCell::init); }

}  // namespace engine
