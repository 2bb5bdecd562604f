/*
 * Holds the base64 encoder to tables of texts and their encodings, where a zero digit is not
 * written and a foreign character is read as zero.
 */
#include "calvix/services/nvo_encrypt.h"
#include "tests/support/testing.h"

namespace velquist::test {
namespace {

const calvix::nvo_encrypt encoder;

// The byte of "8" is 0x38, whose bits make the digits O and A; the A is zero and left out, which
// gives O==.
TEST(Encoder, WritesBase64OfTheCodePageBytesWithoutItsZeroDigit) {
    const std::pair<const char*, const char*> cases[] = {
        {"", ""},       {"abc", "YWJj"},      {"abcd", "YWJjZ=="},     {"a", "YQ=="},
        {"ab", "YWI="}, {"8", "O=="},         {"10", "MT="},           {"101", "MTx"},
        {"ab@", "YWJ"}, {"密码", "w9zC6w=="}, {"\x01\x01\x01", "QEB"},
    };
    for (const auto& [text, encoded] : cases)
        EXPECT_EQ(encoder.of_base64_encode(text), encoded) << text;
}

// In MT=x the = counts as zero, so it reads like MTAx. A zero byte is dropped: YQBj holds 61 00 63
// and gives ac.
TEST(Encoder, ReadsTrueBase64AndCountsForeignCharactersAsZero) {
    const std::pair<const char*, const char*> cases[] = {
        {"", ""},       {"===", ""},     {"YWJj", "abc"},      {"MTAx", "101"},   {"YQ=====", "a"},
        {"YWI=", "ab"}, {"YWJ", "ab"},   {"w9zC6w==", "密码"}, {"YWJjZ", "abcd"}, {"YWJjA", "abc"},
        {"YU", "a@"},   {"MT x", "101"}, {"MT=x", "101"},      {"YQBj", "ac"},
    };
    for (const auto& [encoded, text] : cases)
        EXPECT_EQ(encoder.of_base64_decode(encoded), text) << encoded;
}

} // namespace
} // namespace velquist::test
