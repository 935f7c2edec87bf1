/*
 * Feeds hand-made byte buffers to the string file and pack index readers and checks both what they
 * return and what they log. Whole input must come back decoded and in order. With damaged input
 * the records before the damage are kept, and the log names the file, the record number and its
 * byte position. The expected positions follow from the layouts that the fixture builders write,
 * so a change to a layout changes them too.
 */
#include <gtest/gtest.h>

#include "resources/PackIndexReader.h"
#include "resources/StringFileReader.h"
#include "tests/support/LogCapture.h"
#include "ResFixtures.h"

namespace {

using namespace resfixtures;

TEST(StringFileReader, DecodesRecordsInOrderAndWrapsKeys) {
    struct Case {
        const char* name;
        Bytes data;
        std::vector<std::string> expected;
    };
    // Four header bytes, the key 200, the length 2, then two text bytes. The header here is zeros
    // rather than GWSF, and the record is still read.
    Bytes wrapping = {0, 0, 0, 0, 200, 0, 2, 100, 255};  // 100 + 200 = 44 (','), 255 + 200 = 199
    const Case cases[] = {
        {"empty", {}, {}},
        {"header only, 5 bytes", {1, 2, 3, 4, 9}, {}},
        {"two texts", stringFile(7, {"Play", "Thoát"}), {"Play", "Thoát"}},
        {"zero-length record", stringFile(3, {"", "b"}), {"", "b"}},
        {"wrapping key", wrapping, {std::string{',', static_cast<char>(199)}}},
    };
    for (const Case& c : cases) EXPECT_EQ(StringFileReader::read(c.data, 28, "fixture"), c.expected) << c.name;
}

TEST(StringFileReader, KeepsAtMostTheTableSize) {
    std::vector<std::string> texts;
    // Two texts more than the limit of 28, so t28 and t29 are dropped and t27 is the last one
    // kept.
    for (int i = 0; i < 30; ++i) texts.push_back("t" + std::to_string(i));
    const auto strings = StringFileReader::read(stringFile(1, texts), 28, "fixture");
    ASSERT_EQ(strings.size(), 28u);
    EXPECT_EQ(strings.back(), "t27");
}

TEST(StringFileReader, DamagedFilesKeepWhatCameBeforeAndSayWhy) {
    struct Case {
        const char* name;
        Bytes data;
        std::vector<std::string> expected;
        const char* logged;
    };
    // The header takes 5 bytes and the record of "ok" 2 + 2, so record 1 starts at 9. Cutting 2
    // bytes leaves 4 of the 6 in "longer".
    Bytes cutText = stringFile(5, {"ok", "longer"});
    cutText.resize(cutText.size() - 2);
    Bytes cutLength = stringFile(5, {"ok"});
    // One byte is only half of the two-byte length field.
    cutLength.push_back(0);
    const Case cases[] = {
        {"shorter than 5 bytes", {0, 0, 0, 0}, {}, "shorter than 5 bytes"},
        {"text runs past the end", cutText, {"ok"}, "record 1 at 9 needs 6 bytes, 4 left"},
        {"length field cut", cutLength, {"ok"}, "record 1 at 9 has a cut length field"},
        {"huge length", {0, 0, 0, 0, 0, 0xFF, 0xFF, 'a'}, {}, "needs 65535 bytes, 1 left"},
    };
    for (const Case& c : cases) {
        testsupport::LogCapture log;
        EXPECT_EQ(StringFileReader::read(c.data, 28, "datar/x.dat"), c.expected) << c.name;
        EXPECT_TRUE(log.contains(c.logged)) << c.name;
        EXPECT_TRUE(log.contains("datar/x.dat")) << c.name;
    }
}

TEST(PackIndexReader, ReadsEveryFieldAndRestoresTextsWithTheKey) {
    // Each record has its own key. The odd values, such as type 7, offset -1 and the largest
    // 32-bit offset, come back just as stored.
    const Bytes data = concat({
        indexRecord({.key = 0, .type = 1, .name = "a.png", .file = "datar/p1.dat", .offset = 16, .size = 300}),
        indexRecord({.key = 250, .type = 2, .name = "bg.jpg", .file = "datar/p2.dat", .offset = -1, .size = 0}),
        indexRecord({.key = 9, .type = 7, .name = "", .file = "", .offset = 0x7FFFFFFF, .size = 1}),
    });
    const auto records = PackIndexReader::read(data, "fixture");
    ASSERT_EQ(records.size(), 3u);
    EXPECT_EQ(records[0]->_name, "a.png");
    EXPECT_EQ(records[0]->_file, "datar/p1.dat");
    EXPECT_EQ(records[0]->_type, 1);
    EXPECT_EQ(records[0]->_offset, 16);
    EXPECT_EQ(records[0]->_size, 300);
    EXPECT_EQ(records[1]->_name, "bg.jpg");  // every stored byte + 250 wraps past 255
    EXPECT_EQ(records[1]->_file, "datar/p2.dat");
    EXPECT_EQ(records[1]->_type, 2);
    EXPECT_EQ(records[1]->_offset, -1);
    EXPECT_EQ(records[1]->_size, 0);
    EXPECT_EQ(records[2]->_type, 7);
    EXPECT_EQ(records[2]->_offset, 0x7FFFFFFF);
}

TEST(PackIndexReader, MovesByTheRecordLengthEvenPastTheFields) {
    Bytes padded = indexRecord({.name = "n", .file = "f", .size = 5});
    // Byte 1 is the low half of the record length. It goes from 16 + 1 + 1 = 18 to 21, so there is
    // no carry into byte 0. A reader that moved on by the fields alone would take the spare bytes
    // for the next record.
    padded[1] = static_cast<std::uint8_t>(padded[1] + 3);  // three spare bytes follow the fields
    padded.insert(padded.end(), {0xEE, 0xEE, 0xEE});
    const Bytes data = concat({padded, indexRecord({.name = "second", .file = "g", .size = 6})});
    const auto records = PackIndexReader::read(data, "fixture");
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[1]->_name, "second");
    EXPECT_EQ(records[1]->_size, 6);
}

