/*
 * Checks which strings isWebAddress accepts and how printable escapes bytes. The address cases
 * form a table run through one parameterized test, while the escaping test compares whole strings,
 * so an escape too many fails as surely as one too few.
 */
#include "engine/platform/WebAddress.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/base/Printable.h"

namespace {

// GoogleTest finds PrintTo by argument lookup, so a failure shows the case name instead of a dump
// of the struct.
struct AddressCase {
    const char* name;
    std::string address;
    bool opens;
    friend void PrintTo(const AddressCase& c, std::ostream* os) { *os << c.name; }
};

class WebAddressCases : public testing::TestWithParam<AddressCase> {};

TEST_P(WebAddressCases, OnlyWellFormedHttpAndHttpsOpen) {
    EXPECT_EQ(engine::isWebAddress(GetParam().address), GetParam().opens);
}

// The lambda turns each name into a test name suffix, so names must be unique and alphanumeric.
// NulInside passes its length because a plain literal would stop at the NUL: 22 characters of
// address, the NUL and the x make 24.
INSTANTIATE_TEST_SUITE_P(
    Cases, WebAddressCases,
    testing::Values(AddressCase{"Https", "https://promo.example/a?b=1#c", true},
                    AddressCase{"HttpWithPortAndUser", "http://me@promo.example:8080/", true},
                    AddressCase{"UpperCaseScheme", "HTTPS://PROMO.EXAMPLE/", true},
                    AddressCase{"Ipv6", "http://[::1]/", true},
                    AddressCase{"SchemeOnly", "http://", false},
                    AddressCase{"NewlineAfterScheme", "http://\nINFO forged line", false},
                    AddressCase{"ControlByteInPath", "https://promo.example/\x01", false},
                    AddressCase{"DeleteByte", "https://promo.example/\x7f", false},
                    AddressCase{"NulInside", std::string("https://promo.example/\0x", 24), false},
                    AddressCase{"Space", "https://promo.example/a b", false},
                    AddressCase{"TabInHost", "https://promo\t.example/", false},
                    AddressCase{"File", "file:///etc/passwd", false}, AddressCase{"Ftp", "ftp://promo.example/", false},
                    AddressCase{"Javascript", "javascript:alert(1)", false},
                    AddressCase{"BadPort", "http://promo.example:99999/", false}, AddressCase{"Empty", "", false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PrintableTest, ControlBytesAndBackslashesAreEscapedTheRestKept) {
    // The length 9 keeps the final NUL in the input. A backslash becomes \x5c, so escaped output
    // cannot be confused with a literal backslash in the text.
    EXPECT_EQ(engine::printable(std::string("a\nb\r\x01\x7f\\c\0", 9)), "a\\x0ab\\x0d\\x01\\x7f\\x5cc\\x00");
    // The two bytes above 0x7f are UTF-8 for one accented letter and must pass unchanged.
    EXPECT_EQ(engine::printable("https://promo.example/\xc3\xa9"), "https://promo.example/\xc3\xa9");
}

}  // namespace
