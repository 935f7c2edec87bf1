// The baker as a command-line tool: deterministic bakes, round trips, and clear failures.
#include <gtest/gtest.h>

#include <filesystem>

#include "assets/AssetReaders.h"
#include "support/TempDir.h"

using namespace assettest;
namespace fs = std::filesystem;

namespace {

// Returns only the program part of a command line. Callers append the subcommand and arguments
// themselves, starting with a space.
std::string baker() { return quoted(GW_ASSETBAKE_EXE); }

// Paths are kept relative to the root so that listings of two different directories can be
// compared directly. Only regular files are listed, so an empty directory goes unnoticed.
std::vector<fs::path> filesUnder(const fs::path& root) {
    std::vector<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        if (entry.is_regular_file()) {
            files.push_back(fs::relative(entry.path(), root));
        }
    }
    // Directory iteration has no defined order. Unsorted, two identical trees could give lists
    // that compare unequal.
    std::sort(files.begin(), files.end());
    return files;
}

// Lines are numbered from 0 and each one ends in a newline, so a count of 28 ends with "Text 27 ở
// đây". The Vietnamese letters put multi-byte UTF-8 through the encoder.
void writeLines(const fs::path& path, int count) {
    std::string text;
    for (int i = 0; i < count; ++i) {
        text += "Text " + std::to_string(i) + " ở đây\n";
    }
    writeBytes(path, Bytes(text.begin(), text.end()));
}

}  // namespace

TEST(AssetbakeCli, BuildIsByteForByteDeterministic) {
    testsupport::TempDir out;
    const CommandResult result = runCommand(baker() + " build " + quoted(out.path()));
    ASSERT_EQ(result.status, 0) << result.output;
    const std::vector<fs::path> baked = filesUnder(assetsDir());
    // The lists must match before contents are compared: a missing or extra file stops the test
    // here, so the loop opens only files that exist on both sides.
    ASSERT_EQ(filesUnder(out.path()), baked);
    for (const fs::path& file : baked) {
        EXPECT_EQ(readBytes(out.path() / file), readBytes(assetsDir() / file)) << file;
    }
}

TEST(AssetbakeCli, CheckPassesOnTheBakeAndNamesACorruptRecord) {
    EXPECT_EQ(runCommand(baker() + " check " + quoted(assetsDir())).status, 0);
    testsupport::TempDir copy;
    fs::copy(assetsDir(), copy.path(), fs::copy_options::recursive);
    const std::vector<IndexRecord> records = readIndex(readBytes(assetsDir() / "datar/dat1534689.dat"));
    // at() throws if the index has fewer than 72 records, which fails the test instead of reading
    // past the end.
    const IndexRecord& logo = records.at(71);
    Bytes data = readBytes(copy.path() / logo.file);
    // A PNG has 8 signature bytes, then the first chunk's length and type in 8 more, so byte 16 is
    // the first byte of the width. XOR with a nonzero value changes each of the 24 bytes, whatever
    // it held before. The record's offset is added because the image starts there inside its data
    // file.
    for (int i = 16; i < 40; ++i) {
        data.at(static_cast<size_t>(logo.offset + i)) ^= 0x5A;  // inside the IHDR chunk
    }
    writeBytes(copy.path() / logo.file, data);
    const CommandResult result = runCommand(baker() + " check " + quoted(copy.path()));
    EXPECT_NE(result.status, 0);
    // A failing status alone could come from another problem. The message has to name the damaged
    // record by its position in the index, the same 71 as above.
    EXPECT_NE(result.output.find("record 71"), std::string::npos) << result.output;
}

TEST(AssetbakeCli, UnpackThenPackRebuildsTheSamePack) {
    testsupport::TempDir work;
    ASSERT_EQ(runCommand(baker() + " unpack " + quoted(assetsDir()) + " " + quoted(work.path() / "src")).status, 0);
    const CommandResult packed = runCommand(baker() + " pack " + quoted(work.path() / "src") + " " + quoted(work.path() / "out"));
    ASSERT_EQ(packed.status, 0) << packed.output;
    // The original index serves twice: as the expected bytes of the rebuilt index and as the list
    // of data files to compare.
    const Bytes index = readBytes(assetsDir() / "datar/dat1534689.dat");
    EXPECT_EQ(readBytes(work.path() / "out/datar/dat1534689.dat"), index);
    for (const IndexRecord& record : readIndex(index)) {
        // Whole data files are compared, not just the record's own range, so bytes outside the
        // images have to match too.
        EXPECT_EQ(readBytes(work.path() / "out" / record.file), readBytes(assetsDir() / record.file)) << record.file;
    }
}

