/*
 * Feeds small hand-made bitmap files to the parser and to a sheet, and checks what ends up in the
 * workbook. BitmapFile produces the bytes, with single header fields changed from case to case.
 * Refused files must give one message and store nothing; accepted ones must come back from the
 * ImData and Continue records, with the cells still readable by other programs.
 */
#include "runtime/platform/files.h"
#include "tests/xls_writer/fixture.h"
#include "xls/writer/sheet/bitmap.h"

namespace velquist::xls {
namespace {

using Pictures = WorkbookTest;

struct BitmapFile {
    std::string signature = "BM";
    int claimed_size = 70;
    int pixel_offset = 54;
    int width = 2;
    int height = 2;
    int planes = 1;
    int bits = 24;
    int compression = 0;
    // Two rows of two 3-byte pixels, each row padded from 6 to 8 bytes.
    std::string rest = "lower...upper...";

    Blob bytes() const {
        Blob file = signature;
        // The signature and eight 4-byte fields make 34 bytes, and the resize below fills the
        // header up to 54 with zeros. Planes and bits are two 16-bit fields packed into one
        // number: 1 and 24 give 01 00 18 00.
        for (const int field :
             {claimed_size, 0, pixel_offset, 40, width, height, planes | bits << 16, compression})
            append_little_endian(file, field, 4);
        file.resize(54);
        return file + rest;
    }
};

TEST(Bitmaps, AreMeasuredByWhatTheyHoldNotByWhatTheyClaim) {
    // Every file has to yield the same data. Bytes after the 16 pixel bytes are dropped, offset 60
    // skips "longer", and a negative height means that the rows run from the top down, so they
    // come out swapped.
    const BitmapFile files[] = {{},
                                {.claimed_size = 0},
                                {.claimed_size = 99999, .rest = "lower...upper...profile"},
                                {.pixel_offset = 60, .rest = "longerlower...upper..."},
                                {.height = -2, .rest = "upper...lower..."}};
    for (const auto& file : files)
        EXPECT_EQ(hex(std::get<Bitmap>(parse_bitmap(file.bytes())).data),
                  "0C 00 00 00 02 00 02 00 01 00 18 00 " + hex("lower...upper..."));
}

TEST_F(Pictures, ThatAreMalformedAreRefused) {
    const std::string invalid = " doesn't appear to to be a valid bitmap image";
    const std::string too_short = " doesn't contain enough data";
    // 65535 by 65535 needs 196608 bytes a row, about 12.9 billion in all, which 32 bits cannot
    // hold. Two planes with 16 bits get the message about depth, so depth is tested before planes.
    const std::pair<BitmapFile, std::string> cases[] = {
        {{.rest = ""}, too_short},
        {{.rest = "lower...upper.."}, too_short},
        {{.width = 65535, .height = 65535}, too_short},
        {{.pixel_offset = -1}, too_short},
        {{.signature = "BA"}, invalid},
        {{.pixel_offset = 0}, invalid},
        {{.width = -2}, invalid},
        {{.height = 0}, invalid},
        {{.width = 65536}, ": largest image width supported is 65535"},
        {{.height = INT32_MIN}, ": largest image height supported is 65535"},
        {{.planes = 2, .bits = 16}, " isn't a 24bit true color bitmap"},
        {{.planes = 2}, ": only 1 plane supported in bitmap image"},
        {{.compression = 3}, ": compression not supported in bitmap image"}};
    const auto path = folder.path() / "logo.bmp";

    EXPECT_EQ(sheet.of_add_bitmap(0, 0, path), -1);
    EXPECT_THAT(take_messages(), ElementsAre("Error: Couldn't open " + path.string()));
    write_file(path, "");
    // An empty file is refused without a message box; one left over here would break the first
    // case below, which expects exactly one.
    EXPECT_EQ(sheet.of_add_bitmap(0, 0, path), -1);
    for (const auto& [file, message] : cases) {
        write_file(path, file.bytes());
        EXPECT_EQ(sheet.of_add_bitmap(0, 0, path), -1);
        EXPECT_THAT(take_messages(), ElementsAre("Error: " + path.string() + message));
    }
    EXPECT_THAT(bodies(RecordId::ImData), IsEmpty());
}

TEST_F(Pictures, AreEmbeddedAndLeaveTheCellsReadable) {
    keep_as("picture");
    const auto path = folder.path() / "logo.bmp";
    write_file(path, BitmapFile().bytes());
    EXPECT_EQ(sheet.of_add_bitmap(0, 0, path), 1);
    const std::string pixels(100 * 300, '\x7F');
    write_file(path, BitmapFile{.width = 100, .height = 100, .rest = pixels}.bytes());
    EXPECT_EQ(sheet.of_add_bitmap(2, 2, path, 4, 4, 0.5, 2), 1);
    put(1, 1, "厂徽");

    const auto pictures = bodies(RecordId::ImData);
    ASSERT_EQ(pictures.size(), 2U);
    EXPECT_EQ(pictures[0], "09 00 01 00 1C 00 00 00 0C 00 00 00 02 00 02 00 01 00 18 00 " +
                               hex("lower...upper..."));
    // The length 3C 75 is 30012: 100 rows of 300 bytes and the 12-byte header. One record cannot
    // hold that, so the rest is collected from the Continue records.
    auto large = pictures[1];
    for (const auto& continued : bodies(RecordId::Continue))
        large += " " + continued;
    EXPECT_TRUE(large ==
                "09 00 01 00 3C 75 00 00 0C 00 00 00 64 00 64 00 01 00 18 00 " + hex(pixels));

    EXPECT_EQ(read().at(1, 1).text, "厂徽");
    EXPECT_EQ(csv_by_ssconvert(file()).out, "厂徽\n");
    EXPECT_EQ(csv_by_libreoffice(file()), "厂徽\n");
}

TEST_F(Pictures, CanBeAnchoredByAnObjectRecord) {
    // The eight arguments follow the first ten bytes in the same order as 16-bit numbers, so 512
    // shows up as 00 02.
    sheet.of_pack_obj_picture(1, 0, 2, 0, 3, 512, 5, 128);
    EXPECT_THAT(bodies(RecordId::Obj),
                ElementsAre("01 00 00 00 08 00 01 00 14 06 01 00 00 00 02 00 00 00 03 00 "
                            "00 02 05 00 80 00 00 00 00 00 00 00 00 00 09 09 00 00 08 FF "
                            "01 00 00 00 09 00 00 00 00 00 00 00 00 00 01 00 00 00 00 00"));
}

} // namespace
} // namespace velquist::xls
