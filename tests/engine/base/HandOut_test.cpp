/*
 * Checks engine::handOut, which takes a freshly made object and an optional initialiser and gives
 * back either an autoreleased object or null. Probe adds to a counter in the test when it is
 * destroyed, so a test can tell whether the object died at once, after a refused initialisation,
 * or only when the pool was drained.
 */
#include <gtest/gtest.h>

#include <new>

#include "engine/base/AutoreleasePool.h"
#include "engine/base/HandOut.h"
#include "engine/base/Ref.h"

namespace {

struct Probe : engine::Ref {
    explicit Probe(int* deaths) : deaths(deaths) {}
    ~Probe() override { ++*deaths; }
    bool initWith(bool succeed, int value) {
        seen = value;
        return succeed;
    }
    // Points at a local of the test, so the probe must be destroyed before the test returns.
    int* deaths;
    int seen = 0;
};

TEST(HandOut, AnInitialiserThatSucceedsGivesAnAutoreleasedObject) {
    int deaths = 0;
    Probe* probe = engine::handOut(new (std::nothrow) Probe(&deaths), &Probe::initWith, true, 7);
    ASSERT_NE(probe, nullptr);
    EXPECT_EQ(probe->seen, 7);
    // This single reference is the one the drain below gives up, which is why the destructor runs
    // there.
    EXPECT_EQ(probe->getReferenceCount(), 1);
    EXPECT_TRUE(engine::AutoreleasePool::instance().contains(probe));
    engine::AutoreleasePool::instance().drain();
    EXPECT_EQ(deaths, 1);
}

TEST(HandOut, AnInitialiserThatFailsDestroysTheObjectAndGivesNull) {
    int deaths = 0;
    EXPECT_EQ(engine::handOut(new (std::nothrow) Probe(&deaths), &Probe::initWith, false, 7), nullptr);
    EXPECT_EQ(deaths, 1);
    EXPECT_EQ(engine::AutoreleasePool::instance().size(), 0u);
}

TEST(HandOut, AnInitialiserReturningNothingCannotFail) {
    int deaths = 0;
    Probe* probe = engine::handOut(new (std::nothrow) Probe(&deaths), [](Probe& made) { made.seen = 3; });
    ASSERT_NE(probe, nullptr);
    EXPECT_EQ(probe->seen, 3);
    EXPECT_TRUE(engine::AutoreleasePool::instance().contains(probe));
    EXPECT_EQ(deaths, 0);
    engine::AutoreleasePool::instance().drain();
    EXPECT_EQ(deaths, 1);
}

TEST(HandOut, NothingMadeGivesNullWithoutInitialising) {
    bool initialised = false;
    // The initialiser takes a reference, so it must not be reached when there is no object.
    EXPECT_EQ(engine::handOut(static_cast<Probe*>(nullptr), [&](Probe&) { initialised = true; }), nullptr);
    EXPECT_EQ(engine::handOut(static_cast<Probe*>(nullptr)), nullptr);
    EXPECT_FALSE(initialised);
}

}  // namespace
