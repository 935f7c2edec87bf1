/*
 * Runs short sequences of inserts and erases on a PointerSet and then compares the membership of
 * four addresses with the expected table.
 */
#include "engine/base/PointerSet.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

using engine::PointerSet;

namespace {

struct Step {
    bool insert;  // else erase
    int slot;
};

struct Case {
    const char* name;
    std::vector<Step> steps;
    std::array<bool, 4> expected;  // membership of each slot afterwards
};

class PointerSetTest : public ::testing::TestWithParam<Case> {};

}  // namespace

TEST_P(PointerSetTest, HoldsWhatWasInsertedAndNotErased) {
    // Only the addresses are used. Elements of one array have ascending addresses, so the order of
    // slots in a case is also an order of addresses.
    int slots[4] = {};
    PointerSet set;
    for (const Step& step : GetParam().steps) {
        if (step.insert) {
            set.insert(&slots[step.slot]);
        } else {
            set.erase(&slots[step.slot]);
        }
    }
    for (int slot = 0; slot < 4; ++slot) EXPECT_EQ(set.contains(&slots[slot]), GetParam().expected[slot]) << slot;
}

// The set keeps no count: a pointer inserted twice is gone after one erase. Erasing an absent
// pointer leaves the others in place.
INSTANTIATE_TEST_SUITE_P(
    Sequences, PointerSetTest,
    ::testing::Values(Case{"empty", {}, {false, false, false, false}},
                      Case{"inserted out of order", {{true, 3}, {true, 0}, {true, 2}}, {true, false, true, true}},
                      Case{"inserted twice, erased once", {{true, 1}, {true, 1}, {false, 1}}, {false, false, false, false}},
                      Case{"erasing an absent one", {{true, 2}, {false, 0}, {false, 3}}, {false, false, true, false}},
                      Case{"erased then inserted again", {{true, 0}, {true, 1}, {false, 0}, {true, 0}}, {true, true, false, false}}),
    [](const ::testing::TestParamInfo<Case>& info) {
        // GoogleTest takes only letters, digits and underscores in a parameter name, so "inserted
        // twice, erased once" becomes "inserted_twice__erased_once".
        std::string name = info.param.name;
        for (char& c : name) {
            if (c == ' ' || c == ',') c = '_';
        }
        return name;
    });
