/*
 * Checks what FileOperation writes for a list of items and what it reads back, including from
 * files with broken records. The fixture sends the writable path to a temporary directory, so the
 * file under test is created there. A test either saves items and looks at the bytes, or builds
 * raw records with appendRecord, stores them with writeFile and reads them through readBack. What
 * the reader and writer report is checked in the captured log.
 */
#include "util/FileOperation.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

#include "engine/platform/FileUtils.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"

namespace {

class FileOperationTest : public testing::Test {
protected:
    // Members are built before this body runs, so dir is ready here although it is declared
    // further down. The path has to be set before a test asks for notifyFilePath().
    FileOperationTest() { engine::FileUtils::instance().setWritablePath(dir.path().string()); }

    // Raw records as the file holds them, for files this build would not write.
    static void appendRecord(std::string& bytes, std::int64_t number, std::int32_t length, const std::string& text) {
        // Low byte first: 0x0102030405060708 goes out as 08 07 06 and so on to 01. The cast to
        // unsigned makes the shift fill with zeros for negative numbers too.
        for (int i = 0; i < 8; ++i) bytes.push_back(static_cast<char>(static_cast<std::uint64_t>(number) >> (8 * i)));
        for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<char>(static_cast<std::uint32_t>(length) >> (8 * i)));
        bytes += text;
    }
    static void writeFile(const std::string& bytes) {
        // The unnamed stream is destroyed at the end of the statement, which flushes and closes
        // the file before a test reads it. Binary mode keeps bytes that equal a newline as they
        // are.
        std::ofstream(FileOperation::notifyFilePath(), std::ios::binary) << bytes;
    }
    static std::string fileBytes() { return engine::FileUtils::instance().getStringFromFile(FileOperation::notifyFilePath()); }

    static std::vector<std::pair<std::int64_t, std::string>> readBack() {
        std::vector<std::pair<std::int64_t, std::string>> out;
        for (const auto& item : FileOperation::readNotify()) out.emplace_back(item->number, item->text);
        return out;
    }

    testsupport::TempDir dir;
    testsupport::LogCapture log;
};

using Records = std::vector<std::pair<std::int64_t, std::string>>;

TEST_F(FileOperationTest, ItemsRoundTripInOrderWithTheExactRecordLayout) {
    // The first number has eight different bytes, so a wrong byte order shows. The others cover
    // zero, a negative number with an empty text, and 299 bytes, the longest text that is
    // accepted.
    ItemNotifyModel first{0x0102030405060708, "hello"}, empty{0, "skipped"}, last{-1LL << 40, ""}, big{7, std::string(299, 'z')};
    FileOperation::saveNotify({&first, &empty, &last, &big});

    std::string expected;
    appendRecord(expected, first.number, 5, "hello");
    appendRecord(expected, 0, 7, "skipped");
    appendRecord(expected, last.number, 0, "");
    appendRecord(expected, 7, 299, big.text);
    EXPECT_EQ(fileBytes(), expected);
    // Numbers of 0 and below are written but are not items.
    EXPECT_EQ(readBack(), (Records{{first.number, "hello"}, {7, big.text}}));
}

TEST_F(FileOperationTest, MissingAndEmptyFilesReadAsNothing) {
    EXPECT_TRUE(readBack().empty());
    EXPECT_TRUE(log.contains("can not open file " + FileOperation::notifyFilePath()));
    writeFile("");
    EXPECT_TRUE(readBack().empty());
}

struct DamageCase {
    const char* name;
    // Written into the record's head whatever the size of tail, so that the two can disagree.
    std::int32_t badLength;
    std::string tail;
    bool logsDamage;
    friend void PrintTo(const DamageCase& c, std::ostream* os) { *os << c.name; }
};

class DamagedFiles : public FileOperationTest, public testing::WithParamInterface<DamageCase> {};

// A good record, then a bad one: the good record stays, the read never goes past its room.
TEST_P(DamagedFiles, KeepTheRecordsBeforeTheDamage) {
    std::string bytes;
    appendRecord(bytes, 1, 2, "ok");
    appendRecord(bytes, 2, GetParam().badLength, GetParam().tail);
    appendRecord(bytes, 3, 4, "late");
    // Holds for the length of 50 alone. The 16 bytes are the whole third record, 12 of head and 4
    // of "late"; the other 4 come off the second text, leaving 46 of its 50 bytes. In the other
    // cases the third record stays in the file and must still not be read.
    if (GetParam().badLength <= 299 && GetParam().badLength >= 0) bytes.resize(bytes.size() - 16 - 4);  // cut the second record
    writeFile(bytes);
    EXPECT_EQ(readBack(), (Records{{1, "ok"}}));
    EXPECT_EQ(log.contains("is damaged"), GetParam().logsDamage);
}

INSTANTIATE_TEST_SUITE_P(Cases, DamagedFiles,
                         testing::Values(DamageCase{"LengthOf5000", 5000, std::string(5000, 'x'), true},
                                         DamageCase{"NegativeLength", -1, "", true},
                                         DamageCase{"CutShortByTheEnd", 50, std::string(50, 'y'), true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(FileOperationTest, AnOverlongTextIsRefusedAndTheOldFileKept) {
    ItemNotifyModel kept{5, "kept"};
    FileOperation::saveNotify({&kept});
    // One byte over the limit refuses the whole save: the valid item in front of it is not written
    // either.
    ItemNotifyModel fine{1, "fine"}, overlong{2, std::string(300, 'x')};
    FileOperation::saveNotify({&fine, &overlong});
    EXPECT_TRUE(log.contains("longer than 299 bytes"));
    EXPECT_EQ(readBack(), (Records{{5, "kept"}}));
}

TEST_F(FileOperationTest, AFileCutInARecordsHeadIsDamaged) {
    std::string bytes;
    appendRecord(bytes, 1, 2, "ok");
    // What follows the good record is shorter than the 12 bytes of a head, so neither a number nor
    // a length can be taken from it.
    bytes += "\x02\x00\x00";
    writeFile(bytes);
    EXPECT_EQ(readBack(), (Records{{1, "ok"}}));
    EXPECT_TRUE(log.contains("is damaged"));
}

// A million records would be 361 MB of items: the read stops at the cap and says so.
TEST_F(FileOperationTest, OnlyTheFirstRecordsUpToTheCapAreRead) {
    // Exactly the cap must read without a message; 1000 records more must give the same items and
    // the message.
    for (const std::size_t count : {FileOperation::kMaxRecords, FileOperation::kMaxRecords + 1000}) {
        SCOPED_TRACE(count);
        log.clear();
        std::string bytes;
        // Numbers start at 1 because records numbered 0 are not returned as items, which would
        // upset the count.
        for (std::size_t i = 1; i <= count; ++i) appendRecord(bytes, static_cast<std::int64_t>(i), 1, "n");
        writeFile(bytes);
        const auto items = FileOperation::readNotify();
        ASSERT_EQ(items.size(), FileOperation::kMaxRecords);
        EXPECT_EQ(items.back()->number, static_cast<std::int64_t>(FileOperation::kMaxRecords));
        EXPECT_EQ(log.contains("more than"), count > FileOperation::kMaxRecords);
    }
}

}  // namespace
