/*
 * Builds small sketches of bands, texts and lines, runs the layout steps on them and compares the
 * resulting cells, columns and row heights with short strings. A sketch is filled by chained
 * calls, laid_out then changes its tables in place, and cells_of or heights_of turns a table into
 * text in table order. Expected cells therefore stand in the order in which the objects were
 * added, not in reading order. The last test feeds random geometry through the same steps and
 * checks only the bounds of the result.
 */
#include "tests/xls_layout/sketch.h"

#include <cmath>
#include <random>
#include <span>

namespace velquist::xls {
namespace {

struct Case {
    const char* what;
    Sketch sketch;
    const char* cells;
};

// The cases come by value and the loop takes each by plain reference because laying out changes
// the sketch itself.
void expect_cells(std::vector<Case> cases) {
    for (Case& c : cases)
        EXPECT_EQ(cells_of(c.sketch.laid_out().ids_objects), c.cells) << c.what;
}

/// Columns that begin at 0, 300 and 600, for the objects of the summary band that follow.
Sketch three_columns() {
    return Sketch()
        .text("a", 0, 0, 290)
        .text("b", 300, 0, 290)
        .text("c", 600, 0, 290)
        .in("footer", 100);
}

/// "row:height in layout units" of every measured row.
std::string heights_of(Sketch sketch) {
    // Multiplying by 4.9 turns a stored height back into layout units, and rounding removes the
    // floating-point remainder, so 150 units are shown as 150. The sketch is a copy, so a caller
    // can go on adding to its own one and measure again.
    return listed(sketch.laid_out().ids_row_heights, [](const RowHeight& row) {
        return std::to_string(row.row) + ":" + std::to_string(std::lround(row.height * 4.9));
    });
}

// A text is 60 high unless told otherwise. One at 61 lies below another that ends at 60 and gets
// row 2, while one that begins exactly at 60 still shares row 1. A tall object spans the rows of
// the stack beside it: p reaches 130, so s at 140 comes after both q and r, in row 3. Rows are
// counted anew in each band, which is why both objects of the last case are in A1.
TEST(Grid, RowsFollowWhatLiesWhollyAbove) {
    expect_cells({
        {"stacked", Sketch().text("q", 0, 61, 90).text("p", 0, 0, 90), "A2 A1"},
        {"touching", Sketch().text("p", 0, 0, 90).text("q", 200, 60, 90), "A1 B1"},
        {"tall beside a stack",
         Sketch().text("p", 0, 0, 90, 500).text("q", 200, 0, 90).text("r", 200, 70, 90),
         "A1:A2 B1 B2"},
        {"tall above a later row",
         Sketch()
             .text("p", 0, 0, 90, 130)
             .text("q", 200, 0, 90)
             .text("r", 200, 70, 90)
             .text("s", 0, 140, 90),
         "A1:A2 B1 B2 A3"},
        {"in other bands", Sketch().text("p", 0, 0, 90).in("summary", 200).text("q", 0, 100, 90),
         "A1 A1"},
    });
}

// An object's right edge counts as reached when it equals the start of a column: 300 + 299 = 599
// stays in B, but 300 + 300 = 600 takes in C. The object named report_title spans all three
// columns although 300 to 350 lies within B.
TEST(Grid, ObjectsCoverTheColumnsThatTheyReach) {
    expect_cells({
        {"up to an edge", three_columns().text("t", 300, 0, 299), "A1 B1 C1 B1"},
        {"touching an edge", three_columns().text("t", 300, 0, 300), "A1 B1 C1 B1:C1"},
        {"beyond the table", three_columns().text("t", 900, 0, 50), "A1 B1 C1 D1"},
        {"the title", three_columns().text("report_title", 300, 0, 50), "A1 B1 C1 A1:C1"},
    });
}

// The figures sit on both sides of a limit of 100 units. In the first case q enters A by 300 - 201
// = 99 and leaves it to p, and in the second p enters B by 99 and leaves it to q. With an entry of
// 100, as in the last two cases, the cell is kept and both objects cover it.
TEST(Grid, ObjectsThatClaimOneCellGiveWayOrShareIt) {
    expect_cells({
        {"the later barely enters", three_columns().text("p", 0, 0, 150).text("q", 201, 0, 350),
         "A1 B1 C1 A1 B1"},
        {"the earlier barely enters", three_columns().text("p", 0, 0, 399).text("q", 420, 0, 99),
         "A1 B1 C1 A1 B1"},
        {"the earlier is narrow", three_columns().text("p", 0, 0, 99).text("q", 200, 0, 450),
         "A1 B1 C1 A1 A1:B1"},
        {"both enter well", three_columns().text("p", 0, 0, 400).text("q", 420, 0, 99),
         "A1 B1 C1 A1:B1 A1:B1"},
    });
}

// Only the three objects of three_columns are skipped; the four texts added here are compared as
// room, width and merge mark. The first stands 20 pixels into column A, which makes 91 layout
// units, and the second begins 80 - 50 = 30 pixels after the first ends, which makes 137. The text
// 11 pixels past its column's start gets no room, nor does the right-aligned one, though it stands
// 100 pixels in.
TEST(Grid, RoomBeforeATextIsKeptInLayoutUnits) {
    Sketch sketch = three_columns()
                        .text("indented", 20, 0, 30, 20, CellAlignment::Left)
                        .text("sharing", 80, 0, 30, 20)
                        .text("nearly_flush", 311, 0, 30, 20, CellAlignment::Left)
                        .text("right", 700, 0, 30, 20, CellAlignment::Right);
    sketch.is_units = Units::Pixels;
    EXPECT_EQ(listed(std::span(sketch.laid_out().ids_objects).subspan(3),
                     [](const ObjectRow& object) {
                         return std::to_string(object.objspace) + "+" +
                                std::to_string(object.width) + (object.mergeflag ? "*" : "");
                     }),
              "91+137* 137+30 0+30 0+30");
}

/// Two heading rows: one box on the left over both, and one on the right over two smaller ones.
Sketch ruled_header() {
    // The inner line at 110 starts at 300, so the left box from 10 to 300 is not divided. The
    // vertical at 600 starts at 110, so the upper right box runs undivided from 300 to 900.
    return Sketch()
        .in("header", 230)
        .verticals({10, 300, 900}, 10, 210)
        .verticals({600}, 110, 210)
        .line(10, 10, 900, 10)
        .line(300, 110, 900, 110)
        .line(10, 210, 900, 210);
}

// The frame decides the cells, not the place of the text within it: first begins at 20, 75 or 125,
// even crossing the height of the inner line at 110, and covers A1:A2 each time. When a second
// text stands in the same frame, neither can fill it, and each keeps its own row.
TEST(Grid, BoxesFillTheirFrames) {
    const auto headings = [](Length first_y) {
        return ruled_header()
            .text("first", 100, first_y, 60)
            .text("upper", 320, 20, 60)
            .text("left", 320, 130, 60)
            .text("right", 620, 130, 60);
    };
    expect_cells({
        {"a heading at the top", headings(20), "A1:A2 B1:C1 B2 C2"},
        {"a heading in the middle", headings(75), "A1:A2 B1:C1 B2 C2"},
        {"a heading at the bottom", headings(125), "A1:A2 B1:C1 B2 C2"},
        {"two in one frame", headings(20).text("second", 100, 130, 60), "A1 B1:C1 B2 C2 A2"},
        {"a ruled grid",
         Sketch()
             .with(Processing::Grid)
             .text("a", 20, 10, 270)
             .text("b", 310, 10, 270)
             .verticals({10, 300, 600}, 0, 90)
             .line(10, 90, 600, 90),
         "A1 B1"},
    });
}

// Verticals come first in the list, then horizontals. A vertical names the column to its right, so
// the one at 900 names D, a column past the last box. Row 1 is named by both the line above it, at
// 10, and the line below it, at 110.
TEST(Grid, LinesRunAlongTheCellsBesideThem) {
    Sketch sketch = ruled_header().text("a", 20, 20, 60).text("b", 320, 130, 60).laid_out();
    EXPECT_EQ(cells_of(sketch.ids_lines), "A1:A2 B1:B2 D1:D2 C2 A1:C1 B1:C1 A2:C2");
}

// The offset of each level is the height of those before it: c at 5 in the third level moves to
// 160 + 80 + 5 = 245. The second level holds no object, so it adds its 80 units but no row, and c
// lands in row 3. The level numbers disappear from the band name.
TEST(Grid, CrosstabLevelsAreStackedIntoOneHeader) {
    Sketch sketch = Sketch()
                        .with(Processing::Crosstab)
                        .text("value", 0, 0, 90)
                        .in("header[1]", 160)
                        .text("a", 0, 0, 90)
                        .text("b", 0, 70, 90)
                        .in("header[2]", 80)
                        .in("header[3]", 120)
                        .text("c", 0, 5, 90)
                        .laid_out();
    EXPECT_EQ(cells_of(sketch.ids_objects), "A1 A1 A2 A3");
    EXPECT_EQ(sketch.ids_objects.back().band, "header");
    EXPECT_EQ(sketch.ids_objects.back().y, 245);
    EXPECT_EQ(sketch.il_frame_first_row, 1);
    EXPECT_NEAR(sketch.ids_row_heights.back().height, 120 / 4.9, 0.01);
}

// Both objects belong to dw_1 but to different bands, so the span has to be gathered over the
// whole report: n starts in column 2 and s ends in column 3.
TEST(Grid, ANestedControlSpansFromItsFirstObjectToItsLast) {
    Sketch sketch = three_columns().in("detail", 80, "dw_1").text("n", 300, 0, 90);
    sketch.in("summary", 80, "dw_1").text("s", 600, 0, 90).ids_reports = {{.name = "dw_1"}};
    EXPECT_EQ(sketch.laid_out().ids_reports[0].startcol, 2);
    EXPECT_EQ(sketch.ids_reports[0].endcol, 3);
}

// A row runs from its own start to the next row's, the first from the top of the band and the last
// to its bottom: 0 to 150 and 150 to 400. The text at 390 ends at 450, beyond the band, and its
// row still gets the full 60.
TEST(RowHeights, TileTheBand) {
    Sketch stack = Sketch().in("detail", 400).text("a", 0, 10, 90).text("b", 0, 150, 90);
    EXPECT_EQ(heights_of(stack), "1:150 2:250");
    EXPECT_EQ(heights_of(Sketch(stack).text("c", 0, 390, 90)), "1:150 2:240 3:60");
    EXPECT_EQ(stack.laid_out().ids_bands[0].endrow, 2);
}

// Lines take precedence over the tops of the texts: row 1 ends at 200, not at 220 where the next
// text begins. The 10 units between the double line at 300 and 310 belong to no row, and row 3
// ends at 420, not at the band's 500.
TEST(RowHeights, ReachFromLineToLine) {
    Sketch sketch = Sketch().in("header", 500).text("title", 0, 10, 90, 150);
    sketch.text("a", 0, 220, 90).text("b", 0, 340, 90);
    for (const Length y : {200, 300, 310, 420})
        sketch.line(0, y, 900, y);
    EXPECT_EQ(heights_of(sketch), "1:200 2:100 3:110");
}

// Less the control's 500, the texts stand at 10 and 150, just as in TileTheBand, so the heights
// must match.
TEST(RowHeights, OfANestedReportIgnoreWhereItsControlStands) {
    Sketch sketch = Sketch().in("detail", 400, "dw_1").text("a", 0, 510, 90).text("b", 0, 650, 90);
    sketch.ids_reports = {{.name = "dw_1", .y = 500}};
    EXPECT_EQ(heights_of(sketch), "1:150 2:250");
}

// The generator has a fixed seed, and a failure prints its round, so a failing sketch can be found
// again. ASSERT ends the test at the first bad object.
TEST(Layout, AnyGeometryGetsRowsAndColumnsOnTheSheet) {
    std::mt19937 random(1);
    const auto up_to = [&](unsigned limit) { return static_cast<int>(random() % limit); };
    // About one position in 40 is any 32-bit number, to provoke overflow in sums of position and
    // size; the others lie between -100 and 799. Widths come from here too and may be negative.
    const auto position = [&]() -> Length {
        return up_to(40) == 0 ? static_cast<std::int32_t>(random()) : up_to(900) - 100;
    };
    for (int round = 0; round < 2000; ++round) {
        Sketch sketch = Sketch().with(static_cast<Processing>(up_to(3)));
        sketch.is_units = static_cast<Units>(up_to(4));
        sketch.ii_first_column = up_to(3);
        for (const char* band : {"header[1]", "header[2]", "detail", "summary"}) {
            sketch.in(band, position(), up_to(4) == 0 ? "dw_1" : "");
            for (int n = up_to(7); n > 0; --n)
                sketch.text("t" + std::to_string(n), position(), position(), position(), up_to(99));
            for (int n = up_to(4); n > 0; --n) {
                // Both ends share one y to make the line horizontal. Its x positions are drawn
                // independently, so it may run from right to left.
                const Length y = position();
                sketch.line(position(), y, position(), y).verticals({position()}, -99, position());
            }
        }
        for (const ObjectRow& object : sketch.laid_out().ids_objects) {
            ASSERT_GE(object.startrow, 1) << round;
            ASSERT_GE(object.endrow, object.startrow) << round;
            ASSERT_GE(object.startcol, sketch.ii_first_column) << round;
        }
    }
}

} // namespace
} // namespace velquist::xls
