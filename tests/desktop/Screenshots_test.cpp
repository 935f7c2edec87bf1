/*
 * Follows a set of screenshot requests, each a frame number and a path, through a short run. After
 * each frame the requests due for it are tried with the renderer at hand, and each ends up either
 * in the saved list or among the problems. Requests whose frame never came are reported as
 * problems too.
 */
#include "desktop/Screenshots.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "engine/render/NullRenderer.h"
#include "engine/render/SdlRenderer.h"
#include "support/TempDir.h"

namespace {

TEST(Screenshots, SavesRequestedFramesAndReportsWhatWasNotSaved) {
    testsupport::TempDir dir;
    const std::string first = (dir.path() / "a.png").string(), second = (dir.path() / "b.png").string();
    const std::string unwritable = (dir.path() / "no-such-dir" / "c.png").string();
    const std::string late = (dir.path() / "late.png").string();
    // Two requests share frame 2 and both must be saved. Frames 3 and 4 fail for different
    // reasons, and frame 9 is never reached.
    desktop::Screenshots shots({{2, first}, {2, second}, {3, unwritable}, {4, (dir.path() / "blind.png").string()}, {9, late}});
    EXPECT_FALSE(shots.wantsPixels(1));
    EXPECT_TRUE(shots.wantsPixels(2));

    auto renderer = engine::SdlRenderer::createOffscreen({36, 60});
    ASSERT_TRUE(renderer);
    renderer->beginFrame({10, 20, 30, 255});
    renderer->endFrame();
    // Has no pixels to read back, which makes the request for frame 4 fail even though its path is
    // writable.
    engine::NullRenderer blind;
    shots.afterFrame(1, 1, renderer.get());
    shots.afterFrame(2, 1, renderer.get());
    shots.afterFrame(3, 1, renderer.get());
    shots.afterFrame(4, 1, &blind);
    // Requests are used up once their frame has passed.
    EXPECT_FALSE(shots.wantsPixels(2));

    EXPECT_EQ(shots.saved(), (std::vector<std::string>{first, second}));
    std::ifstream in(first, std::ios::binary);
    const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    const auto image = engine::Image::decode(bytes.data(), bytes.size());
    ASSERT_TRUE(image);
    EXPECT_EQ(image->getWidth(), 36);
    EXPECT_EQ(image->getHeight(), 60);
    // Nothing was drawn, so the decoded file must show the clear colour passed to beginFrame.
    EXPECT_EQ(image->pixelAt(5, 5), (engine::Image::Pixel{10, 20, 30, 255}));

    const std::vector<std::string> problems = shots.problems();
    ASSERT_EQ(problems.size(), 3u);
    EXPECT_NE(problems[0].find("c.png: could not be written"), std::string::npos);
    EXPECT_NE(problems[1].find("blind.png: frame 4 could not be read back"), std::string::npos);
    // The request that was still waiting comes last, after the failures of frames 3 and 4.
    EXPECT_NE(problems[2].find("late.png: the run ended before frame 9"), std::string::npos);
}

}  // namespace