TEST(PackIndexReader, DamagedIndexKeepsWhatCameBeforeAndSayWhy) {
    // Takes 16 + 2 + 11 = 29 bytes, which is why the second record is reported at 29 below. The
    // key is left at 0, so the texts are stored unchanged.
    const Bytes good = indexRecord({.name = "ok", .file = "datar/p.dat", .size = 10});
    Bytes truncated = concat({good, indexRecord({.name = "cut", .file = "datar/p.dat", .size = 10})});
    truncated.resize(truncated.size() - 3);
    Bytes zeroLength = good;
    zeroLength.insert(zeroLength.end(), {0, 0, 0, 0});
    Bytes lyingName = indexRecord({.name = "ab", .file = "c"});
    // Bytes 4 and 5 hold the name length, after the record length, key and type.
    lyingName[5] = 0x40;  // name length 64 in a 19-byte record
    Bytes lyingFile = indexRecord({.name = "ab", .file = "c"});
    // The file length sits at bytes 8 and 9, behind the two-byte name. A text of 9 bytes from byte
    // 10 would end at 19, the end of the record, with nothing left for offset and size.
    lyingFile[9] = 0x09;  // file length 9: the two ints no longer fit
    Bytes oneByte = good;
    oneByte.push_back(0x01);

    struct Case {
        const char* name;
        Bytes data;
        std::size_t kept;
        const char* logged;
    };
    // The lone byte is reported as length 0 although its value is 1, since a length needs two
    // bytes. In the last case the length 5 matches the data, but falls short of the 16 bytes a
    // record takes without texts.
    const Case cases[] = {
        {"record runs past the end", truncated, 1, "record 1 at 29 is damaged (length 30, 27 bytes left)"},
        {"length 0 would never move", zeroLength, 1, "record 1 at 29 is damaged (length 0"},
        {"name longer than its record", concat({good, lyingName}), 1, "record 1 at 29 has texts longer"},
        {"file text overruns the ints", concat({good, lyingFile}), 1, "record 1 at 29 has texts longer"},
        {"lone trailing byte", oneByte, 1, "record 1 at 29 is damaged (length 0, 1 bytes left)"},
        {"shorter than the fixed fields", {0, 5, 0, 1, 0}, 0, "record 0 at 0 is damaged (length 5"},
    };
    for (const Case& c : cases) {
        testsupport::LogCapture log;
        const auto records = PackIndexReader::read(c.data, "datar/idx.dat");
        // Stops the test on a wrong count, so records[0] below is not read from an empty list.
        ASSERT_EQ(records.size(), c.kept) << c.name;
        if (c.kept > 0) {
            EXPECT_EQ(records[0]->_name, "ok") << c.name;
        }
        EXPECT_TRUE(log.contains(c.logged)) << c.name;
        EXPECT_TRUE(log.contains("datar/idx.dat")) << c.name;
    }
}

TEST(PackIndexReader, EmptyIndexGivesNoRecordsQuietly) {
    testsupport::LogCapture log;
    EXPECT_TRUE(PackIndexReader::read({}, "fixture").empty());
    // An empty index is a valid one, unlike a cut record, so nothing may be logged.
    EXPECT_TRUE(log.lines().empty());
}

}  // namespace
