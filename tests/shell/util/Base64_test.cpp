/*
 * Checks base64 encoding and decoding against fixed pairs, input that breaks off or holds foreign
 * characters, and round trips over all byte values.
 */
#include <gtest/gtest.h>

#include "util/base64.h"

namespace {

// Passes the size along, so zero bytes inside the text are encoded too.
std::string encode(const std::string& bytes) {
    return base64_encode(reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<unsigned int>(bytes.size()));
}

TEST(Base64, EncodesRfc4648Vectors) {
    // The explicit lengths keep the zero bytes, at which a plain literal would end. FB FF BF
    // splits into 62, 63, 62, 63, which covers both '+' and '/'.
    const std::pair<std::string, std::string> cases[] = {
        {"", ""},         {"f", "Zg=="},         {"fo", "Zm8="},         {"foo", "Zm9v"},
        {"foob", "Zm9vYg=="}, {"fooba", "Zm9vYmE="}, {"foobar", "Zm9vYmFy"},
        {std::string("\xFB\xFF\xBF", 3), "+/+/"},
        {std::string("\0\0", 2), "AAA="},
    };
    for (const auto& [plain, coded] : cases) {
        EXPECT_EQ(encode(plain), coded);
        EXPECT_EQ(base64_decode(coded), plain) << coded;
    }
}

TEST(Base64, DecodeStopsAtTheFirstCharacterOutsideTheAlphabet) {
    const std::pair<std::string, std::string> cases[] = {
        {"Zm9v YmFy", "foo"},      // space
        {"Zm9vYg==Zm9v", "foob"},  // text after padding is ignored
        {"Zm9vY", "foo"},          // a lone last character carries no whole byte
        {"Zm9vYm", "foob"},
        {"Zm9vYmE", "fooba"},
        {"Zm9v\nYmFy", "foo"},
        {"-Zm9v", ""},
        {"", ""},
    };
    for (const auto& [coded, plain] : cases) EXPECT_EQ(base64_decode(coded), plain) << coded;
}

TEST(Base64, RoundTripsEveryByteValue) {
    std::string all;
    for (int i = 0; i < 256; ++i) all += static_cast<char>(i);
    for (std::size_t length = 0; length <= 5; ++length) {
        // Pieces run from 6 to 11 bytes, up to the value 255, so each padding length occurs.
        const std::string piece = all.substr(250 - length);
        EXPECT_EQ(base64_decode(encode(piece)), piece);
    }
    EXPECT_EQ(base64_decode(encode(all)), all);
}

}  // namespace
