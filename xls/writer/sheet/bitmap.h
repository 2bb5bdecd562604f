#pragma once

#include "runtime/core/nullable.h"
#include "xls/writer/biff/record.h"

#include <filesystem>
#include <variant>

namespace velquist::xls {

/// A picture as a sheet holds it.
struct Bitmap {
    int width = 0;
    int height = 0;
    /// A 12-byte core header, then the rows of pixels from the bottom up.
    Blob data;
};

enum class BitmapFault { TooShort, NotABitmap, TooWide, TooHigh, BitDepth, Planes, Compressed };

/// Reads the bytes of an uncompressed BMP file of 24 bits a pixel. Any bytes are safe to pass: the
/// sizes that the header claims are checked against those that are there.
std::variant<Bitmap, BitmapFault> parse_bitmap(std::string_view file);

/// Null after a message if the file cannot be used; an empty one gives no message.
Nullable<Bitmap> of_read_bitmap(const std::filesystem::path& path);

} // namespace velquist::xls
