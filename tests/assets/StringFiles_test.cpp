// The two text tables: 28 texts each, each file with its own key, ids 9 and 10 the quit buttons.
#include <gtest/gtest.h>

#include "assets/AssetReaders.h"

using namespace assettest;

namespace {

// Checks the structure of lead and continuation bytes, not whether each code point is allowed. An
// empty string passes, so the caller tests for that separately.
bool validUtf8(const std::string& s) {
    for (size_t i = 0; i < s.size();) {
        const auto c = static_cast<unsigned char>(s[i]);
        // The high bits of the lead byte tell how many bytes follow, and 9 marks a byte that
        // cannot start a character. In "ở" the lead byte is 0xE1: shifted right by 4 it is 14, so
        // two bytes follow.
        const size_t extra = c < 0x80 ? 0 : (c >> 5) == 6 ? 1 : (c >> 4) == 14 ? 2 : (c >> 3) == 30 ? 3 : 9;
        // Also rejects a character cut off by the end of the string, before the loop below would
        // read past it.
        if (extra == 9 || i + extra >= s.size()) {
            return false;
        }
        for (size_t k = 1; k <= extra; ++k) {
            if ((static_cast<unsigned char>(s[i + k]) >> 6) != 2) {
                return false;
            }
        }
        i += extra + 1;
    }
    return true;
}

}  // namespace

TEST(StringFiles, EachHoldsTwentyEightReadableTexts) {
    for (const char* name : {"datar/dats126723.dat", "datar/datsvn126723.dat"}) {
        SCOPED_TRACE(name);
        const std::vector<std::string> texts = readStringFile(readBytes(assetsDir() / name));
        ASSERT_EQ(texts.size(), 28u);
        for (const std::string& text : texts) {
            EXPECT_FALSE(text.empty());
            EXPECT_TRUE(validUtf8(text)) << text;
        }
    }
}

TEST(StringFiles, QuitConfirmationButtonsAreYesAndNo) {
    const std::vector<std::string> english = readStringFile(readBytes(assetsDir() / "datar/dats126723.dat"));
    const std::vector<std::string> vietnamese = readStringFile(readBytes(assetsDir() / "datar/datsvn126723.dat"));
    // Fixed ids are read below, so both tables must be complete first.
    ASSERT_EQ(english.size(), 28u);
    ASSERT_EQ(vietnamese.size(), 28u);
    EXPECT_EQ(english[9], "Yes");
    EXPECT_EQ(english[10], "No");
    EXPECT_EQ(vietnamese[9], "Có");
    EXPECT_EQ(vietnamese[10], "Không");
    for (size_t i = 0; i < 28; ++i) {
        // Any id with the same text in both languages fails, even a name or a word the languages
        // share.
        EXPECT_NE(english[i], vietnamese[i]) << "id " << i << " is not translated";
    }
}

TEST(StringFiles, KeysDifferAndNoTextIsStoredInClear) {
    const Bytes english = readBytes(assetsDir() / "datar/dats126723.dat");
    const Bytes vietnamese = readBytes(assetsDir() / "datar/datsvn126723.dat");
    ASSERT_GT(english.size(), 5u);
    ASSERT_GT(vietnamese.size(), 5u);
    // The byte at offset 4 holds the file's key.
    EXPECT_NE(english[4], vietnamese[4]);
    EXPECT_NE(english[4], 0);
    const std::string raw(english.begin(), english.end());
    EXPECT_EQ(raw.find("Yes"), std::string::npos);
}
