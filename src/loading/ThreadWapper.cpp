/*
 * Runs entry on a detached thread: object must stay valid until entry is done with it, and entry's
 * result is dropped.
 */
#include "loading/ThreadWapper.h"

#include <thread>

int ThreadWapper::create(void* object, Entry entry) {
    std::thread([object, entry] { entry(object); }).detach();
    return 0;
}
