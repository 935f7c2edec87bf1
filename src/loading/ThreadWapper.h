#pragma once

// Starts detached threads.
class ThreadWapper {
public:
    using Entry = void* (*)(void* object);

    // Runs entry(object) on a new thread that nobody waits for; 0.
    static int create(void* object, Entry entry);
};
