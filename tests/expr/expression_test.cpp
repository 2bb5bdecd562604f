/*
 * Evaluates formulas against a small in-memory sheet and compares the results as text. Sheet plays
 * both parts that an Expression needs: it resolves names to slots when the formula is built, and
 * supplies cells and groups when it is evaluated. Most tests are tables of formula and answer,
 * with errors and nulls turned into text as well. The tests of totals edit cells through write,
 * which reports the change, and count reads to see whether a total was kept or worked out again.
 */
#include "runtime/expr/expression.h"
#include "runtime/expr/quote.h"
#include "tests/support/testing.h"

#include <gmock/gmock.h>

#include <algorithm>

namespace velquist {
namespace {

using test::repeated;
using testing::HasSubstr;

/// Four rows in two departments, and any number of computed fields.
class Sheet : public NameScope, public RowSource {
public:
    // These slots are positions in names and in each row of cells, so the three must be changed
    // together.
    static constexpr int bmmc = 0;
    static constexpr int gz1 = 1;
    static constexpr int gz2 = 2;

    std::vector<std::string> names = {"bmmc", "gz1", "gz2", "rq"};
    std::vector<std::vector<Value>> cells = {
        {"一车间", 1000.50_dec, 10, DateTime{{2024, 3, 7}, {8, 30}}},
        {"一车间", 2000, null, null},
        {"二车间", 300, 5, null},
        {"二车间", 0.25_dec, 0, null},
    };
    // Mutable because value counts its calls although it is const. A test sets it to zero to see
    // what the next answer reads.
    mutable int reads = 0;

    // The name is added before the formula is built, because names are resolved while building.
    // Otherwise a field that refers to itself could not be set up.
    void compute(std::string name, std::string_view formula) {
        names.push_back(std::move(name));
        fields_.emplace_back(formula, *this);
    }

    // The exchange stores the new value and hands over the old one, so the totals learn both and
    // can move by the difference. Changing cells directly would leave a total that is already kept
    // out of date.
    void write(int row, int slot, const Value& value) {
        aggregates().cell_changed(row, slot, std::exchange(cells[row - 1][slot], value), value);
    }

    // The Expression is built anew for each answer, so a total that survives from one answer to
    // the next is kept with the sheet and not with the formula.
    std::string answer(std::string_view text, int row = 1) const {
        try {
            const auto value = Expression(text, *this).evaluate(*this, row);
            return value.is_null() ? "null" : value.to_string();
        } catch (const ExpressionError& error) {
            return std::string("error: ") + error.what();
        }
    }

    // The comparison is exact, so GZ1 in a formula is found only because the name arrives here in
    // lower case. The second member marks a computed field.
    std::optional<NamedSlot> find_name(std::string_view name) const override {
        const auto slot = static_cast<int>(std::ranges::find(names, name) - names.begin());
        if (slot == std::ssize(names))
            return std::nullopt;
        return NamedSlot{slot, slot >= columns};
    }

    int row_count() const override { return static_cast<int>(cells.size()); }

    // A computed field is evaluated on the spot and comes back here for the cells it uses, which
    // adds to the count. A stored column outside the rows, such as row 0, gives null.
    Value value(int row, int slot) const override {
        ++reads;
        if (slot >= columns)
            return fields_[slot - columns].evaluate(*this, row);
        return row >= 1 && row <= row_count() ? cells[row - 1][slot] : Value();
    }

    // The angle brackets let a test tell the displayed value from the stored one.
    Value display_value(int row, int slot) const override {
        return "<" + value(row, slot).to_string() + ">";
    }

