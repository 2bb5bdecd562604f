/*
 * Adds bitmaps to a worksheet's body and packs picture objects. of_add_bitmap reads the file,
 * checks the scaled picture's place and then appends one ImData record with the pixel data.
 * Nothing is appended until every check has passed, so a refused picture leaves the sheet as it
 * was.
 */
#include "xls/writer/sheet/bitmap.h"
#include "xls/writer/worksheet.h"

#include <algorithm>

namespace velquist::xls {
namespace {

constexpr int bitmap_format = 9;

/// The file does not record a picture's frame, but one that no sheet could hold is refused.
int of_place_picture(int column, int row, int x_offset, int y_offset, double width, double height) {
    if (!accept_column(column) || !accept_row(row))
        return -1;
    // One negative value among the four is enough to refuse: a width of 100 at a scale of -1
    // arrives as -100. Zero passes. The factor 1.0 makes the ints doubles, as the braced list
    // allows no narrowing.
    if (std::min<double>({1.0 * x_offset, 1.0 * y_offset, width, height}) < 0)
        return refuse("Picture offset and scale must not be negative");
    return 1;
}

} // namespace

int n_xls_worksheet::of_add_bitmap(int row, int column, const std::filesystem::path& path,
                                   int x_offset, int y_offset, double x_scale, double y_scale) {
    constexpr int environment = 1;
    const auto bitmap = of_read_bitmap(path);
    // The null test must stay first, since the later arguments read the bitmap's size.
    if (bitmap.is_null() ||
        of_place_picture(column, row, x_offset, y_offset, bitmap->width * x_scale,
                         bitmap->height * y_scale) != 1)
        return -1;
    of_append_body(Record(RecordId::ImData)
                       .u16(bitmap_format)
                       .u16(environment)
                       .u32(bitmap->data.size())
                       .bytes(bitmap->data));
    return 1;
}

void n_xls_worksheet::of_pack_obj_picture(int left_column, int left_offset, int top_row,
                                          int top_offset, int right_column, int right_offset,
                                          int bottom_row, int bottom_offset) {
    constexpr int object_count = 1;
    constexpr int picture = 8;
    constexpr int object_id = 1;
    constexpr int object_options = 0x0614;
    constexpr int no_line = 0xFF;
    constexpr int line_weight = 1;
    constexpr int picture_options = 1;

    // The fields add up to 60 bytes, and each corner is written column first, then row.
    Record record(RecordId::Obj);
    record.u32(object_count).u16(picture).u16(object_id).u16(object_options);
    record.u16(left_column).u16(left_offset).u16(top_row).u16(top_offset);
    record.u16(right_column).u16(right_offset).u16(bottom_row).u16(bottom_offset);
    record.u16(0).u32(0).u16(0);                                      // No macro.
    record.u8(color::white).u8(color::white).u16(0);                  // No fill.
    record.u8(color::black).u8(no_line).u8(line_weight).u8(0).u16(0); // No frame.
    record.u32(bitmap_format).u16(0).u16(0).u16(0).u16(picture_options).u32(0);
    of_append_body(record);
}

} // namespace velquist::xls
