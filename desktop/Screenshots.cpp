/*
 * Serves the pending screenshot requests as their frames come by. A frame that is asked for is
 * read back once, and that image is saved for each request naming it. Handled requests leave the
 * pending list, so whatever `problems` still finds there is a frame the run did not reach.
 */
#include "desktop/Screenshots.h"

#include <algorithm>

#include "engine/render/Renderer.h"

namespace desktop {

bool Screenshots::wantsPixels(std::uint64_t frame) const {
    return std::any_of(_pending.begin(), _pending.end(), [frame](const ScreenshotRequest& r) { return r.frame == frame; });
}

void Screenshots::afterFrame(std::uint64_t frame, double, engine::Renderer* renderer) {
    if (!wantsPixels(frame)) return;
    const std::optional<engine::Image> image = renderer ? renderer->readFrame() : std::nullopt;
    for (const ScreenshotRequest& request : _pending) {
        if (request.frame != frame) continue;
        if (!image) {
            _failed.push_back(request.path + ": frame " + std::to_string(frame) + " could not be read back");
        } else if (!image->saveToPNG(request.path)) {
            _failed.push_back(request.path + ": could not be written");
        } else {
            _saved.push_back(request.path);
        }
    }
    // Requests go whether they were saved or failed; a failed one left here would be reported
    // twice by `problems`.
    std::erase_if(_pending, [frame](const ScreenshotRequest& r) { return r.frame == frame; });
}

std::vector<std::string> Screenshots::problems() const {
    std::vector<std::string> problems = _failed;
    for (const ScreenshotRequest& request : _pending) {
        problems.push_back(request.path + ": the run ended before frame " + std::to_string(request.frame));
    }
    return problems;
}

}  // namespace desktop
