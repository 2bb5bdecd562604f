/*
 * Stores a sheet's password and packs the protection records into the sheet's head. The password
 * itself is not written, only a 16-bit verifier.
 */
#include "runtime/core/code_page.h"
#include "xls/writer/biff/bits.h"
#include "xls/writer/worksheet.h"

namespace velquist::xls {
namespace {

std::uint32_t rotated_within_15_bits(std::uint32_t byte, int count) {
    constexpr int width = 15;
    constexpr std::uint32_t mask = 0x7FFF;
    // Bits pushed past bit 14 come back at the bottom: 0x61 by 9 is 0xC200, which becomes 0x4201.
    const auto shifted = uf_bitshl(byte, count % width);
    return uf_bitor(uf_bitand(shifted, mask), uf_bitshr(shifted, width));
}

} // namespace

void n_xls_worksheet::of_protect(std::string_view password) {
    is_password = std::string(password);
}

std::uint32_t n_xls_worksheet::of_encode_password(std::string_view password) {
    constexpr std::uint32_t salt = 0xCE4B;
    if (password.empty())
        return 0;
    std::uint32_t verifier = 0;
    int position = 0;
    // Positions count bytes from 1, not characters. For "a" the result is 0xC2 ^ 1 ^ 0xCE4B =
    // 0xCE88.
    for (const unsigned char byte : to_cp936(password))
        verifier = uf_bitxor(verifier, rotated_within_15_bits(byte, ++position));
    return uf_bitxor(uf_bitxor(verifier, position), salt);
}

void n_xls_worksheet::of_pack_protect() {
    of_append_head(Record(RecordId::Protect).u16(1));
}

// Needs a password set by of_protect, as it is dereferenced unchecked.
void n_xls_worksheet::of_pack_password() {
    of_append_head(Record(RecordId::Password).u16(of_encode_password(*is_password)));
}

} // namespace velquist::xls
