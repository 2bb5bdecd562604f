/*
 * Builds BIFF8 records and cuts and encodes their text. A Record starts with a length of zero,
 * gathers its fields and learns its length on conversion to Blob. That conversion moves the bytes
 * out, so it must be the last use of the object.
 */
#include "xls/writer/biff/record.h"

#include "runtime/core/unicode.h"

namespace velquist::xls {

Blob utf16le(std::u16string_view text) {
    Blob bytes;
    bytes.reserve(2 * text.size());
    for (const char16_t unit : text)
        append_little_endian(bytes, unit, 2);
    return bytes;
}

std::u16string_view left_units(std::u16string_view text, std::size_t units) {
    if (units >= text.size())
        return text;
    // If the last unit kept would be the first half of a pair, it goes too: a letter and a pair,
    // cut to 2 units, leave 1.
    const bool cuts_pair = units > 0 && is_high_surrogate(text[units - 1]);
    return text.substr(0, cuts_pair ? units - 1 : units);
}

Record& Record::bytes(std::string_view bytes) {
    bytes_ += bytes;
    return *this;
}

Record::operator Blob() {
    // The length counts the body without its header.
    const auto length = bytes_.size() - record_header_size;
    bytes_[2] = static_cast<char>(length);
    bytes_[3] = static_cast<char>(length >> 8);
    return std::move(bytes_);
}

Blob of_pack_bof(Substream type) {
    constexpr int biff_version = 0x0600;
    constexpr int build = 6319;
    constexpr int build_year = 1997;
    constexpr int file_history = 0x4041;
    constexpr int lowest_version = 0x0106;
    return Record(RecordId::Bof)
        .u16(biff_version)
        .u16(static_cast<std::uint16_t>(type))
        .u16(build)
        .u16(build_year)
        .u32(file_history)
        .u32(lowest_version);
}

Blob of_pack_eof() {
    return Record(RecordId::Eof);
}

} // namespace velquist::xls
