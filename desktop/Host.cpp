#include "desktop/Host.h"

#include <cstdio>
#include <filesystem>
#include <random>

#include "AdvGame/AdvGameHelper.h"
#include "desktop/AdsReport.h"
#include "desktop/DesktopPlatform.h"
#include "desktop/FrameStats.h"
#include "desktop/GalleryDownloads.h"
#include "desktop/HostedApp.h"
#include "desktop/InputRecorder.h"
#include "desktop/InputRecording.h"
#include "desktop/InputReplay.h"
#include "desktop/RunFinished.h"
#include "desktop/Screenshots.h"
#include "engine/base/Random.h"
#include "engine/core/Director.h"
#include "engine/host/HostApp.h"
#include "engine/platform/AudioEngine.h"
#include "engine/platform/FileUtils.h"

namespace desktop {
namespace {

namespace fs = std::filesystem;

std::uint64_t freshSeed() {
    std::random_device device;
    // Two draws of 32 bits, one for each half of the seed.
    return (static_cast<std::uint64_t>(device()) << 32) ^ device();
}

fs::path executableDirectory(const std::string& invokedAs) {
    std::error_code ec;
    // The link leads to the running binary however it was started. If it can't be read, the path
    // of the call is used, made absolute from the current directory.
    const fs::path resolved = fs::read_symlink("/proc/self/exe", ec);
    return (ec ? fs::absolute(invokedAs, ec) : resolved).parent_path();
}

// --assets, else the build's assets and the assets folder beside the executable.
std::vector<std::string> assetDirectories(const HostOptions& options, const std::string& invokedAs) {
    if (options.assetsDir) return {*options.assetsDir};
    std::vector<std::string> directories;
    std::error_code ec;
    for (const fs::path& candidate : {fs::path(GW_ASSETS_DIR), executableDirectory(invokedAs) / "assets"}) {
        // A missing folder is dropped, so the list may be empty. With the error code passed in, a
        // failed lookup counts as no directory and doesn't throw.
        if (fs::is_directory(candidate, ec)) directories.push_back(candidate.string());
    }
    return directories;
}

// Whether a regular file lies anywhere below the directory: one without any cannot start the game.
bool holdsAnyFile(const std::string& directory) {
    std::error_code ec;
    for (fs::recursive_directory_iterator it(directory, ec), end; !ec && it != end; it.increment(ec)) {
        if (it->is_regular_file(ec)) return true;
    }
    return false;
}

bool prepareFiles(const HostOptions& options, const std::string& invokedAs) {
    engine::FileUtils& files = engine::FileUtils::instance();
    if (options.assetsDir && !files.isDirectoryExist(*options.assetsDir)) {
        std::fprintf(stderr, "gnatwing: no assets directory %s\n", options.assetsDir->c_str());
        return false;
    }
    if (options.assetsDir && !holdsAnyFile(*options.assetsDir)) {
        std::fprintf(stderr, "gnatwing: the assets directory %s holds no asset files\n", options.assetsDir->c_str());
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

RunReport makeReport(const HostedApp& app, const DesktopPlatform& platform, std::uint64_t frames, std::uint64_t seed,
                     const FrameStats& stats) {
    const engine::Size frame = engine::Director::getInstance()->getFrameSize();
    RunReport report;
    report.frames = frames;
    report.seed = seed;
    report.screen = app.currentScreen();
    report.screens = app.screenStack();
    report.dialogs = app.openDialogs();
    report.frameMs = stats.summary();
    report.frameWidth = static_cast<int>(frame.width);
    report.frameHeight = static_cast<int>(frame.height);
    report.extra = app.reportFields();
    report.objects.push_back(adsReportOf(platform.ads()));
    return report;
}

// The --replay file, or nothing without --replay; false (with a message) when the file
// cannot be read or is not a recording.
bool loadReplay(const HostOptions& options, std::optional<InputRecording>& replay) {
    if (!options.replayPath) return true;
    ParsedRecording parsed = loadInputRecording(*options.replayPath);
    if (!parsed.recording) {
        std::fprintf(stderr, "gnatwing: --replay %s: %s\n", options.replayPath->c_str(), parsed.error.c_str());
        return false;
    }
    replay = std::move(parsed.recording);
    return true;
}

std::uint64_t frameLimit(const HostOptions& options, const std::optional<InputRecording>& replay) {
    // A frame count given in the options wins over the end of the recording, and a recording
    // without an end falls back to the options' own limit.
    if (!options.frames && replay && replay->endFrame) return *replay->endFrame;
    return options.frameLimit();
}

engine::HostRunOptions hostRunOptionsOf(const HostOptions& options, std::uint64_t maxFrames) {
    engine::HostRunOptions runOptions;
    runOptions.headless = options.headless;
    runOptions.maxFrames = maxFrames;
    // A window's real frame times would make a run that should repeat drift from its seed.
    runOptions.fixedStep = options.seed || options.recordPath || options.replayPath;
    if (options.window) {
        runOptions.frameSize = engine::Size(static_cast<float>(options.window->width),
                                                static_cast<float>(options.window->height));
    }
    return runOptions;
}


// One run, from the set-up to the report. Heap-owned: a browser's frame loop outlives runHost, so
// the run ends in finish(), called by the host when its loop is over.
class RunSession {
public:
    RunSession(const HostOptions& options, std::uint64_t seed, std::unique_ptr<InputRecorder> recorder,
               std::unique_ptr<InputReplay> player, std::uint64_t frameLimit, RunFinished finished)
        : _options(options),
          _seed(seed),
          _recorder(std::move(recorder)),
          _player(std::move(player)),
          _app(makeHostedApp()),
          _finished(std::move(finished)) {
        if (options.autoplay) _app->enableAutoplay();
        if (options.gallery) _app->startOnGallery();
        if (options.galleryServer) setGalleryServer(*options.galleryServer);
        if (options.promoServer) AdvGameHelper::setServer(*options.promoServer);
        // Before the app starts: start-up already asks the platform (the device id).
        _platform = std::make_unique<DesktopPlatform>(PlatformOptions{
            options.ads, options.openLinks ? LinkAnswers::Opener(&LinkAnswers::openWithDesktop) : nullptr});
        _screenshots = std::make_unique<Screenshots>(options.screenshots);
        _host = std::make_unique<engine::HostApp>(_app->application(), hostRunOptionsOf(options, frameLimit));
        observe();
    }

    ~RunSession() {
        _player.reset();  // its listeners go before the director is reset
        _host.reset();    // the director is reset here, while the application still exists
    }

    // The host calls back once the run is over, on the desktop before run() returns.
    void run() {
        _host->run([this](int exitCode) { finish(exitCode); });
    }

private:
    void observe() {
        if (_player) {
            _player->startListening();
            _host->addFrameObserver(_player.get());
        }
        _host->addFrameObserver(_platform.get());
        if (engine::FrameObserver* pilot = _app->frameObserver()) _host->addFrameObserver(pilot);
        if (_recorder) {
            _recorder->startListening();
            _host->addFrameObserver(_recorder.get());
        }
        _host->addFrameObserver(&_stats);
        _host->addFrameObserver(_screenshots.get());
        _host->setControlTargets(_app->controlTargets());
    }

    // The host touches nothing of itself after it has called back, so it can go here; a page keeps
    // it, and its window with the last frame, for the rest of its life.
    void finish(int exitCode) {
        exitCode = writeOutcome(exitCode);
        const RunFinished finished = std::move(_finished);
        if (keepsWindowAfterRun()) {
            // Only the picture stays: the run's music and sounds end with it.
            engine::AudioEngine::getInstance().stopBackgroundMusic();
            engine::AudioEngine::getInstance().stopAllEffects();
        } else {
            delete this;
        }
        finished(exitCode);
    }

    // The recording, the report and the screenshots' problems; the exit code they leave.
    int writeOutcome(int exitCode) {
        const std::uint64_t framesRun = _host->getFramesRun();
        if (_recorder && !_recorder->finish(framesRun)) {
            std::fprintf(stderr, "gnatwing: can't write the recording %s\n", _options.recordPath->c_str());
            exitCode = exitCode == 0 ? 1 : exitCode;
        }
        if (exitCode == 0 && _options.reportPath &&
            !makeReport(*_app, *_platform, framesRun, _seed, _stats).writeTo(*_options.reportPath)) {
            exitCode = 1;
        }
        for (const std::string& problem : _screenshots->problems()) {
            std::fprintf(stderr, "gnatwing: screenshot %s\n", problem.c_str());
            exitCode = exitCode == 0 ? 1 : exitCode;
        }
        return exitCode;
    }

    HostOptions _options;
    std::uint64_t _seed;
    std::unique_ptr<InputRecorder> _recorder;
    std::unique_ptr<InputReplay> _player;
    std::unique_ptr<HostedApp> _app;
    std::unique_ptr<DesktopPlatform> _platform;
    FrameStats _stats;
    std::unique_ptr<Screenshots> _screenshots;
    std::unique_ptr<engine::HostApp> _host;
    RunFinished _finished;
};

// Prepares the run (files, seed, recorder, replay) and hands it to its session, which takes
// `finished`; or returns the exit code of a run that cannot start, leaving `finished` to the caller.
int startRun(const HostOptions& options, const std::string& invokedAs, RunFinished& finished) {
    std::optional<InputRecording> replay;
    if (!loadReplay(options, replay)) return 2;
    if (!prepareFiles(options, invokedAs)) return 1;
    const std::uint64_t seed = replay ? replay->seed : options.seed ? *options.seed : freshSeed();
    engine::setRandomSeed(seed);

    std::unique_ptr<InputRecorder> recorder;
    if (options.recordPath) {
        recorder = std::make_unique<InputRecorder>(*options.recordPath, seed);
        if (!recorder->isOpen()) {
            std::fprintf(stderr, "gnatwing: can't write the recording %s\n", options.recordPath->c_str());
            return 1;
        }
    }
    const std::uint64_t limit = frameLimit(options, replay);
    std::unique_ptr<InputReplay> player;
    if (replay) player = std::make_unique<InputReplay>(std::move(*replay));
    // Owns itself from here on; it ends in its finish().
    (new RunSession(options, seed, std::move(recorder), std::move(player), limit, std::move(finished)))->run();
    return 0;
}

}  // namespace

void runHost(const HostOptions& options, const std::string& invokedAs, RunFinished finished) {
    if (const int exitCode = startRun(options, invokedAs, finished); exitCode != 0) finished(exitCode);
}

}  // namespace desktop
