/*
 * Checks the lookups of Res: texts, pack records, and image and sound paths by id. The file tests
 * write small data files into a temporary search folder and call initRes, which picks the string
 * file by language and also reads the pack index; loadString and loadZip reread one kind alone.
 * Res is one object shared by the tests, so a file test loads its own data before looking anything
 * up.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "ResFixtures.h"
#include "engine/platform/FileUtils.h"
#include "resources/DataFiles.h"
#include "resources/Res.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"

namespace {

using namespace resfixtures;

// Res reads its data files through the engine's search paths; each test gets its own folder.
class ResFiles : public ::testing::Test {
protected:
    void SetUp() override { engine::FileUtils::instance().setSearchPaths({dir.withSlash()}); }

    void write(const std::string& relative, const Bytes& data) {
        const auto path = dir.path() / relative;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(data.data()),
                                                    static_cast<std::streamsize>(data.size()));
    }

    testsupport::TempDir dir;
};

TEST_F(ResFiles, InitChoosesTheStringFileByLanguage) {
    write(datafiles::kStrings, stringFile(11, {"Play", "Exit"}));
    write(datafiles::kStringsVn, stringFile(42, {"Chơi", "Thoát"}));
    Res* res = Res::getInstance();

    res->initRes(0);
    EXPECT_EQ(res->getLang(), 0);
    EXPECT_EQ(res->getString(0), "Play");
    EXPECT_EQ(res->getString(1), "Exit");
    // Two texts have the ids 0 and 1, so 2 is the first id past the end and gives empty text.
    EXPECT_EQ(res->getString(2), "");

    // The same ids now answer from the other file, so the second call has to replace the texts of
    // the first.
    res->initRes(Res::kLangVn);
    EXPECT_EQ(res->getString(0), "Chơi");
    EXPECT_EQ(res->getString(1), "Thoát");
}

TEST_F(ResFiles, RereadingReplacesEveryText) {
    write(datafiles::kStrings, stringFile(1, {"a", "b", "c"}));
    Res::getInstance()->initRes(0);
    // One text in place of three: if the old list were only overwritten from the front, id 1 would
    // still give "b".
    write(datafiles::kStrings, stringFile(1, {"x"}));
    Res::getInstance()->loadString();
    EXPECT_EQ(Res::getInstance()->getString(0), "x");
    EXPECT_EQ(Res::getInstance()->getString(1), "");
}

// Both messages are expected from a single initRes, so a missing string file must not stop it from
// going on to the pack index.
TEST_F(ResFiles, MissingFilesGiveEmptyTablesAndSayWhich) {
    testsupport::LogCapture log;
    Res::getInstance()->initRes(0);
    EXPECT_EQ(Res::getInstance()->getString(0), "");
    EXPECT_EQ(Res::getInstance()->getZipCount(), 0u);
    EXPECT_TRUE(log.contains("datar/dats126723.dat is missing or shorter than 5 bytes"));
    EXPECT_TRUE(log.contains("datar/dat1534689.dat is missing or empty"));
}

TEST_F(ResFiles, PackIndexEntriesFollowImageIds) {
    // The second record has size 0 and still counts as a record, so getZip(1) returns it rather
    // than null.
    write(datafiles::kPackIndex, concat({indexRecord({.name = "arrow", .file = "datar/p.dat", .offset = 0, .size = 9}),
                                      indexRecord({.name = "round", .file = "datar/q.dat", .offset = 9, .size = 0})}));
    Res* res = Res::getInstance();
    res->initRes(0);
    ASSERT_EQ(res->getZipCount(), 2u);
    ASSERT_NE(res->getZip(1), nullptr);
    EXPECT_EQ(res->getZip(1)->_file, "datar/q.dat");
    EXPECT_EQ(res->getZip(2), nullptr);
    EXPECT_EQ(res->getZip(-1), nullptr);
    res->loadZip();  // reloading replaces, never appends
    EXPECT_EQ(res->getZipCount(), 2u);
}

TEST(ResTables, PathsByIdAndBoundsGiveEmptyText) {
    Res* res = Res::getInstance();
    // Holds only while no initRes has run in this process, since the tables stay chosen
    // afterwards.
    EXPECT_EQ(res->getImg(0), "") << "tables are chosen by initRes";
    res->initRes(0);
    struct Case {
        int id;
        std::string image, sound;
    };
    // Image ids run from 0 to 73 and sound ids from 0 to 20. Id 21 therefore has an image but no
    // sound, while 74 and -1 are outside both tables.
    const Case cases[] = {
        {0, "common/arrow.png", "sound/bg.mp3"},
        {12, "common/bt_huy.png", "sound/click2.mp3"},
        {20, "Gameplay/bg_effectitem.png", "sound/Sound_Bat_die.mp3"},
        {21, "Gameplay/bg_gameplay.jpg", ""},
        {24, "Gameplay/boss.png", ""},
        {73, "Menu/space_2.png", ""},
        {74, "", ""},
        {-1, "", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(res->getImg(c.id), c.image) << c.id;
        EXPECT_EQ(res->getSound(c.id), c.sound) << c.id;
    }
    EXPECT_EQ(res->getString(28), "");
    EXPECT_EQ(res->getString(-3), "");
}

TEST(ResTables, FindIdxSearchesTheImageTable) {
    // The match is exact, including upper and lower case: "Menu/space_2.png" gives 73, but
    // "menu/space_2.png" gives -1.
    const std::pair<std::string, int> cases[] = {
        {"Menu/space_2.png", 73}, {"common/arrow.png", 0}, {"Gameplay/boss.png", 24},
        {"common/splash.jpg", 18}, {"Menu/nothing.png", -1}, {"", -1}, {"menu/space_2.png", -1},
    };
    for (const auto& [path, id] : cases) EXPECT_EQ(Res::getInstance()->findIdx(path), id) << path;
}

}  // namespace