TEST(AssetbakeCli, PackRefusesAMissingOrWrongImage) {
    testsupport::TempDir work;
    ASSERT_EQ(runCommand(baker() + " unpack " + quoted(assetsDir()) + " " + quoted(work.path() / "src")).status, 0);
    // Only this file is gone, so the error has to name it. A copy of the logo fills the gap before
    // the second run, which leaves the wrong splash image as the new cause.
    fs::remove(work.path() / "src/Gameplay/boss.png");
    CommandResult result = runCommand(baker() + " pack " + quoted(work.path() / "src") + " " + quoted(work.path() / "out"));
    EXPECT_NE(result.status, 0);
    EXPECT_NE(result.output.find("Gameplay/boss.png"), std::string::npos) << result.output;
    // A PNG saved under a .jpg name cannot be restored as a JPEG by the loader.
    fs::copy_file(work.path() / "src/Menu/logo.png", work.path() / "src/Gameplay/boss.png");
    // The unpacked splash.jpg already exists, and copy_file would report an error without
    // overwrite_existing.
    fs::copy_file(work.path() / "src/Menu/logo.png", work.path() / "src/common/splash.jpg",
                  fs::copy_options::overwrite_existing);
    result = runCommand(baker() + " pack " + quoted(work.path() / "src") + " " + quoted(work.path() / "out"));
    EXPECT_NE(result.status, 0);
    EXPECT_NE(result.output.find("splash.jpg"), std::string::npos) << result.output;
}

TEST(AssetbakeCli, StringsEncodesTwentyEightLinesWithTheGivenKey) {
    testsupport::TempDir work;
    writeLines(work.path() / "texts.txt", 28);
    const CommandResult result = runCommand(baker() + " strings " + quoted(work.path() / "texts.txt") + " " +
                                            quoted(work.path() / "out.dat") + " --key 200");
    ASSERT_EQ(result.status, 0) << result.output;
    const Bytes file = readBytes(work.path() / "out.dat");
    // The key is stored in the byte at offset 4. The value 200 is above 127, so reading it as a
    // signed byte would give -56 and fail.
    EXPECT_EQ(file.at(4), 200);
    const std::vector<std::string> texts = readStringFile(file);
    ASSERT_EQ(texts.size(), 28u);
    // The last text comes back without its newline, so the line break separates texts and is not
    // part of them.
    EXPECT_EQ(texts[27], "Text 27 ở đây");
}

TEST(AssetbakeCli, BadInputGivesAMessageAndAFailingStatus) {
    testsupport::TempDir work;
    writeLines(work.path() / "short.txt", 27);
    // Each case pairs the text after the program name with a piece of the message it must produce.
    // The file with 27 lines is one short of a full table. The --key 300 case uses that same short
    // file, yet the complaint must mention the key, which is too large for one byte.
    const struct {
        std::string arguments;
        std::string message;
    } cases[] = {
        {"", "usage"},
        {"frobnicate", "usage"},
        {"strings " + quoted(work.path() / "short.txt") + " " + quoted(work.path() / "x.dat"), "27 lines"},
        {"strings " + quoted(work.path() / "short.txt") + " x.dat --key 300", "--key"},
        {"strings " + quoted(work.path() / "absent.txt") + " x.dat", "absent.txt"},
        {"check " + quoted(work.path() / "nothing"), "nothing"},
        {"pack " + quoted(work.path() / "nothing") + " " + quoted(work.path()), "nothing"},
        {"unpack " + quoted(work.path()) + " " + quoted(work.path() / "u"), "dat1534689.dat"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.arguments);
        const CommandResult result = runCommand(baker() + " " + c.arguments);
        EXPECT_NE(result.status, 0);
        EXPECT_NE(result.output.find(c.message), std::string::npos) << result.output;
    }
}

TEST(AssetbakeCli, SheetShowsEveryImageFromThePack) {
    testsupport::TempDir work;
    const CommandResult result = runCommand(baker() + " sheet " + quoted(work.path() / "sheet.png") + " " + quoted(assetsDir()));
    ASSERT_EQ(result.status, 0) << result.output;
    EXPECT_NE(result.output.find("74 images"), std::string::npos);
    const std::optional<Picture> sheet = decodePng(readBytes(work.path() / "sheet.png"));
    // The picture is dereferenced below, so a failed decode has to end the test here.
    ASSERT_TRUE(sheet.has_value());
    // A lower bound on the area: 74 cells of 180 by 180 are 2,397,600 pixels, and the sheet must
    // be larger than that.
    EXPECT_GT(sheet->width * sheet->height, 74 * 180 * 180);
}
