/*
 * Checks the steps that turn positions into a grid: unit conversion, the ordering and sorting of
 * lines, the search for empty areas between them, and the choice of column edges. Small sketches
 * of objects and lines are laid out and the resulting columns written as short texts, so one
 * string shows both edges and widths. Sketches are passed or copied by value, which lets one serve
 * several cases.
 */
#include "runtime/core/error.h"
#include "tests/xls_layout/sketch.h"

namespace velquist::xls {
namespace {

/// "left edge+width" of every column.
std::string columns_of(Sketch sketch) {
    int number = 0;
    // The columns must be numbered from 1 without gaps. A column without a width leaves the part
    // after the plus sign empty.
    return listed(sketch.laid_out().ids_columns, [&](const ColumnRow& column) {
        EXPECT_EQ(column.startcol, ++number);
        return std::to_string(column.x) + "+" + (column.width ? std::to_string(*column.width) : "");
    });
}

Sketch objects_at(const std::vector<Length>& positions) {
    Sketch sketch;
    for (const Length x : positions)
        sketch.text("t" + std::to_string(x), x, 0, 15);
    return sketch;
}

TEST(Units, ConvertWithFixedFactors) {
    struct Case {
        Units units;
        Length hundred_across, hundred_down, thousand_as_layout_units;
    };
    // Pixels differ by axis, 22 across against 25 down. At 4571 units for 1000 pixels, 100 units
    // are about 21.9 pixels, so the result is rounded, not cut off.
    for (const Case& c : {Case{Units::Layout, 100, 100, 1000},
                          {Units::Pixels, 22, 25, 4571},
                          {Units::ThousandthsOfInch, 229, 260, 439},
                          {Units::ThousandthsOfCentimetre, 582, 662, 169}}) {
        EXPECT_EQ(from_layout_units(100, c.units, Axis::Horizontal), c.hundred_across);
        EXPECT_EQ(from_layout_units(100, c.units, Axis::Vertical), c.hundred_down);
        EXPECT_EQ(to_layout_units(1000, c.units, Axis::Horizontal), c.thousand_as_layout_units);
    }
}

TEST(Lines, AreOrderedAndToldApartByTheirWidthAlone) {
    // Both lines are 500 high, but the first is 20 wide and counts as vertical, the second is 21
    // wide and counts as horizontal. The ends are swapped so that the first point is the upper
    // left one.
    Sketch sketch = Sketch().line(120, 500, 100, 0).line(100, 500, 121, 0);
    of_prepare_lines(sketch);
    const LineRow& steep = sketch.ids_lines[0];
    EXPECT_THAT((std::vector{steep.x1, steep.y1, steep.x2, steep.y2}),
                testing::ElementsAre(100, 0, 120, 500));
    EXPECT_EQ(steep.linetype, LineType::Vertical);
    EXPECT_EQ(sketch.ids_lines[1].linetype, LineType::Horizontal);
}

TEST(Lines, AnEmptyAreaBetweenTwoGetsAPseudoObject) {
    const auto pseudo_objects = [](Sketch sketch, Length lower_line) {
        of_prepare_lines(sketch.line(10, lower_line, 900, lower_line).line(20, 100, 900, 100));
        std::erase_if(sketch.ids_objects, [](const ObjectRow& o) { return !o.is_pseudo(); });
        return listed(sketch.ids_objects, [](const ObjectRow& o) {
            return o.reportname + "@" + std::to_string(o.x) + "," + std::to_string(o.y);
        });
    };
    // The area must be more than 50 high: lines at 100 and 151 qualify, 100 and 150 do not. The
    // pseudo object is placed 30 right of and 30 below the start of the upper line at 20, 100.
    EXPECT_EQ(pseudo_objects(Sketch(), 151), "@50,130");
    EXPECT_EQ(pseudo_objects(Sketch(), 150), "");
    // An object may begin slightly above the upper line and still fill the area: a top at 71
    // counts, one at 70 does not.
    EXPECT_EQ(pseudo_objects(Sketch().text("inside", 0, 71, 50, 258), 300), "");
    EXPECT_EQ(pseudo_objects(Sketch().text("too_high", 0, 70, 50), 300), "@50,130");
    EXPECT_EQ(pseudo_objects(Sketch().text("too_low", 0, 270, 50), 300), "@50,130");
    // The text lies between the lines by its position but belongs to the main report, so the area
    // in dw_1 is still empty.
    EXPECT_EQ(pseudo_objects(Sketch().text("main", 0, 110, 50).in("detail", 400, "dw_1"), 300),
              "dw_1@50,130");
}

TEST(Columns, BeginAtLeftEdgesBeyondTheToleranceOfTheLastColumn) {
    EXPECT_EQ(columns_of(objects_at({300, 100, 130})), "100+200 300+15");
    // The distance is measured from the start of the column, not from the previous object: 120
    // joins 100, 131 is 31 away and opens a column, and 160 joins 131.
    EXPECT_EQ(columns_of(objects_at({100, 120, 131, 160})), "100+31 131+15");
    EXPECT_EQ(columns_of(objects_at({100})), "100+");
    EXPECT_EQ(columns_of(objects_at({100, 300})
                             .text("report_title", 0, 0, 50)
                             .in("footer", 80)
                             .text("page", 600, 0, 50)),
              "100+200 300+15");
}

TEST(Columns, FollowTheVerticalLinesOnlyWhenTheyDivideATable) {
    const Sketch objects = objects_at({0, 150, 400, 700, 720, 800});
    // Between the lines at 100 and 600 only lines start columns, so the objects at 150 and 400 add
    // none, and the line at 330 is too close to 300. Outside them the objects at 0, 700 and 800
    // count.
    EXPECT_EQ(columns_of(Sketch(objects).verticals({600, 100, 300, 330}, 0, 100)),
              "0+100 100+200 300+300 600+100 700+100 800+15");
    // Here the objects decide: the line at 100 starts no column, and the one at 900 only closes
    // the table with a width of 0.
    EXPECT_EQ(columns_of(Sketch(objects).verticals({100, 150, 900}, 0, 100)),
              "0+150 150+250 400+300 700+100 800+100 900+0");
    EXPECT_EQ(columns_of(objects_at({150})
                             .verticals({100, 900}, 0, 100)
                             .in("summary", 100)
                             .verticals({500}, 0, 100)),
              "150+350 500+400 900+0");

    Sketch without_lines =
        objects_at({150}).verticals({100, 300, 600}, 0, 100).line(400, 0, 900, 0);
    // With this switched off the vertical lines are ignored, but the horizontal one still opens a
    // column at 400, as wide as the line itself.
    without_lines.ib_lines = false;
    EXPECT_EQ(columns_of(without_lines), "150+250 400+500");
}

TEST(Columns, OfAGridAreItsDetailObjects) {
    Sketch grid = objects_at({200, 10, 20}).with(Processing::Grid);
    // Objects at 10 and 20 stay separate columns although they are within the usual tolerance, and
    // each keeps its own width of 15. The header text adds no column.
    EXPECT_EQ(columns_of(grid.in("header", 80).text("h_t", 500, 0, 50)), "10+15 20+15 200+15");
}

TEST(Columns, TheMarginIsAsWideAsTheRoomBeforeTheTable) {
    // The margin is never narrower than 20, even with only 5 units of room. A first column of 3
    // still yields a single margin column, so the object lands in B1.
    for (const auto& [x, expected] : {std::pair{5, "-20+20 5+"}, {100, "-100+100 100+"}}) {
        Sketch sketch = objects_at({x});
        sketch.ii_first_column = 3;
        EXPECT_EQ(columns_of(sketch), expected);
        EXPECT_EQ(cells_of(sketch.laid_out().ids_objects), "B1");
    }
}

TEST(Columns, MoreThanASheetHoldsAreRefused) {
    Sketch full;
    for (int i = 0; i < 256; ++i)
        full.text("t" + std::to_string(i), i * 100, 0, 90);
    // Copied before the layout runs; its margin is the 257th column, one more than a sheet can
    // hold.
    Sketch with_margin = full;
    with_margin.ii_first_column = 2;
    EXPECT_EQ(full.laid_out().ii_column_count, 256);
    EXPECT_THROW(with_margin.laid_out(), RuntimeError);
}

} // namespace
} // namespace velquist::xls
