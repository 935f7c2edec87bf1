#include "gameplay/RunRecord.h"

namespace {
// A plain value with no destructor work, so it stays readable during static destruction too.
RunRecord gLast;
}  // namespace

const RunRecord& RunRecord::last() { return gLast; }

void RunRecord::finish(int level, int score, int health) {
    gLast._level = level;
    gLast._score = score;
    gLast._health = health;
    ++gLast._runs;
}
