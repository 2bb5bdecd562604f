/*
 * Converts a 24-bit BMP file into the form a sheet stores: a small core header followed by padded
 * pixel rows from the bottom up. The path overload reads the file and turns each fault into a
 * message, while the parser itself only returns the fault. Parsing checks the length, then the
 * signature, then the header fields, and last the size of the pixel data, each step relying on the
 * ones before it.
 */
#include "xls/writer/sheet/bitmap.h"

#include "runtime/platform/files.h"
#include "xls/writer/limits.h"

namespace velquist::xls {
namespace {

constexpr std::size_t file_header_size = 54;
// The core header keeps each side in two bytes.
constexpr std::int64_t max_side = 65535;
constexpr int bits_per_pixel = 24;

struct FileHeader {
    std::uint32_t pixel_offset;
    std::int64_t width;
    /// Negative when the rows run from the top down.
    std::int64_t height;
    std::uint32_t planes;
    std::uint32_t bit_depth;
    std::uint32_t compression;
};

// Needs more than 33 bytes, which the caller's length check ensures. Fields are little-endian, so
// they are read from the last byte down: 36 00 00 00 gives 54.
FileHeader read_header(std::string_view file) {
    const auto field = [file](std::size_t offset, std::size_t width) {
        std::uint32_t value = 0;
        while (width-- > 0)
            value = value << 8 | static_cast<unsigned char>(file[offset + width]);
        return value;
    };
    return {.pixel_offset = field(10, 4),
            .width = static_cast<std::int32_t>(field(18, 4)),
            .height = static_cast<std::int32_t>(field(22, 4)),
            .planes = field(26, 2),
            .bit_depth = field(28, 2),
            .compression = field(30, 4)};
}

// The first fault found decides the message. A negative width passes the first test and ends as
// NotABitmap.
Nullable<BitmapFault> fault_of(const FileHeader& header) {
    if (header.width > max_side)
        return BitmapFault::TooWide;
    if (std::abs(header.height) > max_side)
        return BitmapFault::TooHigh;
    if (header.bit_depth != bits_per_pixel)
        return BitmapFault::BitDepth;
    if (header.planes != 1)
        return BitmapFault::Planes;
    if (header.compression != 0)
        return BitmapFault::Compressed;
    if (header.width < 1 || header.height == 0 || header.pixel_offset < file_header_size)
        return BitmapFault::NotABitmap;
    return null;
}

Blob core_header(int width, int height) {
    constexpr int own_size = 12;
    constexpr int planes = 1;
    Blob header;
    append_little_endian(header, own_size, 4);
    for (const int field : {width, height, planes, bits_per_pixel})
        append_little_endian(header, field, 2);
    return header;
}

/// What follows the path in the message.
const char* explanation(BitmapFault fault) {
    switch (fault) {
    case BitmapFault::TooShort:
        return " doesn't contain enough data";
    case BitmapFault::TooWide:
        return ": largest image width supported is 65535";
    case BitmapFault::TooHigh:
        return ": largest image height supported is 65535";
    case BitmapFault::BitDepth:
        return " isn't a 24bit true color bitmap";
    case BitmapFault::Planes:
        return ": only 1 plane supported in bitmap image";
    case BitmapFault::Compressed:
        return ": compression not supported in bitmap image";
    case BitmapFault::NotABitmap:
        break;
    }
    return " doesn't appear to to be a valid bitmap image";
}

} // namespace

std::variant<Bitmap, BitmapFault> parse_bitmap(std::string_view file) {
    // A file of exactly 54 bytes has headers but no pixels, so it is too short as well.
    if (file.size() <= file_header_size)
        return BitmapFault::TooShort;
    if (!file.starts_with("BM"))
        return BitmapFault::NotABitmap;
    const auto header = read_header(file);
    if (const auto fault = fault_of(header); fault.has_value())
        return *fault;

    const auto width = static_cast<int>(header.width);
    const auto height = static_cast<int>(std::abs(header.height));
    // Rows are padded to a multiple of 4 bytes: a width of 3 takes 72 bits, and (72 + 31) / 32 * 4
    // gives 12 bytes, 3 of them padding.
    const std::size_t padded_row = (header.width * bits_per_pixel + 31) / 32 * 4;
    // Without this check, `substr` below could return a short row or throw. Bytes after the last
    // row are allowed and ignored.
    if (header.pixel_offset + padded_row * height > file.size())
        return BitmapFault::TooShort;

    Bitmap bitmap{.width = width, .height = height, .data = core_header(width, height)};
    for (int row = 0; row < height; ++row) {
        // A positive height means the file already runs from the bottom up. Otherwise the order is
        // reversed: with 3 rows, 2, 1, 0 are taken.
        const int stored_row = header.height > 0 ? row : height - 1 - row;
        bitmap.data += file.substr(header.pixel_offset + stored_row * padded_row, padded_row);
    }
    return bitmap;
}

Nullable<Bitmap> of_read_bitmap(const std::filesystem::path& path) {
    std::string file;
    try {
        file = read_file(path);
    } catch (const FileError&) {
        refuse("Couldn't open " + path.string());
        return null;
    }
    if (file.empty())
        return null;

    auto parsed = parse_bitmap(file);
    if (const auto* const fault = std::get_if<BitmapFault>(&parsed)) {
        refuse(path.string() + explanation(*fault));
        return null;
    }
    return std::get<Bitmap>(std::move(parsed));
}

} // namespace velquist::xls
