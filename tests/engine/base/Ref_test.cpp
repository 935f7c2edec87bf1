/*
 * Checks who keeps a reference-counted object alive: the autorelease pool, a container, a smart
 * pointer or several threads. Each test passes its own counter to Probe, whose destructor raises
 * it, so the moment of destruction can be seen.
 */
#include <gtest/gtest.h>

#include <thread>
#include <type_traits>
#include <vector>

#include "engine/base/AutoreleasePool.h"
#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"
#include "engine/base/RefVector.h"

namespace {

struct Probe : engine::Ref {
    explicit Probe(int* deaths) : deaths(deaths) {}
    ~Probe() override { ++*deaths; }
    int* deaths;
};

static_assert(!std::is_copy_constructible_v<engine::Ref>, "reference-counted objects are not copied");

TEST(Ref, AutoreleasedObjectDiesAtDrainUnlessRetained) {
    int deaths = 0;
    auto* kept = new Probe(&deaths);
    auto* dropped = new Probe(&deaths);
    kept->autorelease();
    dropped->autorelease();
    // The pool takes over the creator's reference, so this one makes two. The drain drops one and
    // leaves a count of 1.
    kept->retain();
    engine::AutoreleasePool::instance().drain();
    EXPECT_EQ(deaths, 1);
    EXPECT_EQ(kept->getReferenceCount(), 1);
    kept->release();
    EXPECT_EQ(deaths, 2);
}

TEST(Ref, RefVectorAndRefPtrOwnTheirElements) {
    int deaths = 0;
    {
        engine::RefVector<Probe> list;
        auto* probe = new Probe(&deaths);
        list.pushBack(probe);
        // The list holds its own reference, so giving up the creator's leaves 1.
        probe->release();
        EXPECT_EQ(probe->getReferenceCount(), 1);
        engine::RefPtr<Probe> ptr(probe);
        // The smart pointer now holds the last reference, so erasing destroys nothing until the
        // scope ends.
        EXPECT_TRUE(list.eraseObject(probe));
        EXPECT_FALSE(list.eraseObject(probe));
        EXPECT_EQ(deaths, 0);
    }
    EXPECT_EQ(deaths, 1);
}

TEST(Ref, CountsAreAtomicAcrossThreads) {
    int deaths = 0;
    auto* probe = new Probe(&deaths);
    std::vector<std::thread> workers;
    for (int t = 0; t < 4; ++t) {
        workers.emplace_back([probe] {
            for (int i = 0; i < 10000; ++i) {
                probe->retain();
                probe->release();
            }
        });
    }
    // The count is final only once every thread has finished its pairs.
    for (auto& w : workers) w.join();
    EXPECT_EQ(probe->getReferenceCount(), 1);
    probe->release();
    EXPECT_EQ(deaths, 1);
}

}  // namespace
