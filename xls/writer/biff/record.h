#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace velquist::xls {

/// Bytes of the file, not text.
using Blob = std::string;

enum class RecordId : std::uint16_t {
    Eof = 0x000A,
    Protect = 0x0012,
    Password = 0x0013,
    Header = 0x0014,
    Footer = 0x0015,
    ExternSheet = 0x0017,
    Name = 0x0018,
    VPageBreaks = 0x001A,
    HPageBreaks = 0x001B,
    Selection = 0x001D,
    DateMode = 0x0022,
    LeftMargin = 0x0026,
    RightMargin = 0x0027,
    TopMargin = 0x0028,
    BottomMargin = 0x0029,
    PrintHeaders = 0x002A,
    PrintGridlines = 0x002B,
    Font = 0x0031,
    Continue = 0x003C,
    Window1 = 0x003D,
    Pane = 0x0041,
    CodePage = 0x0042,
    DefColWidth = 0x0055,
    Obj = 0x005D,
    ColInfo = 0x007D,
    ImData = 0x007F,
    WsBool = 0x0081,
    GridSet = 0x0082,
    HCenter = 0x0083,
    VCenter = 0x0084,
    BoundSheet = 0x0085,
    Palette = 0x0092,
    Scl = 0x00A0,
    Setup = 0x00A1,
    Xf = 0x00E0,
    MergedCells = 0x00E5,
    Sst = 0x00FC,
    LabelSst = 0x00FD,
    ExtSst = 0x00FF,
    SupBook = 0x01AE,
    Dimensions = 0x0200,
    Blank = 0x0201,
    Number = 0x0203,
    Row = 0x0208,
    Window2 = 0x023E,
    Style = 0x0293,
    Format = 0x041E,
    Bof = 0x0809,
};

/// The identifier and the length of the body, 16 bits each.
inline constexpr std::size_t record_header_size = 4;
inline constexpr std::size_t max_record_body = 8224;
/// The option byte in front of characters that take 16 bits each.
inline constexpr int wide_characters = 1;

/// Appends the low `width` bytes of `value`, the least significant first.
inline void append_little_endian(Blob& bytes, std::uint64_t value, int width) {
    for (int i = 0; i < width; ++i, value >>= 8)
        bytes += static_cast<char>(value);
}

/// Two bytes for each unit, the low one first.
Blob utf16le(std::u16string_view text);

/// At most `units` from the start of `text`, never ending on half a surrogate pair.
std::u16string_view left_units(std::u16string_view text, std::size_t units);

/// One BIFF8 record, written field by field and read as its bytes, header included:
///
///     const Blob zoom = Record(RecordId::Scl).u16(percent).u16(100);
///
/// Fields are little-endian, and a value too wide for its field keeps its low bytes.
class Record {
public:
    explicit Record(RecordId id) { u16(static_cast<std::uint16_t>(id)).u16(0); }

    Record& u8(std::uint64_t value) { return field(value, 1); }
    Record& u16(std::uint64_t value) { return field(value, 2); }
    Record& u32(std::uint64_t value) { return field(value, 4); }
    Record& f64(double value) { return field(std::bit_cast<std::uint64_t>(value), 8); }
    Record& bytes(std::string_view bytes);
    /// The option byte and the characters; the count in front of them is the caller's.
    Record& characters(std::u16string_view text) {
        return u8(wide_characters).bytes(utf16le(text));
    }

    /// The bytes so far, header included.
    std::size_t size() const { return bytes_.size(); }

    /// Fills in the length and gives the bytes away.
    operator Blob();

private:
    Record& field(std::uint64_t value, int width) {
        append_little_endian(bytes_, value, width);
        return *this;
    }

    Blob bytes_;
};

enum class Substream : std::uint16_t { Globals = 0x0005, Worksheet = 0x0010 };

/// The records that open and close the globals and every sheet.
Blob of_pack_bof(Substream type);
Blob of_pack_eof();

} // namespace velquist::xls
