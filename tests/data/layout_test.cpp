/*
 * Exercises the layout side of a DataStore: describing and modifying properties by text, showing
 * cell values, and arranging table columns. Most tests start from the store built by ruled_report,
 * whose rows include a null name, a zero pay and a flag without a code. modify changes the store's
 * own definition, describe reads it back, and display_text and evaluate apply it to a row numbered
 * from 1. A property may hold a constant plus an expression, written with a tab between them.
 */
#include "runtime/data/registry.h"
#include "runtime/expr/quote.h"
#include "tests/data/staff.h"

#include <gmock/gmock.h>

namespace velquist::test {
namespace {

// The outer groups follow flag and the inner ones name, and each detail holds two rows, with
// name_2 taken from the second. Changing a row here alters expected values in the Describe, Modify
// and Display tests.
DataStore ruled_report() {
    DataStore store(Definition{
        .columns = {{.name = "name", .type = text_type(8)},
                    {.name = "pay", .type = money_type},
                    {.name = "flag",
                     .edit_style = EditStyle::DropDownList,
                     .codes = {{"100", "打印"}, {"200", "隐藏"}}},
                    {.name = "day", .type = date_type}},
        .groups = {{.by = {"flag"}}, {.by = {"name"}, .new_page = true}},
        .units = Units::ThousandthsOfInch,
        .bands = {{detail_band, 80, {white_color, "255 * getrow()"}}, {group_trailer_band(2), 60}},
        .objects =
            {{.name = "name_t", .band = header_band, .x = 5, .text = "姓名"},
             {.kind = ObjectKind::Column,
              .name = "pay",
              .format = "#,##0.00",
              .alignment = Alignment::Right,
              .color = {black_color, "if(pay < 0, 255, 0)"},
              .visible = {true, "pay <> 0"}},
             {.kind = ObjectKind::Column, .name = "flag"},
             {.kind = ObjectKind::Column, .name = "name_2", .column = "name", .row_in_detail = 2},
             {.kind = ObjectKind::Compute, .name = "greeting", .expression = "name + '好'"},
             {.kind = ObjectKind::Line,
              .name = "l_1",
              .x = 10,
              .x2 = 90,
              .pen = {.style = PenStyle::Dot}},
             {.kind = ObjectKind::Report, .name = "r_1", .data_object = "d_staff"}},
        .sparse = {"flag", "name_2"},
        .rows_per_detail = 2,
        .print = {.orientation = Orientation::Landscape}});
    // Values follow the column order, and columns left out at the end stay null: 王五 has no pay,
    // flag or day.
    store.load_row({null, -1234.5_dec, "100"});
    store.load_row({"李四", 0, "300"});
    store.load_row({"王五"});
    return store;
}

TEST(Describe, AnswersPropertiesAndExpressions) {
    const DataStore store = ruled_report();
    // Names ignore case and surrounding blanks. An unknown property, a malformed request or a
    // failed evaluation answers !, and a null result answers ?. A property with an expression
    // comes back in quotes. Row 2 has pay 0, so 1 / pay fails there, and the sum skips the null
    // pay of row 3: -1234.5 + 0.
    const std::pair<const char*, const char*> cases[] = {
        {"DataWindow.Bands",
         "header\theader.1\theader.2\tdetail\ttrailer.2\ttrailer.1\tsummary\tfooter"},
        {"datawindow.objects", "name_t\tpay\tflag\tname_2\tgreeting\tl_1\tr_1"},
        {"datawindow.trailer.2.height", "60"},
        {"datawindow.summary.height", "0"},
        {"datawindow.detail.color", "\"16777215\t255 * getrow()\""},
        {"datawindow.processing", "0"},
        {"datawindow.units", "2"},
        {"datawindow.zoom ", "100"},
        {"datawindow.print.Orientation", "1"},
        {"datawindow.print.paper.size", "9"},
        {"datawindow.sparse", "flag\tname_2"},
        {"datawindow.rows_per_detail", "2"},
        {"datawindow.nested", "yes"},
        {" Name_T . Text ", "姓名"},
        {"name_t.band", "header"},
        {"name_t.background.color", "536870912"},
        {"pay.alignment", "1"},
        {"pay.visible", "\"1\tpay <> 0\""},
        {"pay.coltype", "decimal(2)"},
        {"pay.edit.codetable", "no"},
        {"flag.edit.style", "ddlb"},
        {"name_2.coltype", "char(8)"},
        {"day.coltype", "date"},
        {"greeting.type", "compute"},
        {"greeting.coltype", "char(0)"},
        {"l_1.X2", "90"},
        {"l_1.pen.style", "2"},
        {"r_1.DataObject ", "d_staff"},
        {"name_t.coltype", "!"},
        {"l_1.font.weight", "!"},
        {"nobody.x", "!"},
        {"pay", "!"},
        {"", "!"},
        {"Evaluate('LookUpDisplay(flag) ', 1)", "打印"},
        {"evaluate ( \"sum(pay for all)\" ,0 )", "-1234.5"},
        {"Evaluate('if(name = ~'李四~', 1, 2)', 2)", "1"},
        {"Evaluate('pay', 0)", "?"},
        {"Evaluate('1 / pay', 2)", "!"},
        {"Evaluate('pay', x)", "!"},
        {"Evaluate('pay, 1)", "!"},
    };
    for (const auto& [request, answer] : cases)
        EXPECT_EQ(store.describe(request), answer) << request;

    // The last part may not cross a line break, so row_in_detail=2 must belong to name_2 and not
    // to a later object.
    EXPECT_THAT(store.describe("datawindow.syntax"),
                ::testing::ContainsRegex("level=1 .*newpage=no.*level=2 .*newpage=yes.*"
                                         "column.name=name_2 [^\n]*row_in_detail=2 "));
}

TEST(Modify, SetsSeveralPropertiesInPlace) {
    DataStore store = ruled_report();
    // Taken before the change and read after it, this pointer shows that modify edits the existing
    // object instead of replacing it.
    const LayoutObject* heading = store.definition().find_object("name_t");

    // Blanks and tabs separate assignments, and either kind of quote may enclose a value. ~t parts
    // the constant 400 from the expression, which gives 700 for 李四 in row 2.
    EXPECT_EQ(
        store.modify("name_t.Border='5' name_t.x = 70\tDataWindow.ReadOnly=Yes "
                     "name_t.font.weight=\"400~tif(name = '李四', 700, 400)\" pay.visible=0 "),
        "");
    EXPECT_EQ(heading->border, Border::Lowered);
    EXPECT_EQ(heading->x.value, 70);
    EXPECT_EQ(store.evaluate(heading->font.weight, 2), bold_weight);
    // A bare constant also removes the earlier expression.
    EXPECT_EQ(store.describe("pay.visible"), "0");
    EXPECT_TRUE(store.definition().read_only);
    EXPECT_EQ(store.original_definition().find_object("name_t")->x.value, 5);
}

TEST(Modify, AQuotedCaptionIsTakenCharacterForCharacter) {
    DataStore store = ruled_report();
    // Without quoting, the second caption would end the literal early and set x to 9, and the
    // third would be read as a tab followed by the expression 1/0.
    for (const char* caption : {"", "a' name_t.x='9", "~t1/0~", "奖\t金", "\"𠮷\""}) {
        EXPECT_EQ(store.modify("name_t.text=" + quote(caption)), "");
        EXPECT_EQ(store.display_text(*store.definition().find_object("name_t"), 1), caption);
        EXPECT_EQ(store.describe("name_t.x"), "5");
    }
}

TEST(Modify, ChangesNothingIfAnyAssignmentIsWrong) {
    DataStore store = ruled_report();
    // Each text follows a valid name_t.x=99, which must not take effect either. An unknown name in
    // an expression is an error as soon as it is set, and a border takes no expression.
    for (const char* wrong :
         {".Border='0'", "name_t.type=line", "pay.x=wide", "pay.visible=2", "name_t.text='open",
          "pay.x", "pay.x='1~tbonus'", "pay.border='1~t2'", "greeting.expression='1 +'"}) {
        EXPECT_NE(store.modify(std::string("name_t.x=99 ") + wrong), "") << wrong;
        EXPECT_EQ(store.describe("name_t.x"), "5") << wrong;
    }
}

TEST(Display, FormatsLooksUpAndEvaluatesRowByRow) {
    const DataStore store = ruled_report();
    const auto object = [&store](const char* name) {
        return *store.definition().find_object(name);
    };

    EXPECT_EQ(store.display_text(object("pay"), 1), "-1,234.50");
    EXPECT_EQ(store.display_text(object("pay"), 3), "");
    EXPECT_EQ(store.display_text(object("flag"), 1), "打印");
    EXPECT_EQ(store.display_text(object("flag"), 2), "300");
    EXPECT_EQ(store.display_text(object("name_2"), 1), "李四");
    EXPECT_EQ(store.display_text(object("greeting"), 3), "王五好");
    EXPECT_EQ(store.evaluate(object("pay").color, 1), 255);
    EXPECT_FALSE(store.evaluate(object("pay").visible, 2));
    // A null pay leaves the field visible, in line with the constant true; the zero in row 2 hides
    // it.
    EXPECT_TRUE(store.evaluate(object("pay").visible, 3));
}

TEST(Display, ADropDownShowsWhatItsChildHoldsNow) {
    register_definition(make_table(staff_table()));
    // The stored value is matched against the child's name column, and its dept column is what
    // gets displayed. Until the child has a matching row, the stored value itself is shown.
    DataStore store(
        make_table({.columns = {text_column("who", "部门").drop_down("d_staff", "name", "dept")}}));
    store.load_row({"张三"});
    EXPECT_EQ(store.lookup_display(1, "who"), "张三");

    DataStore& child = store.get_child("who");
    child.load_row({"一车间", "张三"});
    EXPECT_EQ(store.lookup_display(1, "who"), "一车间");
    // Edits in the child must show at once, so a lookup result can't be held across changes.
    child.set_item(1, "dept", "二车间");
    EXPECT_EQ(store.lookup_display(1, "who"), "二车间");
    EXPECT_EQ(store.choices("who").at(0).value, "张三");
}

/// The left and right edges of each visible object in a band: "0-100 101-201".
std::string edges(const DataStore& store, BandId band) {
    std::vector<std::string> spans;
    for (const LayoutObject& object : store.definition().objects) {
        if (object.band == band && object.visible.value)
            spans.push_back(std::to_string(object.x.value) + "-" +
                            std::to_string(object.x.value + object.width.value));
    }
    return join(spans, " ");
}

TEST(Table, ColumnsCloseUpOverAHiddenOneAndMakeRoomAgain) {
    Table table = staff_table();
    table.subtotals_by = {"dept"};
    DataStore store = staff(table);

    store.modify("name.visible=0");
    // Hiding name frees its width of 100 and the gap of 1, so the right edge moves from 395 to
    // 294. The header has one more object, which spans the whole table and shrinks with it.
    const std::string closed = "0-100 101-197 198-294";
    EXPECT_EQ(edges(store, header_band), "0-294 " + closed);
    for (const BandId band : {detail_band, group_trailer_band(1), summary_band})
        EXPECT_EQ(edges(store, band), closed) << band_name(band);
    EXPECT_GT(store.definition().find_object("name")->x.value, 294);

    store.set_visible("name", true);
    EXPECT_EQ(edges(store, header_band), "0-395 0-100 101-201 202-298 299-395");
}

TEST(Table, TheTotalsRowIsLabelledAndTabOrderFollowsTheScreen) {
    Table table = staff_table();
    // Columns not listed follow in definition order. The total label goes to the first column on
    // screen, and the computed yearly column gets tab order 0, outside the sequence 1, 2, 3. Pay
    // adds up to 300 + 100 + 300 = 700, and yearly to twelve times that.
    table.screen_order = {"name"};
    const DataStore store = staff(table);

    std::vector<std::string> columns;
    for (const GridColumn& column : grid_columns(store.definition()))
        columns.push_back(column.heading->text.value + std::to_string(column.cell->tab_order) +
                          ":" + store.display_text(*column.total, 0));
    EXPECT_EQ(join(columns, " "), "姓名1:合计 部门2: 工资3:700.00 全年0:8,400.00");
}

} // namespace
} // namespace velquist::test
