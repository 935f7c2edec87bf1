#pragma once

namespace engine {

// Tells the platform that a write into the writable directory is complete, so that it keeps it: a
// browser copies the directory into IndexedDB (the page coalesces these calls into one sync at a
// time); a native file system already holds it. Any thread; never waits.
void persistWritableDirectory();

}  // namespace engine
