/*
 * Tests how a language code is derived, first from a single locale string and then from the
 * process environment. Both tests walk a table, and a failing row prints the value or the code it
 * belongs to.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/platform/DeviceLanguage.h"

namespace {

struct LocaleCase {
    const char* value;
    const char* code;
};

TEST(DeviceLanguage, LanguagePartOfALocale) {
    // Only a two-letter language part counts, and it comes back in lower case: "DE_de" gives "de".
    // The three-letter "fil_PH", the digit in "1x_YY", "C", "POSIX" and an empty string all give
    // "en".
    for (const LocaleCase c : {LocaleCase{"vi_VN.UTF-8", "vi"}, LocaleCase{"en_US", "en"}, LocaleCase{"DE_de", "de"},
                               LocaleCase{"fr", "fr"}, LocaleCase{"pt_BR.UTF-8@euro", "pt"}, LocaleCase{"ja:en", "ja"},
                               LocaleCase{"sr@latin", "sr"}, LocaleCase{"C", "en"}, LocaleCase{"C.UTF-8", "en"},
                               LocaleCase{"POSIX", "en"}, LocaleCase{"fil_PH", "en"}, LocaleCase{"1x_YY", "en"},
                               LocaleCase{"", "en"}}) {
        EXPECT_EQ(engine::languageCodeFromLocale(c.value), c.code) << '"' << c.value << '"';
    }
}

// Each row sets LANGUAGE, LC_ALL, LC_MESSAGES, LANG (nullptr = unset); the first non-empty one wins.
TEST(DeviceLanguage, FirstSetVariableDecides) {
    struct Row {
        const char* values[4];
        const char* code;
    };
    const char* names[4] = {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"};
    const Row rows[] = {
        {{nullptr, nullptr, nullptr, "vi_VN.UTF-8"}, "vi"},
        {{"", "", nullptr, "vi_VN.UTF-8"}, "vi"},
        {{nullptr, "de_DE.UTF-8", "fr_FR", "vi_VN"}, "de"},
        {{nullptr, nullptr, "fr_FR", "vi_VN"}, "fr"},
        {{"es:en", "de_DE", nullptr, nullptr}, "es"},
        {{nullptr, "C", nullptr, "vi_VN"}, "en"},
        {{nullptr, nullptr, nullptr, nullptr}, "en"},
    };
    for (const Row& row : rows) {
        for (int i = 0; i < 4; ++i) {
            // Each row sets or removes all four variables, so neither the previous row nor the
            // shell can decide. An empty value is set, not removed: row two passes over "" twice
            // and takes "vi" from LANG.
            if (row.values[i]) {
                setenv(names[i], row.values[i], 1);
            } else {
                unsetenv(names[i]);
            }
        }
        EXPECT_EQ(engine::deviceLanguageCode(), row.code) << "expected " << row.code;
    }
}

}  // namespace
