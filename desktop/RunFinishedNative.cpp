#include "desktop/RunFinished.h"

namespace desktop {

// The process's exit code is main()'s return value; nobody else waits for the run.
void announceRunFinished(int) {}

bool keepsWindowAfterRun() { return false; }

}  // namespace desktop
