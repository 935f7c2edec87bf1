/*
 * Answers each request with a toast; those that lead to a page then pass their address to
 * follow(), the one place that decides whether it is opened.
 */
#include "desktop/LinkAnswers.h"

#include "desktop/PlatformToast.h"
#include "engine/base/Log.h"
#include "engine/base/Printable.h"
#include "engine/platform/WebAddress.h"

namespace desktop {

void LinkAnswers::share() { platformToast("Shared: a link to Gnatwing"); }

void LinkAnswers::shareImage(const std::string& path) { platformToast("Shared: the picture " + path); }

void LinkAnswers::rate() {
    platformToast("Opening the store page to rate the game");
    follow(kStorePage);
}

void LinkAnswers::gotoStore(const std::string& id) {
    platformToast("Opening the store page");
    // The id is appended as it is: "42" gives the store page's address followed by "/42".
    follow(std::string(kStorePage) + "/" + id);
}

void LinkAnswers::openWeb(const std::string& address) {
    platformToast("Opening the web page");
    follow(address);
}

void LinkAnswers::callPhone(const std::string& number) { platformToast("Calling " + number); }

void LinkAnswers::follow(const std::string& address) {
    engine::log("Desktop link: %s", engine::printable(address).c_str());
    // Comes after the log line, so a run without an opener still records where each link would
    // have led.
    if (!_opener) return;
    if (!engine::isWebAddress(address)) {
        engine::log("Desktop link: not opened, not a well-formed http or https address");
        return;
    }
    _opener(address);
}

}  // namespace desktop
