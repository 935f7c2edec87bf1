#pragma once
#include <functional>
#include <string>

namespace desktop {

// Share, rate, store, web and phone requests on the desktop: a toast says what would happen, the
// address is logged ("Desktop link: <address>") and, when links may open, handed to the opener.
// Only well-formed http and https addresses are ever opened: the web links come from a promotion
// server. The logged address has its control bytes escaped.
// Main thread only.
class LinkAnswers {
public:
    static constexpr const char* kStorePage = "https://gnatwing.example/store";

    using Opener = std::function<void(const std::string& address)>;

    // `opener` null: addresses are only logged (no --open-links).
    explicit LinkAnswers(Opener opener) : _opener(std::move(opener)) {}

    void share();
    void shareImage(const std::string& path);
    void rate();
    void gotoStore(const std::string& id);
    void openWeb(const std::string& address);
    void callPhone(const std::string& number);

    // The desktop's URL handler (xdg-open), started without a shell, not waited for; in a browser a
    // new tab.
    static void openWithDesktop(const std::string& address);

private:
    void follow(const std::string& address);

    Opener _opener;
};

}  // namespace desktop
