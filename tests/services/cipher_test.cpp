/*
 * Checks f_encrypt and f_decrypt against fixed results, then in a round trip over several texts
 * and keys, and last on null arguments. Both directions are tested on the same pairs, so a change
 * to one of them alone shows up.
 */
#include "contracts/functions.h"
#include "runtime/core/code_page.h"
#include "tests/support/testing.h"

namespace velquist::test {
namespace {

TEST(Cipher, ShiftsEachByteByTheKeyAndTheBytesBeforeIt) {
    const struct {
        std::string text;
        std::string key;
        std::string cipher_text;
    } cases[] = {
        {"AB", "ab", "\x67\xcf"},
        {"AB", "ba", "\x66\xcd"},
        {"工资", "密钥", "\xb4\x54\xdb\xaa"},
        {"A", "", "A"},
        {"abc", "", "\x61\xc3\x88"},
        {"", "ab", ""},
        // So long a key would overflow a running sum of 32 bits.
        {"pay", repeated("鼎", 3000), "\x52\x95\x43"},
    };
    for (const auto& [text, key, cipher_text] : cases) {
        // A failure prints the size of the key instead of the key, which may be thousands of
        // characters long.
        EXPECT_EQ(f_encrypt(text, key), cipher_text) << text << " " << key.size();
        EXPECT_EQ(f_decrypt(cipher_text, key), text) << text << " " << key.size();
    }
}

TEST(Cipher, GivesBackEveryTextOfTheCodePage) {
    const std::string texts[] = {"张三 1250.00", "~!@#$%^&*()_+{}|:\"<>?", "\x01\x7f", "鼎齄"};
    const std::string keys[] = {"", "k", "口令", repeated("口令", 200)};
    for (const auto& text : texts) {
        for (const auto& key : keys) {
            const auto cipher_text = f_encrypt(text, key);
            // The length is measured in code page 936, where a Chinese character takes two bytes,
            // not the three it usually has in UTF-8.
            EXPECT_EQ(cipher_text.size(), to_cp936(text).size());
            // A zero byte would cut the result short wherever it is handled as a C string.
            EXPECT_EQ(cipher_text.find('\0'), std::string::npos);
            EXPECT_EQ(f_decrypt(cipher_text, key), text);
        }
    }
}

TEST(Cipher, AnswersNullWithTheEmptyTextAndDropsBytesThatDecipherToNothing) {
    for (const auto& [text, key] :
         {std::pair<Nullable<std::string>, Nullable<std::string>>{null, "key"},
          {"text", null},
          {null, null}}) {
        EXPECT_EQ(f_encrypt(text, key), "");
        EXPECT_EQ(f_decrypt(text, key), "");
    }
    // Without a key the first byte is not shifted, and the second then deciphers to 0.
    EXPECT_EQ(f_decrypt("\x05\x05\x0a", ""), "\x05");
}

} // namespace
} // namespace velquist::test