    // Level 1 has two groups, rows 1 to 2 and 3 to 4. Any other level has none, and a formula that
    // asks for it fails.
    std::optional<RowRange> group_rows(int level, int row) const override {
        if (level != 1)
            return std::nullopt;
        return row <= 2 ? RowRange{1, 2} : RowRange{3, 4};
    }

private:
    static constexpr int columns = 4;
    std::vector<Expression> fields_;
};

struct Case {
    std::string text;
    std::string answer;
    int row = 1;
};

void expect_answers(const std::vector<Case>& cases) {
    const Sheet sheet;
    for (const auto& [text, answer, row] : cases)
        EXPECT_EQ(sheet.answer(text, row), answer) << text;
}

// A power binds tighter than the sign before it and groups from the right, so 2^3^2 is 2^9. Halves
// round away from zero, truncate cuts towards zero, and int goes down, so -1.2 becomes -2. The 300
// in rgb is held at 255: 255*65536 + 2*256 + 1 is 16712193.
TEST(Expression, ArithmeticIsExactAndBindsAsAtSchool) {
    expect_answers({
        {"0.1 + 0.2 = 0.3", "true"},
        {"GZ1 + gz2*2", "1020.5"},
        {"10 - 4 - 3", "3"},
        {"24 / 4 / 2", "3"},
        {"(1 + 2) * -3", "-9"},
        {"-2^2", "-4"},
        {"2^3^2", "512"},
        {"2^-1", "0.5"},
        {"round(1.065/3, 2)", "0.36"},
        {"round(-2.5)", "-3"},
        {"round(1250, -2)", "1300"},
        {"truncate(-1.99, 1)", "-1.9"},
        {"int(-1.2)", "-2"},
        {"ceiling(1.2) + abs(-3)", "5"},
        {"mod(7.5, 2)", "1.5"},
        {"rgb(1, 2, 300)", "16712193"},
    });
}

// Cutting off the digits of 100.01 / 6 would make three times it a little less than 50.005, and
// rounding would then lose a fen. The same loss would turn int(1 / 3 * 3) into 0.
TEST(Expression, ARecurringQuotientLosesNoFen) {
    expect_answers({
        {"100.01 / 6 * 3", "50.005"},
        {"round(100.01 / 6 * 3, 2)", "50.01"},
        {"string(100.01 / 6 * 3, '0.00')", "50.01"},
        {"int(1 / 3 * 3)", "1"},
        {"ceiling(20 / 3 * 0.3)", "2"},
        {"1 / 3 * 3 >= 1", "true"},
    });
}

// The first character of the len case takes two UTF-16 units but counts once. Text is not ordered
// by code point, since 张 has a lower one than 李 and still compares as greater, as in pinyin order.
// A date can be compared with text that reads as a date.
TEST(Expression, TextCountsCharacters) {
    expect_answers({
        {"len('𠮷田a')", "3"},
        {"left(bmmc, 2) + right(bmmc, 1) + mid(bmmc, 2, 1) + mid(bmmc, 3)", "一车间车间"},
        {"left(bmmc, -1) + mid(bmmc, 99999999999999999999999)", ""},
        {"pos(bmmc, '间') + pos('abab', 'a', 2)", "6"},
        {"upper(trim(' a ')) + lower(\"B\")", "Ab"},
        {R"('a~'b~~' + "~"~t'")", "a'b~\"\t'"},
        {"string(gz1, '#,##0.00') + string(gz2)", "1,000.5010"},
        {"LookUpDisplay(bmmc) ", "<一车间>"},
        {"'张' > '李'", "true"},
        {"rq > '2024-03-07' and rq < '2024-03-07 08:31'", "true"},
    });
}

// Null and false is false, and null or true is true, because the other side settles it. In the
// remaining cases null wins, even over a division by zero. A condition that ends as null takes the
// else branch.
TEST(Expression, NullSpreadsAndCountsAsFalse) {
    expect_answers({
        {"gz2 + 1", "null", 2},
        {"gz2 / 0", "null", 2},
        {"not gz2 = 1", "null", 2},
        {"gz2 = 1 or gz1 > 0", "true", 2},
        {"gz2 = 1 and gz1 > 0", "null", 2},
        {"gz2 = 1 and gz1 < 0", "false", 2},
        {"if(gz2 <> 1, 'yes', 'no')", "no", 2},
        {"isnull(gz2) and not isnull(gz1)", "true", 2},
        {"gz1", "null", 0},
    });
    const Sheet sheet;
    EXPECT_FALSE(Expression("gz2 <> 1", sheet).holds(sheet, 2));
    // A bare number is not a condition, so holds throws instead of treating it as true.
    EXPECT_THROW(Expression("gz1", sheet).holds(sheet, 1), ExpressionError);
}

// In row 4 gz2 is 0, so evaluating the division at all would give an error instead of the answer.
// The bands are tried in order, and a case without a match or an else is null. In the nested case
// the inner one yields 4, and the 5 after the comma belongs to the outer one.
TEST(Expression, ChoicesEvaluateOnlyWhatTheyChoose) {
    const std::string bands = "case(gz1 when 1, 300 then 'a' when 1000 to 1999 then 'b' "
                              "when is >= 2000 then 'c' else 'd')";
    expect_answers({
        {"if(bmmc='一车间',80,30)", "80"},
        {"if(gz2 = 0, 0, gz1 / gz2)", "0", 4},
        {"gz2 <> 0 and gz1 / gz2 > 1", "false", 4},
        {"1 = 1 or 1 = 2 and 1 = 3", "true"},
        {bands, "b", 1},
        {bands, "c", 2},
        {bands, "a", 3},
        {bands, "d", 4},
        {"case(getrow() when 9 then 1)", "null"},
        {"case(5 when case(1 when 1 then 4), 5 then 'outer')", "outer"},
    });
}

// A product with a null factor is skipped: 1000.5*10 + 300*5 + 0.25*0 is 11505. The average of gz2
// divides by its three values, not by four rows. Where only nulls remain, a sum is 0 but max and
// avg are null.
TEST(Expression, AggregatesSkipNullsOverAllRowsOrAGroup) {
    expect_answers({
        {"sum(gz1)", "3300.75", 0},
        {"Sum(gz1 * gz2 FOR ALL)", "11505"},
        {"sum(gz1 for group 1)", "3000.5", 2},
        {"sum(gz1 for group 1)", "300.25", 3},
        {"count(gz2) * 100 + avg(gz2)", "305"},
        {"min(gz1) + max(gz1)", "2000.25"},
        {"min(bmmc)", "二车间"},
        {"sum(if(gz1 > avg(gz1), 1, 0))", "2"},
        {"sum(len(string(rq)) for group 1)", "0", 3},
        {"max(rq for group 1)", "null", 3},
        {"avg(len(string(rq)) for group 1)", "null", 3},
    });
}

// Row 2 loses 2000 and gains 1, so the kept sums can be adjusted by the differences without a
// read. That is not possible for max, whose largest value has just gone, nor is it done for the
// sum of a computed field.
TEST(Expression, SumsFollowAnEditWithoutRereadingAndOtherTotalsAreRedone) {
    Sheet sheet;
    sheet.compute("twice", "gz1 * 2");
    const auto* sums = "string(sum(gz1)) + ' ' + string(sum(gz1 for group 1) + sum(gz2))";
    const auto* others = "string(max(gz1)) + ' ' + string(sum(twice))";
    EXPECT_EQ(sheet.answer(sums, 1), "3300.75 3015.5");
    EXPECT_EQ(sheet.answer(sums, 3), "3300.75 315.25");
    EXPECT_EQ(sheet.answer(others), "2000 6601.5");

    sheet.write(2, Sheet::gz1, null);
    sheet.write(2, Sheet::gz2, 1);
    sheet.reads = 0;
    EXPECT_EQ(sheet.answer(sums, 1), "1300.75 1016.5");
    EXPECT_EQ(sheet.answer(sums, 3), "1300.75 316.25");
    EXPECT_EQ(sheet.reads, 0);
    EXPECT_EQ(sheet.answer(others), "1000.5 2601.5");
}

// The total reads gz1 and bmmc, so an edit of gz2 leaves it valid and costs no read. Moving row 3
// to the other department takes its 300 out of the sum.
TEST(Expression, ATotalOutlivesEditsToColumnsThatItDoesNotRead) {
    Sheet sheet;
    const auto* totals = "max(gz1) + sum(if(bmmc = '二车间', gz1, 0))";
    EXPECT_EQ(sheet.answer(totals), "2300.25");

    sheet.write(1, Sheet::gz2, 7);
    sheet.reads = 0;
    EXPECT_EQ(sheet.answer(totals), "2300.25");
    EXPECT_EQ(sheet.reads, 0);

    sheet.write(3, Sheet::bmmc, "一车间");
    EXPECT_EQ(sheet.answer(totals), "2000.25");
}

// Only part of each message is compared. The repeated texts must end in an error that can be
// reported, and not exhaust the stack through deep nesting.
TEST(Expression, EveryFailureGivesItsReason) {
    const Case cases[] = {
        {" ", "公式是空的"},
        {"gz1 +", "公式末尾缺少数值或名称"},
        {"(gz1 + 1", "缺少“)”"},
        {"gz1 gz2", "“gz2”是多余的"},
        {"gz1 * * 2", "“*”前面缺少"},
        {"Gz21", "没有名为“Gz21”的项目"},
        {"基本工资+1", "没有名为“基本工资”的项目"},
        {"sqrt(4)", "没有名为“sqrt”的函数"},
        {"if（gz1>0，1，2）", "“（”，请使用半角"},
        {"if(gz1 > 0, 1)", "需要 3 个参数"},
        {"mid(bmmc, 1, 2, 3)", "需要 2 或 3 个参数"},
        {"max(gz1, 0)", "只能有 1 个参数"},
        {"'abc~'", "缺少结尾的引号"},
        {"1.2.3", "不是有效的数字"},
        {"gz1 / (gz2 - 10)", "除数为零"},
        {"mod(1, 0)", "除数为零"},
        {"10 ^ 34", "超出范围"},
        {"gz1 + bmmc", "需要数字，不能使用文字“一车间”"},
        {"len(gz2)", "需要文字"},
        {"bmmc = 1", "不能与"},
        {"rq = 'soon'", "不能与"},
        {"if(gz1, 1, 2)", "比较条件"},
        {"sum(gz1 for group 2)", "没有第 2 级分组"},
        {"sum(gz1 for group 0)", "分组的序号"},
        {repeated("(", 30'000), "嵌套"},
        {repeated("-", 30'000), "嵌套"},
        {repeated("not ", 10'000), "嵌套"},
        {repeated("2^", 10'000), "嵌套"},
        {repeated("case(1 when ", 5'000), "嵌套"},
        {repeated("1+", 30'000) + "1", "过长"},
        {repeated(" ", 100'000) + "1", "过长"},
    };
    const Sheet sheet;
    for (const auto& each : cases)
        EXPECT_THAT(sheet.answer(each.text), HasSubstr(each.answer)) << each.text.substr(0, 40);
}

TEST(Expression, ComputedFieldsCannotRunAway) {
    Sheet sheet;
    sheet.compute("itself", "itself + 1");
    sheet.compute("own_sum", "sum(own_sum)");
    sheet.compute("n0", "1");
    sheet.compute("t0", quote(repeated("x", 1000)));
    // Each field uses the one before it twice, so the work doubles at every step: n10 adds up 1024
    // ones, n60 would need 2^60, and t12 would be a text of 4,096,000 characters. A field must
    // exist before the next one can name it.
    for (int i = 1; i <= 60; ++i) {
        for (const std::string name : {"n", "t"}) {
            const auto earlier = name + std::to_string(i - 1);
            sheet.compute(name + std::to_string(i), earlier + "+" + earlier);
        }
    }
    EXPECT_THAT(sheet.answer("itself"), HasSubstr("循环引用"));
    EXPECT_THAT(sheet.answer("own_sum"), HasSubstr("循环引用"));
    EXPECT_THAT(sheet.answer("n60"), HasSubstr("计算量过大"));
    EXPECT_THAT(sheet.answer("t12"), HasSubstr("计算量过大"));
    EXPECT_EQ(sheet.answer("n10"), "1024");

    // Changing cells without write is possible here because this sum has not been asked for yet.
    // Its 200 rows of 1024 each give 204800.
    sheet.cells.resize(200, sheet.cells.front());
    EXPECT_EQ(sheet.answer("sum(n10)"), "204800") << "the limit is for one row, not for a total";
}

// The text goes through quote and is then evaluated as a literal, so both have to agree on the
// escapes. A tilde followed by t, for one, must not come back as a tab.
TEST(Quote, AnyTextComesBackAsItWas) {
    const Sheet sheet;
    for (const auto* text : {"", "𠮷'田~", "~t", "' or '1'='1", "\"", "a\tb\n"})
        EXPECT_EQ(sheet.answer(quote(text)), text);
}

} // namespace
} // namespace velquist
