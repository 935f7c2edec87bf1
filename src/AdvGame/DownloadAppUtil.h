#pragma once
#include <string>

// Which promoted apps were sent to the store ("listurlSchemesstate2": schemes joined by ";") and
// their install step ("listurlSchemesstate1": "scheme,digit;" per app), in the settings store.
// Membership is by whole entry, so "app" is not found inside "myapp".
class DownloadAppUtil {
public:
    static void addTolistAppDownload(const std::string& scheme);
    static bool checkAppDownload(const std::string& scheme);
    // Sets the scheme's state (0-9, one digit in the stored form), adding the entry when missing.
    static void addTolistAppStep1(const std::string& scheme, int state);
    static void removeAppStep1(const std::string& scheme);
    // -1 when the scheme has no entry; else 0 for state 0 and 1 for any other state.
    static int checkAppStep1(const std::string& scheme);
};
