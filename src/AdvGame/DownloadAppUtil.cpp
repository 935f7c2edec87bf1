/*
 * Keeps two records about promoted apps as text in the settings store. Each call loads the text
 * into a SchemeList and looks the scheme up, and a change writes the whole text back; nothing is
 * cached between calls. Schemes are checked before they are added, because a ";" or "," inside one
 * would split or shorten its entry on the next read.
 */
#include "AdvGame/DownloadAppUtil.h"

#include "AdvGame/SchemeList.h"
#include "engine/base/Log.h"
#include "engine/platform/Settings.h"

namespace {

constexpr const char* kSentKey = "listurlSchemesstate2";
constexpr const char* kStepKey = "listurlSchemesstate1";

// With ";" as the key end the whole entry is the key; with "," the key stops before the state
// digit.
SchemeList load(const char* key, char keyEnd) { return SchemeList(engine::Settings::instance().getStringForKey(key), keyEnd); }
void store(const char* key, const std::string& text) { engine::Settings::instance().setStringForKey(key, text); }

bool refuseUnstorable(const std::string& scheme) {
    if (SchemeList::isStorableKey(scheme)) return false;
    engine::log("DownloadAppUtil: scheme \"%s\" cannot be stored", scheme.c_str());
    return true;
}

std::string stepEntry(const std::string& scheme, int state) { return scheme + "," + std::to_string(state); }

}  // namespace

void DownloadAppUtil::addTolistAppDownload(const std::string& scheme) {
    if (refuseUnstorable(scheme)) return;
    SchemeList sent = load(kSentKey, ';');
    if (sent.find(scheme)) return;
    const std::string& text = sent.text();
    store(kSentKey, text.empty() ? scheme : text + ";" + scheme);
}

bool DownloadAppUtil::checkAppDownload(const std::string& scheme) { return load(kSentKey, ';').find(scheme).has_value(); }

void DownloadAppUtil::addTolistAppStep1(const std::string& scheme, int state) {
    if (refuseUnstorable(scheme)) return;
    // checkAppStep1 looks at a single character after the comma, so a longer or negative number
    // would be misread.
    if (state < 0 || state > 9) {
        engine::log("DownloadAppUtil: state %d of \"%s\" is not one digit, not stored", state, scheme.c_str());
        return;
    }
    SchemeList steps = load(kStepKey, ',');
    if (const auto entry = steps.find(scheme)) {
        steps.replace(*entry, stepEntry(scheme, state));
        store(kStepKey, steps.text());
    } else {
        // Each entry brings its own ";", so a new one can simply be appended: "a,0;" becomes
        // "a,0;b,1;".
        store(kStepKey, steps.text() + stepEntry(scheme, state) + ";");
    }
}

void DownloadAppUtil::removeAppStep1(const std::string& scheme) {
    SchemeList steps = load(kStepKey, ',');
    if (const auto entry = steps.find(scheme)) {
        steps.erase(*entry);
        store(kStepKey, steps.text());
    }
}

int DownloadAppUtil::checkAppStep1(const std::string& scheme) {
    const SchemeList steps = load(kStepKey, ',');
    const auto entry = steps.find(scheme);
    if (!entry) return -1;
    const std::string_view text = steps.entryText(*entry);
    // In "app,0" the scheme has 3 characters and the digit is at index 4. An entry that ends
    // before its digit reads as 1.
    return text.size() > scheme.size() + 1 && text[scheme.size() + 1] == '0' ? 0 : 1;
}
