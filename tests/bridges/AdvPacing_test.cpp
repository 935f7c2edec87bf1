/*
 * Checks the rules that limit ads: stored dates, step lists, the gift interval and the daily
 * allowance. The first tests are tables of inputs; the fixture tests use a settings store of their
 * own and a clock that starts at noon on 5 March 2019 and moves only when a test changes
 * scope.now. Tests that need a certain allowance write it to the settings first and then call
 * checkShowGift(), which brings it into the state.
 */
#include <gtest/gtest.h>

#include <climits>

#include "ads/AdvDate.h"
#include "ads/AdvHelper.h"
#include "tests/bridges/AdsRecorder.h"
#include "tests/bridges/BridgeTest.h"

namespace bridgetest {
namespace {

// Pure logic of the ad pacing; the Java side is absent, so every Java call is only logged.

struct StoredDateCase {
    const char* text;
    // Months count from 0 and years from 1900, so {5, 2, 119} is 5 March 2019.
    AdvDate date;
};

TEST(AdvDate, ReadsOnlyTenCharacterTexts) {
    // A text of the wrong length gives all zeros, and so does one of ten characters without
    // digits.
    const StoredDateCase cases[] = {{"05,02,0119", {5, 2, 119}}, {"31,11,0124", {31, 11, 124}}, {"00,00,0000", {0, 0, 0}},
                                    {"5,2,119", {0, 0, 0}},      {"05,02,01190", {0, 0, 0}},    {"", {0, 0, 0}},
                                    {"ab,cd,efgh", {0, 0, 0}}};
    for (const auto& c : cases) {
        const AdvDate date = AdvDate::fromStored(c.text);
        EXPECT_EQ(date.day, c.date.day) << c.text;
        EXPECT_EQ(date.month, c.date.month) << c.text;
        EXPECT_EQ(date.year, c.date.year) << c.text;
    }
    EXPECT_EQ((AdvDate{5, 2, 119}).toStored(), "05,02,0119");
}

TEST(AdvDate, ComparesYearThenMonthThenDay) {
    struct Case {
        AdvDate a, b;
        bool earlier;
    };
    // The first pair is 31 December 2018 against 1 January 2019: the year decides although day and
    // month are larger. Equal dates are not earlier, and the all-zero date comes before 1 January
    // 1970.
    const Case cases[] = {{{31, 11, 118}, {1, 0, 119}, true}, {{1, 3, 119}, {30, 2, 119}, false}, {{4, 2, 119}, {5, 2, 119}, true},
                          {{5, 2, 119}, {5, 2, 119}, false},  {{0, 0, 0}, {1, 0, 70}, true},     {{6, 2, 119}, {5, 2, 119}, false}};
    for (const auto& c : cases) {
        EXPECT_EQ(c.a.isEarlierThan(c.b), c.earlier) << c.a.toStored() << " vs " << c.b.toStored();
    }
    EXPECT_EQ(AdvDate::localAt(localNoonMillis(2019, 2, 5)).toStored(), "05,02,0119");
}

TEST(AdvSteps, ParsesEachPieceFromItsLeadingDigits) {
    struct Case {
        const char* text;
        std::vector<int> steps;
    };
    // An empty or non-numeric piece between commas counts as 0, but a trailing comma adds nothing.
    // Text after the digits is ignored, and a number too large stops at INT_MAX.
    const Case cases[] = {{"2,0,1,3", {2, 0, 1, 3}}, {"", {}},      {"7", {7}},          {"1,", {1}},
                          {"0,,x,12a", {0, 0, 0, 12}}, {"99999999999", {INT_MAX}}, {"-1,4", {-1, 4}}};
    for (const auto& c : cases) EXPECT_EQ(AdvHelper::parseSteps(c.text), c.steps) << c.text;
}

class AdvPacing : public testing::Test {
protected:
    SettingsScope scope;
};

TEST_F(AdvPacing, EmptyStepTextKeepsTheListButIsStoredWhenSaved) {
    AdvHelper::setStepShowFull("4,5", false);
    AdvHelper::setStepShowFull("", true);
    EXPECT_EQ(AdvHelper::state().fullSteps, (std::vector<int>{4, 5}));
    EXPECT_TRUE(scope.settings().hasKey("idxShowFull"));
    // The default "unset" tells a stored empty text from a missing key.
    EXPECT_EQ(scope.settings().getStringForKey("idxShowFull", "unset"), "");
    AdvHelper::setStepShowFull("6", false);
    EXPECT_EQ(scope.settings().getStringForKey("idxShowFull", "unset"), "") << "not saved when not asked";
}

TEST_F(AdvPacing, GiftIntervalCountsFromTheLastLetThroughRequest) {
    AdvHelper::checkShowGift();
    // The first request passes and starts the 15 s interval. Refused requests do not restart it:
    // 10 s later 5 are left, not 15.
    EXPECT_EQ(AdvHelper::nextShowGift(), 0);
    EXPECT_EQ(AdvHelper::nextShowGift(), 15);
    scope.now += 10000;
    EXPECT_EQ(AdvHelper::nextShowGift(), 5);
    scope.now += 4500;
    EXPECT_EQ(AdvHelper::nextShowGift(), 1) << "0.5 s rounds down to 0, which is raised to 1";
    scope.now += 500;
    // Exactly 15 s after the first request the next one passes, and the interval starts again from
    // here.
    EXPECT_EQ(AdvHelper::nextShowGift(), 0);
    scope.now -= 3'600'000;  // the device clock set back an hour
    // The last passed request now lies an hour ahead, so the wait is 3600 + 15 seconds.
    EXPECT_EQ(AdvHelper::nextShowGift(), 3615);
}

TEST_F(AdvPacing, ZeroLeftStillLetsOneGiftThroughANegativeCountRefuses) {
    // The stored date is the test clock's today, so checkShowGift() keeps the stored 0 instead of
    // renewing it to 20.
    scope.settings().setStringForKey("sadsshow", "05,02,0119");
    scope.settings().setIntegerForKey("countAdsShowwithdate", 0);
    AdvHelper::checkShowGift();
    ASSERT_EQ(AdvHelper::state()._countShowAds, 0);
    AdsRecorder recorder;
    EXPECT_EQ(AdvHelper::showGift(&recorder), 0);
    // The result is delivered by hand because no Java side answers here; status 5 takes the count
    // from 0 to -1.
    AdvHelper::onShowGift(5, 2);
    EXPECT_EQ(AdvHelper::state()._countShowAds, -1);
    EXPECT_EQ(scope.settings().getIntegerForKey("countAdsShowwithdate", 0), -1);
    // A minute is well past the interval, so the refusal below can only come from the count.
    scope.now += 60000;
    EXPECT_EQ(AdvHelper::showGift(&recorder), -1);
    EXPECT_EQ(recorder.gift, (std::vector<AdsRecorder::Result>{{5, 2}}));
}

TEST_F(AdvPacing, DailyAllowanceIsRenewedOnlyOnALaterDay) {
    AdvHelper::checkShowGift();  // first start ever
    EXPECT_EQ(AdvHelper::state()._countShowAds, 20);
    EXPECT_EQ(scope.settings().getStringForKey("sadsshow", ""), "05,02,0119");
    EXPECT_EQ(scope.settings().getIntegerForKey("countAdsShowwithdate", 0), 20);

    // 7 differs from the full 20, so a wrong renewal would show.
    scope.settings().setIntegerForKey("countAdsShowwithdate", 7);
    AdvHelper::checkShowGift();  // same day
    EXPECT_EQ(AdvHelper::state()._countShowAds, 7);

    scope.now = localNoonMillis(2019, 2, 4);  // clock set back a day
    AdvHelper::checkShowGift();
    // The stored date is now later than today, which does not count as a new day, so setting the
    // clock back earns no new gifts.
    EXPECT_EQ(AdvHelper::state()._countShowAds, 7);

    scope.now = localNoonMillis(2020, 0, 1);
    AdvHelper::checkShowGift();
    EXPECT_EQ(AdvHelper::state()._countShowAds, 20);
    EXPECT_EQ(scope.settings().getStringForKey("sadsshow", ""), "01,00,0120");
}

TEST_F(AdvPacing, NewLimitsLowerTodaysCountAtOnceButNeverRaiseIt) {
    scope.settings().setStringForKey("sadsshow", "05,02,0119");
    scope.settings().setIntegerForKey("countAdsShowwithdate", 12);
    AdvHelper::checkShowGift();
    AdvHelper::setInfoSHowGift(30, 20000);
    // A limit of 30 leaves today's 12 as it is; the limit of 5 below cuts it to 5.
    EXPECT_EQ(AdvHelper::state()._countShowAds, 12);
    AdvHelper::setInfoSHowGift(5, 1000);
    EXPECT_EQ(AdvHelper::state()._countShowAds, 5);
    EXPECT_EQ(scope.settings().getIntegerForKey("countAdsShowwithdate", 0), 12) << "lowered in memory only";
    EXPECT_EQ(scope.settings().getIntegerForKey("totalAdsShowwithdate", 0), 5);
    EXPECT_EQ(scope.settings().getIntegerForKey("deltatimeshowgift", 0), 1000);
    EXPECT_EQ(AdvHelper::state()._deltashowAds, 1000);
}

TEST_F(AdvPacing, DailyGiftIsNotOfferedWhenTheClockWasSetBack) {
    // The stored date is a day ahead of the clock, so no gift is due until the clock passes it, as
    // it does on the 7th.
    scope.settings().setStringForKey("datedailygift", "06,02,0119");
    EXPECT_FALSE(AdvHelper::checkDailyGifr());
    EXPECT_FALSE(AdvHelper::showDailyGift());
    scope.now = localNoonMillis(2019, 2, 7);
    EXPECT_TRUE(AdvHelper::checkDailyGifr());
}

TEST_F(AdvPacing, WithoutTheJavaSideAnAttemptStillEndsAtTheDelegate) {
    // Every "showAdFull" lookup fails, so no answer ever comes; a fully skipped list ends at once.
    AdvHelper::setStepShowFull("2,2", false);
    AdsRecorder recorder;
    AdvHelper::showFullWithOutof(&recorder, 2, -1);
    // Both entries are skipped, so the delegate gets status 0 with the last entry's network at
    // once.
    EXPECT_EQ(recorder.full, (std::vector<AdsRecorder::Result>{{0, 2}}));
}

TEST_F(AdvPacing, LongSkippedListEndsWithoutDeepRecursion) {
    // This makes 200001 entries, all of them skipped. One nested call per entry could exhaust the
    // stack.
    std::string steps = "9";
    for (int i = 0; i < 200000; ++i) steps += ",9";
    AdvHelper::setStepShowFull(steps, false);
    AdsRecorder recorder;
    AdvHelper::showFullWithOutof(&recorder, 9, -1);
    EXPECT_EQ(recorder.full, (std::vector<AdsRecorder::Result>{{0, 9}}));
    // The first entry is not counted as a further try, hence one less than the list length.
    EXPECT_EQ(AdvHelper::state().fullTries, 200000u);
}

}  // namespace
}  // namespace bridgetest
