/*
 * Checks the conversion helpers one at a time, without writing a spreadsheet: splitting of
 * property answers, evaluation on a row, display text, number formats, padding and line styles.
 * Many tests are a table of inputs and expected results walked by one loop, which may stream the
 * input into the failure message so that the failing case can be told. Tests that need rows build
 * their own store with the same two records, so none depends on what another did.
 */
#include "runtime/data/data_store.h"
#include "runtime/data/table.h"
#include "tests/support/testing.h"
#include "xls/convert/collect/appearance.h"
#include "xls/convert/number_format.h"
#include "xls/convert/properties.h"
#include "xls/convert/row_values.h"
#include "xls/convert/text_width.h"

namespace velquist::xls {
namespace {

using Texts = std::vector<std::string>;

Texts parts_of(const Property<std::string>& property) {
    return {property.value, property.expression};
}

// Row 1 is filled, and its name holds both kinds of quotes. Row 2 holds the edge cases: a blank
// name, a department code without a label, no date, and zero pay, which makes the share a division
// by zero.
DataStore staff() {
    DataStore store(
        make_table({.columns = {text_column("name", "姓名"),
                                integer_column("dept", "部门").codes({{1, "车间"}}),
                                date_column("hired", "入职"), money_column("pay", "工资").total(),
                                computed_column("share", "份额", "100 / pay")}}));
    store.load_row({"O'Neil \"老欧\"", 1, Date(2024, 3, 7), 1234.5_dec});
    store.load_row({"  ", 2, null, 0});
    return store;
}

TEST(Properties, AnAnswerSplitsIntoConstantAndExpression) {
    // The tab parts the constant from the expression. Quotes around the whole answer go, those
    // inside the expression stay. Blanks around the expression are dropped in the quoted answer
    // but kept in the unquoted one, and a lone "!" or "?" gives neither part.
    const std::pair<const char*, Texts> cases[] = {
        {"!", {"", ""}},
        {"?", {"", ""}},
        {" 700 ", {"700", ""}},
        {"\"0\t if(a = \"x\", 255, 0) \"", {"0", "if(a = \"x\", 255, 0)"}},
        {"0\t a ", {"0", " a "}},
    };
    for (const auto& [answer, parts] : cases)
        EXPECT_EQ(parts_of(of_split_property(answer)), parts) << answer;
}

TEST(Properties, ListsSplitAndJoin) {
    // An empty item between separators counts, but a separator at the end opens no further item.
    EXPECT_EQ(of_split("a;;b;", ";"), (Texts{"a", "", "b"}));
    EXPECT_EQ(of_split(";a", ";"), (Texts{"", "a"}));
    // The separator is matched without regard to case.
    EXPECT_EQ(of_split("xANDyandz", "and"), (Texts{"x", "y", "z"}));
    EXPECT_EQ(of_split(" abc", ""), Texts{" abc"});
    EXPECT_EQ(of_split("   ", ";"), Texts{});
    // Joining skips empty items, so splitting "a;;b" and joining it again gives "a;b" and not the
    // original.
    EXPECT_EQ(of_join({"", "a", "", "b"}, ";"), "a;b");
}

TEST(Properties, AnExpressionKeepsItsQuotesAndFailsAsEmpty) {
    const DataStore rows = staff();
    // All run on row 1, where pay * 2 is 1234.5 * 2 = 2469. Outer quotes and a constant before the
    // tab are removed first, while quotes within the expression must survive. A true condition
    // reads as "1"; an unknown name or a division by zero gives an empty text.
    const std::pair<const char*, const char*> cases[] = {
        {" 'getrow()' ", "1"},
        {"\"0\tpay * 2\"", "2469"},
        {"if(pos(name, '\"') > 0, \"it's\", 'no')", "it's"},
        {"pay > 0", "1"},
        {"nobody + 1", ""},
        {"1 / 0", ""},
    };
    for (const auto& [expression, text] : cases)
        EXPECT_EQ(of_evaluate(rows, expression, 1), text) << expression;
}

TEST(DisplayText, FormatsOnlyDatesAndOnlyOnRequest) {
    const DataStore rows = staff();
    const DisplayText hired(rows, "hired", CellKind::Date, false);
    EXPECT_EQ(hired.of_get_display_text(1, "dd.mm.yyyy", true), "07.03.2024");
    EXPECT_EQ(hired.of_get_display_text(1, "yyyy年", true), "2024年");
    EXPECT_EQ(hired.of_get_display_text(1, "dd.mm.yyyy", false), "2024-03-07");
    // The format "0" would drop the half if it were applied, so 1234.5 shows that numbers ignore
    // it even on request.
    EXPECT_EQ(DisplayText(rows, "pay", CellKind::Number, false).of_get_display_text(1, "0", true),
              "1234.5");
}

TEST(DisplayText, ReadsCodesTotalsAndNothing) {
    const DataStore rows = staff();
    // Code 2 has no label, so the code itself is shown even when the display value is asked for.
    // Row 0 belongs to no record: a plain column is empty there, while the total can be read.
    const struct {
        const char* name;
        int row;
        bool displayvalue;
        const char* text;
    } cases[] = {
        {"dept", 1, true, "车间"}, {"dept", 1, false, "1"},         {"dept", 2, true, "2"},
        {"name", 2, false, ""},    {"hired", 2, false, ""},         {"share", 2, false, ""},
        {"pay", 0, false, ""},     {"pay_sum", 0, false, "1234.5"},
    };
    for (const auto& [name, row, displayvalue, text] : cases) {
        const DisplayText field(rows, name, CellKind::Text, displayvalue);
        EXPECT_EQ(field.of_get_display_text(row, "", false), text) << name << row;
    }
}

TEST(NumberFormats, DisplayFormatsBecomeThoseOfTheSpreadsheet) {
    // A general or empty format falls back on one that suits the column type. Currency is replaced
    // in each section and in any case of letters. Literals inside an expression are mapped like
    // formats, and one that cannot be mapped, here '@', turns the whole property into "General",
    // its usable constant included.
    const struct {
        Property<std::string> format;
        CellKind coltype;
        Texts mapped;
    } cases[] = {
        {"[GENERAL]", CellKind::Date, {"dd.mm.yyyy", ""}},
        {"", CellKind::DateTime, {"dd.mm.yyyy hh:mm", ""}},
        {"[general]", CellKind::Time, {"hh:mm", ""}},
        {"[general]", CellKind::Number, {"General", ""}},
        {"!", CellKind::Text, {"General", ""}},
        {"?", CellKind::Number, {"General", ""}},
        {"@@@-@@", CellKind::Text, {"General", ""}},
        {"[currency];([Currency])", CellKind::Number, {"$0;($0)", ""}},
        {"[shortdate] [time]", CellKind::DateTime, {"dd.mm.yyyy hh:mm", ""}},
        {"0.00'元'", CellKind::Number, {"0.00\"元\"", ""}},
        {{"0", "if(a, '0\"件\"', '[currency]')"},
         CellKind::Number,
         {"0", "if(a, '0\"件\"', '$0')"}},
        {{"0", "if(a, '@', '0')"}, CellKind::Number, {"General", ""}},
    };
    for (const auto& [format, coltype, mapped] : cases)
        EXPECT_EQ(parts_of(of_map_format(format, coltype, "$0")), mapped) << format.value;
}

TEST(NumberFormats, MoneyTakesOnlySymbolAndDigitsFromTheLocale) {
    EXPECT_EQ(of_get_currency_format({}), "¥#,##0.00");
    EXPECT_EQ(of_get_currency_format({"$", 0}), "$#,##0");
    // Letters and dots of a symbol are escaped one by one, so that the spreadsheet shows them and
    // does not read them as format codes.
    EXPECT_EQ(of_get_currency_format({"kr.", 3}), "\\k\\r\\.#,##0.000");
}

TEST(Measures, BlanksFillFourFifthsOfTheRoom) {
    // Room for 10 blanks is 320, four fifths of it is 256, and 256 / 32 gives 8. Room for 4 gives
    // 3.2 and is cut to 3; negative room gives none.
    constexpr int blank = 32; // in ten points
    for (const auto& [fitting, count] : {std::pair{10, 8}, {5, 4}, {4, 3}, {1, 0}, {-3, 0}})
        EXPECT_EQ(of_get_text_width(fitting * blank, 10), std::string(count, ' '));
    EXPECT_EQ(of_get_text_width(1'000, 0), "");
}

TEST(Measures, APenBecomesABorderStyle) {
    // In layout units thin ends at 5 and medium at 10. The same number means another thickness in
    // other units: 2 pixels are medium, but 20 thousandths of an inch are still thin. For dashed
    // and dotted pens the pattern decides, even at width 9.
    const std::tuple<Pen, Units, LineStyle> cases[] = {
        {{.width = 5}, Units::Layout, LineStyle::Thin},
        {{.width = 6}, Units::Layout, LineStyle::Medium},
        {{.width = 10}, Units::Layout, LineStyle::Medium},
        {{.width = 11}, Units::Layout, LineStyle::Thick},
        {{.width = 2}, Units::Pixels, LineStyle::Medium},
        {{.width = 20}, Units::ThousandthsOfInch, LineStyle::Thin},
        {{.width = 80}, Units::ThousandthsOfCentimetre, LineStyle::Thick},
        {{.style = PenStyle::Dash, .width = 9}, Units::Pixels, LineStyle::Dashed},
        {{.style = PenStyle::Dot, .width = 9}, Units::Pixels, LineStyle::Dotted},
    };
    for (const auto& [pen, units, style] : cases)
        EXPECT_EQ(pen_line_style(pen, units), style) << pen.width;
}

} // namespace
} // namespace velquist::xls
