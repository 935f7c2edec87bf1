/*
 * Turns the process environment into a two-letter language code. deviceLanguageCode takes the
 * first variable that holds text and passes it to languageCodeFromLocale, so an unusable value
 * there gives "en" and later variables are not tried.
 */
#include "engine/platform/DeviceLanguage.h"

#include <cctype>
#include <cstdlib>

namespace engine {
namespace {

constexpr const char* kDefaultLanguage = "en";
constexpr const char* kLocaleVariables[] = {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"};

bool isLetter(char c) { return std::isalpha(static_cast<unsigned char>(c)) != 0; }

}  // namespace

std::string languageCodeFromLocale(std::string_view locale) {
    // The language is the leading run of letters; "_", ".", "@", ":" or the end must follow.
    std::size_t letters = 0;
    while (letters < locale.size() && isLetter(locale[letters])) ++letters;
    // The size test comes first, so locale[letters] is not read past the end. "eng_US" has three
    // letters and "C" one, so both give "en".
    const bool ends = letters == locale.size() || std::string_view("_.@:-").find(locale[letters]) != std::string_view::npos;
    if (letters != 2 || !ends) return kDefaultLanguage;
    std::string code(locale.substr(0, 2));
    for (char& c : code) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return code;
}

std::string deviceLanguageCode() {
    for (const char* name : kLocaleVariables) {
        const char* value = std::getenv(name);
        if (value && *value) return languageCodeFromLocale(value);
    }
    return kDefaultLanguage;
}

}  // namespace engine
