/*
 * Loads the built shared library and looks up by name each function that Java needs to find in it.
 * A callback that is renamed, hidden or dropped by the linker still compiles, and Java would
 * notice only when it calls it, so the check is made on the finished binary.
 */
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <string>

namespace {

// The library the Java side loads must export every native callback under its JNI name, and
// JNI_OnLoad, although nothing inside the library calls them.
TEST(SharedLibrary, ExportsJniOnLoadAndAllNineteenCallbacks) {
    // GW_BINARY_DIR is a string macro set by the build, so the path follows the build directory.
    const std::string path = std::string(GW_BINARY_DIR) + "/src/libgnatwing.so";
    // RTLD_NOW resolves the library's undefined functions at once, so a missing one fails here and
    // not at a first call.
    void* library = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(library, nullptr) << "build gnatwing_native first: " << dlerror();
    // JNI builds these names from Java_, the package and class with underscores for dots, and the
    // method. A change on the Java side needs the same change here.
    const char* names[] = {"JNI_OnLoad",
                           "Java_com_games_helper_ads_AdsHelper_enableAds",
                           "Java_com_games_helper_ads_AdsHelper_onShowFull",
                           "Java_com_games_helper_ads_AdsHelper_onShowGift",
                           "Java_com_games_helper_ads_AdsHelper_onShowBanner",
                           "Java_com_games_helper_ads_AdsHelper_onShowNative",
                           "Java_com_games_helper_fir_FIRDatabaseHelper_onGetStepShowAds",
                           "Java_com_games_helper_game_GameHelper_onChangeNetwork",
                           "Java_com_games_helper_fb_FBHelper_onLogin",
                           "Java_com_games_helper_fb_FBHelper_onGameinvite",
                           "Java_com_games_helper_fb_FBHelper_onGameChallenge",
                           "Java_com_games_helper_fb_FBHelper_onAppinvite",
                           "Java_com_games_helper_fb_FBHelper_onLike",
                           "Java_com_games_helper_fb_FBHelper_onGetScores",
                           "Java_com_games_helper_fb_FBHelper_onSubmitScore",
                           "Java_com_games_helper_video_VideoHelper_onClickClose",
                           "Java_com_games_helper_video_VideoHelper_onRotateToland",
                           "Java_com_games_helper_video_VideoHelper_onRotateToport",
                           "Java_com_games_helper_video_VideoHelper_onClickFull",
                           "Java_com_games_helper_audio_AudioHelper_onRecord"};
    // EXPECT rather than ASSERT, so one run lists every missing name.
    for (const char* name : names) EXPECT_NE(dlsym(library, name), nullptr) << name;
}

}  // namespace
