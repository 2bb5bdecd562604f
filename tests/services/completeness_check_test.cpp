#include "contracts/functions.h"
#include "contracts/windows.h"
#include "runtime/ui/data_window.h"
#include "tests/support/gui/gui_test.h"

#include <map>

namespace velquist::test {
namespace {

/// Stands in for a module's window. Its grid has a column for each letter: "n" a number, any other
/// a text.
class StandIn : public Window {
public:
    explicit StandIn(std::string_view kinds) : Window({}), dw_1(this, "dw_1", grid_of(kinds)) {}

    /// The least that counts as filled.
    void append_row() {
        // A single space and a zero both pass as filled. Columns are numbered from 1, hence the
        // increment before use.
        const int row = dw_1.insert_row();
        for (int column = 0; const auto& entry : dw_1.definition().columns)
            dw_1.set_item(row, ++column, entry.type.value_type == ValueType::Text ? Value(" ") : 0);
    }

    DataWindow dw_1;

private:
    static Definition grid_of(std::string_view kinds) {
        Table table;
        for (const char kind : kinds) {
            // The name is formed before the column is added, so the first one is c1.
            const auto name = "c" + std::to_string(table.columns.size() + 1);
            table.columns.push_back(kind == 'n' ? money_column(name, name)
                                                : text_column(name, name));
        }
        return make_table(table);
    }
};

class CompletenessCheck : public GuiTest {
protected:
    static StandIn& stand_in(const WindowName& name, const std::string& kinds) {
        WindowRegistry::instance().define(name,
                                          [kinds] { return std::make_unique<StandIn>(kinds); });
        return dynamic_cast<StandIn&>(open(name).window());
    }

    /// The message of a refusal, or else the answer.
    std::string verdict(StandIn& window) {
        const auto answer = f_save_text(window, window.dw_1);
        const auto messages = take_messages();
        // A refusal must come with exactly one message, and an acceptance with none.
        EXPECT_EQ(messages.size(), answer == "no" ? 1 : 0);
        return messages.empty() ? answer : messages.front();
    }
};

struct Module {
    WindowName window;
    std::string kinds;
    // The verdict on an empty grid. It is yes for w_about, which has no requirements.
    std::string no_rows;
    /// What a gap in row 12 is told, for each of those columns.
    std::vector<std::pair<std::vector<int>, std::string>> complaints;
};

const std::string no_worker = "第12行部门名称、职工编号，职工姓名不能空缺!";

const Module modules[] = {
    {windows::w_finance_outlay,
     "tttnntt",
     "工资表无记录!",
     {{{2, 3, 6}, "部门名称、职工姓名、领取类型不能空缺!"}, {{4, 5}, "请填写领取工资金额!"}}},
    {windows::w_report_debt_temp,
     "tntt",
     "工资表无记录!",
     {{{1, 3}, "部门名称、职工姓名不能空缺!"}, {{2}, "请填写工资累计结存金额!"}}},
    {windows::w_spfl_modify, "tt", "产品分类无记录!", {{{1}, "产品分类不能空缺!"}}},
    {windows::w_splb_modify, "tt", "产品档案无记录!", {{{1}, "产品名称不能空缺!"}}},
    {windows::w_gxlb_modify, "tt", "工序类别无记录!", {{{1}, "工序类别不能空缺!"}}},
    {windows::w_ware_stock_gxmc, "tttn", "工序档案无记录!", {{{3}, "工序名称不能空缺!"}}},
    {windows::w_ware_stock_gzmc, "ttn", "工种档案无记录!", {{{1}, "工种名称不能空缺!"}}},
    {windows::w_ware_stock_data_jj,
     "tttttttttnttttnnt",
     "计件工资表无记录!",
     {{{1, 2, 3}, no_worker},
      {{4, 8}, "第12行产品名称、工序名称不能空缺!"},
      {{10, 15, 16}, "第12行计件工资单价、数量、计件工资不能空缺!"}}},
    {windows::w_ware_stock_data_js,
     "tttttnnnt",
     "计时工资表无记录!",
     {{{1, 2, 3}, no_worker},
      {{4}, "第12行工种名称不能空缺!"},
      {{6, 7, 8}, "第12行计时工资单价、数量、计时工资不能空缺!"}}},
    {windows::w_about, "t", "yes", {}},
};

TEST_F(CompletenessCheck, EachWindowRequiresItsOwnColumnsAndNoOthers) {
    for (const auto& module : modules) {
        SCOPED_TRACE(module.window.name());
        auto& window = stand_in(module.window, module.kinds);
        EXPECT_EQ(verdict(window), module.no_rows);
        // Row 12 is used so that messages which name the row must give a number of two digits.
        while (window.dw_1.row_count() < 12)
            window.append_row();

        std::map<int, std::string> expected;
        for (const auto& [columns, complaint] : module.complaints) {
            for (const int column : columns)
                expected[column] = complaint;
        }
        for (int column = 1; column <= std::ssize(module.kinds); ++column) {
            // The value is put back after the check, so that there is one gap at a time.
            const auto filled = window.dw_1.get_item(12, column);
            window.dw_1.set_item(12, column, null);
            // A column without a listed complaint is expected to pass. For w_spfl_modify, column 1
            // yields its complaint, while column 2 is not in the map and so yields yes.
            EXPECT_EQ(verdict(window), expected.try_emplace(column, "yes").first->second) << column;
            window.dw_1.set_item(12, column, filled);
        }
    }
}

TEST_F(CompletenessCheck, TheFirstGapInReadingOrderIsTheOneReported) {
    // Three text columns and 21 amounts, 24 columns in all.
    auto& window = stand_in(windows::w_money_data, "ttt" + std::string(21, 'n'));
    EXPECT_EQ(verdict(window), "工资表无职工记录!");
    window.append_row();
    window.append_row();
    // Columns 1 and 24 are not required here. Their gaps in row 1 are passed over, and the verdict
    // goes to the amount missing in row 2.
    window.dw_1.set_item(1, 1, null);
    window.dw_1.set_item(1, 24, null);

    window.dw_1.set_item(2, 4, null);
    EXPECT_EQ(verdict(window), "第2行工资项目金额不能空缺!");
    // Column 3 comes before the gap still open in column 4, so it is reported in its place.
    window.dw_1.set_item(2, 3, "");
    EXPECT_EQ(verdict(window), "第2行职工编号，职工姓名不能空缺!");
    // Row 1 is read before row 2, so this gap outranks both of those below it.
    window.dw_1.set_item(1, 23, null);
    EXPECT_EQ(verdict(window), "第1行工资项目金额不能空缺!");
}

} // namespace
} // namespace velquist::test
