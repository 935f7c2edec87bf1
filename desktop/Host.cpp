#include "desktop/Host.h"

#include <cstdio>
#include <filesystem>
#include <random>

#include "desktop/FrameStats.h"
#include "desktop/HostedApp.h"
#include "desktop/Screenshots.h"
#include "engine/base/Random.h"
#include "engine/core/Director.h"
#include "engine/platform/DesktopApp.h"
#include "engine/platform/FileUtils.h"

namespace desktop {
namespace {

namespace fs = std::filesystem;

std::uint64_t freshSeed() {
    std::random_device device;
    return (static_cast<std::uint64_t>(device()) << 32) ^ device();
}

fs::path executableDirectory(const std::string& invokedAs) {
    std::error_code ec;
    const fs::path resolved = fs::read_symlink("/proc/self/exe", ec);
    return (ec ? fs::absolute(invokedAs, ec) : resolved).parent_path();
}

// --assets, else the build's assets and the assets folder beside the executable.
std::vector<std::string> assetDirectories(const HostOptions& options, const std::string& invokedAs) {
    if (options.assetsDir) return {*options.assetsDir};
    std::vector<std::string> directories;
    std::error_code ec;
    for (const fs::path& candidate : {fs::path(GW_ASSETS_DIR), executableDirectory(invokedAs) / "assets"}) {
        if (fs::is_directory(candidate, ec)) directories.push_back(candidate.string());
    }
    return directories;
}

bool prepareFiles(const HostOptions& options, const std::string& invokedAs) {
    engine::FileUtils& files = engine::FileUtils::instance();
    if (options.assetsDir && !files.isDirectoryExist(*options.assetsDir)) {
        std::fprintf(stderr, "gnatwing: no assets directory %s\n", options.assetsDir->c_str());
        return false;
    }
    files.setSearchPaths(assetDirectories(options, invokedAs));
    if (options.dataDir) files.setWritablePath(*options.dataDir);
    if (!files.createDirectory(files.getWritablePath())) {
        std::fprintf(stderr, "gnatwing: can't make the data directory %s\n", files.getWritablePath().c_str());
        return false;
    }
    return true;
}

RunReport makeReport(const HostedApp& app, std::uint64_t frames, std::uint64_t seed, const FrameStats& stats) {
    const engine::Size frame = engine::Director::getInstance()->getFrameSize();
    RunReport report;
    report.frames = frames;
    report.seed = seed;
    report.screen = app.currentScreen();
    report.screens = app.screenStack();
    report.frameMs = stats.summary();
    report.frameWidth = static_cast<int>(frame.width);
    report.frameHeight = static_cast<int>(frame.height);
    report.extra = app.reportFields();
    return report;
}

}  // namespace

int runHost(const HostOptions& options, const std::string& invokedAs) {
    if (!prepareFiles(options, invokedAs)) return 1;
    const std::uint64_t seed = options.seed ? *options.seed : freshSeed();
    engine::setRandomSeed(seed);

    std::unique_ptr<HostedApp> app = makeHostedApp();
    if (options.autoplay) app->enableAutoplay();
    engine::DesktopOptions desktopOptions;
    desktopOptions.headless = options.headless;
    desktopOptions.maxFrames = options.frameLimit();
    if (options.window) {
        desktopOptions.frameSize = engine::Size(static_cast<float>(options.window->width),
                                                static_cast<float>(options.window->height));
    }

    FrameStats stats;
    Screenshots screenshots(options.screenshots);
    int exitCode = 0;
    {
        engine::DesktopApp desktop(app->application(), desktopOptions);
        if (engine::FrameObserver* pilot = app->frameObserver()) desktop.addFrameObserver(pilot);
        desktop.addFrameObserver(&stats);
        desktop.addFrameObserver(&screenshots);
        exitCode = desktop.run();
        if (exitCode == 0 && options.reportPath &&
            !makeReport(*app, desktop.getFramesRun(), seed, stats).writeTo(*options.reportPath)) {
            exitCode = 1;
        }
    }  // the director is reset here, while the application still exists
    for (const std::string& problem : screenshots.problems()) {
        std::fprintf(stderr, "gnatwing: screenshot %s\n", problem.c_str());
        exitCode = exitCode == 0 ? 1 : exitCode;
    }
    return exitCode;
}

}  // namespace desktop
