#pragma once
#include <string>
#include <string_view>

namespace engine {

// The device's two-letter language code, lower case: on the desktop from the first of LANGUAGE,
// LC_ALL, LC_MESSAGES and LANG that is set and not empty ("vi_VN.UTF-8" gives "vi"). "en" when
// that value names no language ("C", "POSIX", garbage) or none is set.
std::string deviceLanguageCode();

// The language part of one locale value such as "pt_BR.UTF-8@euro" or "de:en"; "en" if none.
std::string languageCodeFromLocale(std::string_view locale);

}  // namespace engine
