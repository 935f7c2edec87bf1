#include "engine/platform/PersistWritable.h"

namespace engine {

// A file on a native disk is kept once written and synced.
void persistWritableDirectory() {}

}  // namespace engine
