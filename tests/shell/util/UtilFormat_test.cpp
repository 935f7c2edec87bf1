/*
 * Checks the byte, money, time and clock helpers of Util, mostly against tables of inputs and
 * expected results walked in one loop. The format tests stream the input value, so a failure names
 * its row. The clock has no fixed answer and is compared with readings taken around the call.
 */
#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <cstdint>

#include "util/Util.h"

namespace {

TEST(UtilBytes, ReadsBigEndian) {
    struct Case {
        std::array<unsigned char, 4> bytes;
        std::int32_t asInt;
        int asShort;  // of the first two bytes
    };
    // Bytes are read as two's complement, most significant first: FF FE 00 00 is 0xFFFE0000, or
    // -131072. The two-byte reading is not sign-extended, so FF FE gives 65534, not -2.
    const Case cases[] = {
        {{0x00, 0x00, 0x01, 0x02}, 258, 0},
        {{0xFF, 0xFF, 0xFF, 0xFE}, -2, 65535},
        {{0xFF, 0xFE, 0x00, 0x00}, -131072, 65534},
        {{0x7F, 0xFF, 0xFF, 0xFF}, INT32_MAX, 32767},
        {{0x80, 0x00, 0x00, 0x00}, INT32_MIN, 32768},
        {{0x12, 0x34, 0x56, 0x78}, 0x12345678, 0x1234},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Util::byteToInt(c.bytes.data()), c.asInt);
        EXPECT_EQ(Util::byteToShort(c.bytes.data()), c.asShort);
    }
}

TEST(UtilFormat, GroupsThousandsWithDots) {
    const std::pair<std::int64_t, const char*> cases[] = {
        {0, "0"},          {5, "5"},
        {999, "999"},      {1000, "1.000"},
        {100000, "100.000"}, {1234567, "1.234.567"},
        {-5, "0"},         {INT64_MIN, "0"},
        {INT64_MAX, "9.223.372.036.854.775.807"},
    };
    for (const auto& [value, text] : cases) EXPECT_EQ(Util::convertMoneyToString(value), text) << value;
}

TEST(UtilFormat, ShortFormChoosesTheUnitByDigits) {
    // From a magnitude of 1000 up, the number has two decimals and is padded to five characters
    // before its unit: 123456 is 123.456 thousand, so 123.46K, while 1500 gets a leading space.
    const std::pair<std::int64_t, const char*> cases[] = {
        {0, "0"},
        {999, "999"},
        {1000, " 1.00K"},
        {1500, " 1.50K"},
        {123456, "123.46K"},
        {1234567, " 1.23M"},
        {2500000000, " 2.50B"},
        {7000000000000, " 7.00T"},
        {-5, "-5"},           // negative amounts keep the unit of their magnitude
        {-1500, "-1.50K"},
        {-2000000, "-2.00M"},
    };
    for (const auto& [value, text] : cases) EXPECT_EQ(Util::convertMoneyToString2(value), text) << value;
}

TEST(UtilFormat, TimeAsMinutesAndSeconds) {
    // Minutes do not roll over into hours: 6000 / 60 gives 100.
    const std::pair<int, const char*> cases[] = {
        {0, "00:00"}, {59, "00:59"}, {75, "01:15"}, {3599, "59:59"}, {6000, "100:00"},
    };
    for (const auto& [seconds, text] : cases) EXPECT_EQ(Util::convertTime(seconds), text) << seconds;
}

TEST(UtilClock, MillisecondsFollowTheSystemClock) {
    const auto before = std::chrono::duration_cast<std::chrono::milliseconds>(
                            std::chrono::system_clock::now().time_since_epoch()).count();
    const std::int64_t now = Util::systemCurrentMilisecond();
    const auto after = std::chrono::duration_cast<std::chrono::milliseconds>(
                           std::chrono::system_clock::now().time_since_epoch()).count();
    // Equality must pass, because all three readings can fall within the same millisecond.
    EXPECT_GE(now, before);
    EXPECT_LE(now, after);
}

}  // namespace
