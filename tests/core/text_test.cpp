/*
 * Checks character-based text functions, UTF-8 and UTF-16 conversion, code page 936 and name
 * sorting. Positions count whole characters from 1, and 𠮷, which needs a surrogate pair in UTF-16,
 * tests for cuts inside a character. Malformed or unencodable input is replaced and conversion
 * carries on.
 */
#include "runtime/core/code_page.h"
#include "runtime/core/text.h"
#include "runtime/core/unicode.h"
#include "tests/support/testing.h"

#include <algorithm>

namespace velquist {
namespace {

using Texts = std::vector<std::string>;

TEST(Text, NoCutFallsInsideACharacter) {
    EXPECT_EQ(length("𠮷田a"), 3);
    EXPECT_EQ(left("𠮷田a", 1), "𠮷");
    EXPECT_EQ(right("𠮷田a", 2), "田a");
    EXPECT_EQ(right("𠮷田a", -1), "");
    EXPECT_EQ(mid("𠮷田a", 2, 9), "田a");
    EXPECT_EQ(mid("𠮷田a", 4), "");
    EXPECT_EQ(pos("田𠮷田", "田", 2), 3);
    EXPECT_EQ(byte_length("𠮷田a"), 5);
    // The a takes one byte and the other two characters two each; 田 would need a fifth, so it is
    // left out whole.
    EXPECT_EQ(left_bytes("a𠮷田", 4), "a𠮷");
}

TEST(Text, SplittingKeepsEmptyPieces) {
    EXPECT_EQ(split(",a,,", ','), (Texts{"", "a", "", ""}));
    EXPECT_EQ(split("", ','), Texts{});
    EXPECT_EQ(join({"", "a", ""}, "、"), "、a、");
    // Inserted text isn't scanned again, or doubling ~ would not end.
    EXPECT_EQ(replace_all("~a~", "~", "~~"), "~~a~~");
}

TEST(Text, ToLongGivesZeroForWhatItCannotHold) {
    EXPECT_EQ(to_long(" -12.9"), -12);
    EXPECT_EQ(to_long("!"), 0);
    EXPECT_EQ(to_long("2147483648"), 0);
}

TEST(Unicode, ConvertsBothWaysAndSurvivesMalformedInput) {
    EXPECT_EQ(to_utf16("aé田𠮷"), u"aé田𠮷");
    EXPECT_EQ(from_utf16(u"aé田𠮷"), "aé田𠮷");
    // Each byte of the truncated and of the overlong sequence gives its own U+FFFD, and the z
    // between them survives.
    EXPECT_EQ(to_utf16("\xE7\x94z\xC0\x80"), u"\uFFFD\uFFFDz\uFFFD\uFFFD");
    EXPECT_EQ(from_utf16(std::u16string{0xD842, u'z'}), "\uFFFDz");
}

TEST(CodePage, SubstitutesAndGoesOn) {
    EXPECT_EQ(to_cp936("a工𠮷资€"), "a\xB9\xA4?\xD7\xCA\x80");
    EXPECT_EQ(from_cp936("a\xB9\xA4\xFF\xD7\xCA\x80\xB9"), "a工?资€?");
}

TEST(CodePage, NamesSortInPinyinOrder) {
    Texts names{"𠮷田", "张三", "王五", "李四", "李", "陈七", "Zoe"};
    std::ranges::sort(names, Collated{});
    EXPECT_EQ(names, (Texts{"Zoe", "陈七", "李", "李四", "王五", "张三", "𠮷田"}));
}

} // namespace
} // namespace velquist
