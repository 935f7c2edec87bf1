#include <gtest/gtest.h>

#include <vector>

#include "engine/physics/ContactPairSet.h"

using namespace engine;

namespace {

ContactKey keyOf(std::uint64_t a, std::uint64_t b, std::uint64_t disablesA = 0) {
    return {a, b, a + 1000, b + 1000, disablesA, 0};
}

// Marks `keys` as one step and returns which of them had already touched.
std::vector<bool> step(ContactPairSet& set, const std::vector<ContactKey>& keys) {
    set.nextStep();
    std::vector<bool> lasting;
    for (const ContactKey& key : keys) lasting.push_back(set.touch(key));
    return lasting;
}

TEST(ContactPairSetTest, TellsLastingPairsFromNewOnes) {
    ContactPairSet set;
    const ContactKey a = keyOf(1, 2), b = keyOf(1, 3), c = keyOf(2, 3);
    EXPECT_EQ(step(set, {a, b}), (std::vector<bool>{false, false}));
    // In another order, with one more.
    EXPECT_EQ(step(set, {c, b, a}), (std::vector<bool>{false, true, true}));
    // A pair missing for one step begins again.
    EXPECT_EQ(step(set, {a}), (std::vector<bool>{true}));
    EXPECT_EQ(step(set, {a, b, c}), (std::vector<bool>{true, false, false}));
    // Another disable count is another pair.
    EXPECT_EQ(step(set, {keyOf(1, 2, 1), b}), (std::vector<bool>{false, true}));
}

TEST(ContactPairSetTest, AForgottenPairIsNewAtTheNextStep) {
    ContactPairSet set;
    const ContactKey a = keyOf(1, 2), b = keyOf(3, 4);
    step(set, {a, b});
    set.forget(a);
    set.forget(keyOf(8, 9));  // never marked: nothing happens
    EXPECT_EQ(step(set, {a, b}), (std::vector<bool>{false, true}));
    EXPECT_EQ(step(set, {a, b}), (std::vector<bool>{true, true}));
}

TEST(ContactPairSetTest, ManyPairsSurviveGrowthAndManySteps) {
    ContactPairSet set;
    std::vector<ContactKey> keys;
    for (std::uint64_t i = 0; i < 3000; ++i) keys.push_back(keyOf(i, i + 1));
    step(set, keys);
    for (int round = 0; round < 300; ++round) {
        // The pairs drop out one by one, the rest keep touching, in reverse order every other step.
        const std::vector<ContactKey> kept(keys.begin() + round, keys.end());
        std::vector<ContactKey> marked = kept;
        if (round % 2) std::reverse(marked.begin(), marked.end());
        const std::vector<bool> lasting = step(set, marked);
        ASSERT_EQ(std::count(lasting.begin(), lasting.end(), true), static_cast<long>(kept.size())) << round;
    }
}

}  // namespace
