/*
 * Blocks the calling thread for at least the given time; 1000 is one millisecond.
 */
#include "loading/msleep.h"

#include <chrono>
#include <thread>

void msleep(unsigned int microseconds) { std::this_thread::sleep_for(std::chrono::microseconds(microseconds)); }
