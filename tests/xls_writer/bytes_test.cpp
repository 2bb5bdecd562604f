/*
 * Checks the lowest layer of the writer, where values become bytes: packing, hex digits, line
 * breaks, code pages, bit operations, and the splitting of long records and string tables. Most
 * expectations are hex dumps or exact strings, so a single wrong byte fails. Record sizes are
 * chosen right at and just past a limit.
 */
#include "runtime/core/text.h"
#include "tests/xls_writer/fixture.h"
#include "xls/writer/biff/bits.h"
#include "xls/writer/biff/subroutines.h"
#include "xls/writer/biff/unicode.h"

namespace velquist::xls {
namespace {

using namespace n_xls_subroutines;
using namespace std::literals;
using Packer = MessagesTest;

// Low bytes come first and higher ones are dropped: 70000 is 0x11170, of which 'v' keeps 0x1170,
// and 300 is 0x12C, of which 'C' keeps 2C.
TEST_F(Packer, PacksLittleEndianAndKeepsTheLowBytes) {
    EXPECT_EQ(hex(of_pack('v', 70000)), "70 11");
    EXPECT_EQ(hex(of_pack('V', 16449)), "41 40 00 00");
    EXPECT_EQ(hex(of_pack('C', 300) + of_pack('c', 65)), "2C 41");
    EXPECT_EQ(hex(of_pack('d', 0.5)), "00 00 00 00 00 00 E0 3F");
}

// Nothing is converted between whole and floating numbers. A mismatch gives an empty result and a
// message, not an exception.
TEST_F(Packer, ReportsATypeThatDoesNotFitTheValue) {
    EXPECT_EQ(of_pack('d', 1), "");
    EXPECT_EQ(of_pack('V', 1.0), "");
    EXPECT_THAT(take_messages(),
                ElementsAre("Error: Invalid argument type in of_pack('d', ulong)",
                            "Error: Invalid argument type in of_pack('V', double)"));
}

// Only capital letters count as digits: in 0a and 1f the letter is read as 0, giving 00 and 10. A
// single digit left at the end makes a byte of its own, 0C.
TEST_F(Packer, DecodesHexDigits) {
    EXPECT_EQ(hex(*of_hex_to_blob("0A1F0a1fABC")), "0A 1F 00 10 AB 0C");
    EXPECT_TRUE(of_hex_to_blob("").is_null());
}

// A line feed takes all the carriage returns just before it, so \r\r\n becomes one line feed.
// Other returns become one each, so \n\r and \r\r make two.
TEST_F(Packer, LeavesOnlyLineFeeds) {
    EXPECT_EQ(of_fix_newlines("a\r\nb\rc\r\r\nd\n\re\r\rf\r"), "a\nb\nc\nd\n\ne\n\nf\n");
}

// A character that the code page lacks is replaced per UTF-16 unit, so the surrogate pair gives
// two marks. The sv suffix keeps the zero inside the literal, where decoding stops. An unknown
// code page gives an empty text.
TEST(CodePage, ConvertsBothWaysAndSubstitutes) {
    EXPECT_EQ(n_cst_unicode::of_ansi_to_utf16("a\xD6\xD0"), u"a中");
    EXPECT_EQ(of_utf16_encode_cp("\xD6\xD0", 936), u"中");
    EXPECT_EQ(of_utf16_encode_cp("a", 12345), u"");
    EXPECT_EQ(of_utf16_decode(u"中한\0b"sv), "\xD6\xD0?");
    EXPECT_EQ(of_utf16_decode_default(u"?한𠮷", 0, '_'), "?___");
    EXPECT_EQ(of_utf16_encode("𠮷"), u"𠮷");
}

TEST(Bits, DropWhatLeavesTheirWidth) {
    // The result keeps 16 bits: 0x2345 xor 0xFF is 0x23BA.
    EXPECT_EQ(uf_bitxor(0x12345, 0xFF), 0x23BAU);
    EXPECT_EQ(uf_bitshl(3, 31), 0x80000000U);
    EXPECT_EQ(uf_bitshr(0x80000000, 31), 1U);
    // C++ leaves a 32-bit shift by 32 undefined, so the function must handle it itself.
    EXPECT_EQ(uf_bitshl(1, 32), 0U);
}

TEST(Continuation, CutsALongRecordWithoutLosingAByte) {
    // Sizes include the 4-byte header. The first piece holds 8220 bytes, since its header counts
    // towards 8224, while later pieces hold 8224: 16449 = 4 + 8220 + 8224 + 1.
    const std::pair<std::size_t, std::vector<std::size_t>> cases[] = {
        {8224, {8220}}, {8225, {8220, 1}}, {16448, {8220, 8224}}, {16449, {8220, 8224, 1}}};
    for (const auto& [size, expected_bodies] : cases) {
        Blob body;
        // The pattern repeats every 251 bytes, which divides neither piece length, so a lost or
        // repeated piece shows.
        while (body.size() < size - record_header_size)
            body += static_cast<char>(body.size() % 251);

        Blob expected;
        std::size_t taken = 0;
        for (const auto length : expected_bodies) {
            expected += Record(taken == 0 ? RecordId::ImData : RecordId::Continue)
                            .bytes(body.substr(taken, length));
            taken += length;
        }
        EXPECT_TRUE(of_add_continue(Record(RecordId::ImData).bytes(body)) == expected) << size;
    }
}

// A repeated text gets its first index but still counts in the total, hence 4 uses of 3 texts.
// Buckets hold two texts and store where each begins: the first at 100 + 4 + 8 = 112 (0x70), the
// third at 100 + 24 + 9 = 133 (0x85).
TEST(SharedStrings, SplitAcrossRecordsAndIndexTheirBuckets) {
    n_cst_sst table(24, 2);
    std::vector<std::uint32_t> indexes;
    for (const auto* text : {"AB", "CDE", "FGHIJ", "AB"})
        indexes.push_back(table.of_add_text(text));

    EXPECT_THAT(indexes, ElementsAre(0, 1, 2, 0));
    EXPECT_EQ(hex(table.of_sst_records(100)),
              "FC 00 14 00 04 00 00 00 03 00 00 00 02 00 01 41 00 42 00 03 00 01 43 00 "
              "3C 00 12 00 01 44 00 45 00 05 00 01 46 00 47 00 48 00 49 00 4A 00");
    EXPECT_EQ(hex(table.of_extsst_record()),
              "FF 00 12 00 02 00 70 00 00 00 0C 00 00 00 85 00 00 00 09 00 00 00");
}

// The limit includes the 4-byte header, and # stands for the two counts. A text's 3-byte head
// stays with its first character: "A" would need 12 + 5 = 17 bytes, so under 16 it moves over
// whole. A continued text starts with its flag byte again, and a surrogate pair counts as one
// character.
TEST(SharedStrings, CutOnlyBetweenWholeCharacters) {
    const struct {
        std::size_t limit;
        const char* text;
        const char* records;
    } cases[] = {{16, "", "FC 00 0B 00 # 00 00 01"},
                 {16, "A", "FC 00 08 00 # 3C 00 05 00 01 00 01 41 00"},
                 {18, "AB", "FC 00 0D 00 # 02 00 01 41 00 3C 00 03 00 01 42 00"},
                 {18, "𠮷", "FC 00 08 00 # 3C 00 07 00 02 00 01 42 D8 B7 DF"},
                 {19, "A𠮷", "FC 00 0D 00 # 03 00 01 41 00 3C 00 05 00 01 42 D8 B7 DF"},
                 {17, "ABCDEFGH",
                  "FC 00 0D 00 # 08 00 01 41 00 3C 00 0D 00 01 42 00 43 00 44 00 45 00 46 00 47 00 "
                  "3C 00 03 00 01 48 00"}};
    for (const auto& [limit, text, records] : cases) {
        n_cst_sst table(limit);
        table.of_add_text(text);
        EXPECT_EQ(hex(table.of_sst_records(0)),
                  replace_all(records, "#", "01 00 00 00 01 00 00 00"))
            << text;
    }
}

} // namespace
} // namespace velquist::xls
