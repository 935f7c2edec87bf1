#pragma once
#include <cstddef>
#include <string>

namespace engine {

// The temporaries of whole-file writes: "<target>.tmp.<pid>.<n>", written and then renamed over
// the target. A process killed mid-write leaves its temporary behind.
namespace TemporaryFiles {

// Unique per process and call, so that threads writing the same target never share a temporary.
std::string nameBeside(const std::string& path);

// Removes the temporaries under `directory` (and its sub-folders) whose writing process is gone.
// Only names of this exact form are touched, and never one whose process still runs: another
// instance may be writing it. Returns how many were removed; logs when there were any.
std::size_t removeStale(const std::string& directory);

}  // namespace TemporaryFiles
}  // namespace engine
