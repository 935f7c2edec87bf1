#pragma once
#include <functional>
#include <string>

#include "desktop/CommandLine.h"

namespace desktop {

// Sets up the engine from the options (seed, writable directory, assets), runs the hosted app
// through the engine's host with the pilot, the input recorder or the replay, saves screenshots and
// writes the report, then calls `finished` once with the exit code: 0 on success, 1 when the run could
// not start or a screenshot, the recording or the report failed, 2 when the --replay file is
// unreadable or not a recording. On the desktop that happens before runHost returns; a browser's
// window run returns at once and finishes from its frame loop. A window advances by fixed frame
// steps when the run is meant to repeat (--seed, --record, --replay).
// `invokedAs` is argv[0], used to find the executable when /proc cannot tell.
using RunFinished = std::function<void(int exitCode)>;
void runHost(const HostOptions& options, const std::string& invokedAs, RunFinished finished);

}  // namespace desktop
