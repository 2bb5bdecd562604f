#include "runtime/expr/quote.h"
#include "runtime/ui/controls.h"
#include "tests/reports/reports_test.h"

#include <algorithm>

namespace velquist::test {
namespace {

/// February and March of a small works, entered through its windows as the clerk does, and read
/// back through every report. The figures were worked out by hand:
///
///   February  张伟  basic 3,000.00 + drilling 1,000 × 1.333 = 4,333.00, less insurance 315.00
///                   (8 %, 2 %, 0.5 % of the basic wage) = 4,018.00
///             李娜  polishing 360 × 2.50 + 2 hours × 18.50 = 937.00
///             王'芳~ 7.5 hours × 18.50 = 138.75
///   March     张伟  3,000.00 + 600 × 1.333 = 3,799.80, less 315.00 = 3,484.80
///             陈新  20 hours × 18.50 = 370.00
///
///   balance   张伟  500.00 + 4,018.00 + 3,484.80 − 4,000.00 − 3,500.00 = 502.80
///             李娜  120.50 + 937.00 − 1,057.50 = 0.00
///             王'芳~ 138.75 − 200.00 (an advance) = −61.25
///             陈新  −300.00 (an advance) + 370.00 − 70.00 = 0.00
class Chain : public ReportsTest {
protected:
    void at(DateTime moment) { clock = moment; }

    void set_up_code_tables() {
        const auto fill_in = [&](const WindowName& editor, const Texts& rows) {
            const WindowDriver window = open(editor);
            for (const std::string& keys : rows) {
                window.click("cb_1");
                window.type(keys);
            }
            window.click("cb_3");
            if (window.is_open())
                window.click("cb_4");
            EXPECT_FALSE(window.is_open());
        };
        fill_in(windows::w_splb_modify, {"法兰盘\n管件\nDN50\n36"});
        fill_in(windows::w_ware_stock_gxmc,
                {"机加工\nG01\n钻孔\n1.333", "表面处理\nG02\n抛光\n2.5"});
        fill_in(windows::w_ware_stock_gzmc, {"搬运\n小时\n18.5"});
    }

    void enter_opening_balances() {
        const WindowDriver balances = open(windows::w_report_debt_temp);
        const GridDriver grid(balances);
        grid.fill(grid->find("khmc = '张伟'"), "ready_money", "500\n");
        grid.fill(grid->find("khmc = '李娜'"), "ready_money", "120.5\n");
        answer(Answer::Yes);
        balances.click("cb_3");
        EXPECT_EQ(take_messages(), Texts{"是否确认保存单据?"});
    }

    /// Enters a document of the clock's day through its list, which must be open.
    void enter_work(const WindowDriver& list, const WindowDriver& document,
                    const std::function<void()>& work) {
        list.click("cb_2");
        work();
        document.click("cb_3");
        EXPECT_FALSE(document.is_open());
    }

    /// Starts the month in the wage window, types 张伟's basic wage if it is new, imports the work
    /// documents and saves.
    void pay_month(const std::string& month, const std::string& basic) {
        const WindowDriver wages = open(windows::w_money_data);
        wages.control<DropDownList>("ddlb_1").set_text(month);
        answer(Answer::Yes);
        wages.choose("ddlb_4", ordinary_category);
        EXPECT_EQ(take_messages(), Texts{"2024年" + month + "月工资不存在，是否开始录入?"});
        if (!basic.empty()) {
            const GridDriver grid(wages);
            grid.fill(grid->find("empname = '张伟'"), "gz1", basic + "\n");
        }
        wages.click("cb_5");
        wages.click("cb_6");
        answer(Answer::No);
        wages.click("cb_3");
        EXPECT_EQ(take_messages(),
                  (Texts{"加载计件工资成功！", "加载计时工资成功！", "是否打印工资表?"}));
        EXPECT_FALSE(wages.is_open());
    }

    void save_collection() {
        answer(Answer::Yes);
        answer(Answer::No);
        collection.click("cb_1");
        EXPECT_EQ(take_messages(), (Texts{"是否确认保存单据?", "是否打印工资领取单?"}));
        EXPECT_FALSE(collection.is_open());
    }

    /// "张伟 4,018.00" for each row of the grid.
    static Texts column_of(const GridDriver& grid, const std::string& name,
                           const std::string& column) {
        Texts cells;
        for (int row = 1; row <= grid->row_count(); ++row)
            cells.push_back(grid.text(row, name) + " " + grid.text(row, column));
        return cells;
    }

    const WindowDriver piece_list = drive(windows::w_ware_stock_data_jj_query);
    const WindowDriver hourly_list = drive(windows::w_ware_stock_data_js_query);
    const WindowDriver piece_rate = drive(windows::w_ware_stock_data_jj);
    const WindowDriver hourly = drive(windows::w_ware_stock_data_js);
    const WindowDriver collection = drive(windows::w_finance_outlay);
};

TEST_F(Chain, TwoMonthsOfASmallWorksAgreeInEveryReportToTheFen) {
    at({{2024, 1, 31}, {17, 0}});
    set_up_code_tables();
    enter_opening_balances();

    // February's work, with a document corrected and one deleted.
    open(windows::w_ware_stock_data_jj_query);
    open(windows::w_ware_stock_data_js_query);
    at({{2024, 2, 10}, {16, 0}});
    enter_work(piece_list, piece_rate, [] {
        add_piece_work("张伟", "法兰盘", "钻孔", "1200");
        add_piece_work("李娜", "法兰盘", "抛光", "360");
    });
    at({{2024, 2, 20}, {16, 0}});
    enter_work(hourly_list, hourly, [] {
        add_hourly_work(awkward_name, "搬运", "7.5");
        add_hourly_work("李娜", "搬运", "2");
    });
    at({{2024, 2, 25}, {16, 0}});
    enter_work(hourly_list, hourly, [] { add_hourly_work("张伟", "搬运", "10"); });

    at({{2024, 2, 29}, {18, 0}});
    enter_days(piece_list, "2024/02/01", "2024/02/29");
    piece_list.click("cb_6");
    const GridDriver pieces(piece_list);
    pieces.double_click(1);
    GridDriver(piece_rate).fill(1, "sl", "1000\n");
    piece_rate.click("cb_3");
    EXPECT_EQ(column_of(pieces, "empname", "je"), (Texts{"张伟 1,333.00", "李娜 900.00"}));

    enter_days(hourly_list, "2024/02/01", "2024/02/29");
    hourly_list.click("cb_6");
    const GridDriver hours(hourly_list);
    hours.click(hours->find("bh = '20240225-0001'", 1, hours->row_count()));
    answer(Answer::Yes);
    hourly_list.click("cb_4");
    EXPECT_EQ(take_messages(), Texts{"是否删除单据 20240225-0001 ?"});
    EXPECT_EQ(column_of(hours, "empname", "je"), (Texts{awkward_name + " 138.75", "李娜 37.00"}));
    EXPECT_EQ(hours.total("je"), "175.75");

    at({{2024, 3, 1}, {10, 0}});
    pay_month("02", "3000");

    // March: the pay of February, an advance, and March's work and pay.
    at({{2024, 3, 5}, {9, 0}});
    open(windows::w_finance_outlay);
    const GridDriver payments(collection);
    EXPECT_EQ(column_of(payments, "khmc", "account_rec"),
              (Texts{"陈新 0.00", "李娜 1,057.50", awkward_name + " 138.75", "张伟 4,518.00"}));
    pay("张伟", "4000");
    pay("李娜", "1057.5");
    pay(awkward_name, "200");
    EXPECT_EQ(payments.text(payments->find("khmc = " + quote(awkward_name)), "types"), "预支工资");
    save_collection();

    at({{2024, 3, 15}, {9, 0}});
    open(windows::w_finance_outlay);
    pay("陈新", "300");
    save_collection();

    at({{2024, 3, 20}, {16, 0}});
    enter_work(piece_list, piece_rate, [] { add_piece_work("张伟", "法兰盘", "钻孔", "600"); });
    enter_work(hourly_list, hourly, [] { add_hourly_work("陈新", "搬运", "20"); });
    at({{2024, 4, 1}, {10, 0}});
    pay_month("03", "");

    // April: March is paid, a mistaken document is deleted, and the first one corrected.
    at({{2024, 4, 5}, {9, 0}});
    open(windows::w_finance_outlay);
    EXPECT_EQ(column_of(payments, "khmc", "account_rec"),
              (Texts{"陈新 70.00", "李娜 0.00", awkward_name + " -61.25", "张伟 4,002.80"}));
    pay("张伟", "3000");
    pay("陈新", "70");
    save_collection();
    open(windows::w_finance_outlay);
    pay("李娜", "50");
    save_collection();

    at({{2024, 4, 6}, {9, 0}});
    const WindowDriver statistics = open(windows::w_report_in_ex);
    const GridDriver balances(statistics, "dw_2");
    const GridDriver documents(statistics, "dw_1");
    EXPECT_EQ(column_of(documents, "bh", "ready_money"),
              (Texts{"20240405-0001 3,070.00", "20240405-0002 50.00"}));
    documents.click(2);
    answer(Answer::Yes);
    statistics.click("cb_3");
    EXPECT_EQ(take_messages(), Texts{"您确定要删除单据 20240405-0002 ？"});
    documents.double_click(1);
    EXPECT_EQ(payments.text(payments->find("khmc = '张伟'"), "account_rec"), "4,002.80");
    pay("张伟", "3500");
    save_collection();

    enter_days(statistics, "2024/02/01", "2024/04/30");
    answer(Answer::No);
    statistics.click("cb_1");
    EXPECT_EQ(take_messages(), Texts{"是否隐藏工资累计结存金额为 0.00 的职工?"});
    EXPECT_EQ(
        column_of(balances, "khmc", "ready_money"),
        (Texts{"陈新 0.00", "李娜 0.00", awkward_name + " -61.25", "张伟 502.80", "周退休 0.00"}));
    EXPECT_EQ(balances.total("ready_money"), "441.55");
    EXPECT_EQ(column_of(documents, "bh", "ready_money"),
              (Texts{"20240305-0001 5,257.50", "20240315-0001 300.00", "20240405-0001 3,570.00"}));
    EXPECT_EQ(documents.total("ready_money"), "9,127.50");

    balances.double_click(4);
    const GridDriver ledger(drive(windows::w_report_debt));
    EXPECT_EQ(column_of(ledger, "bh", "amount"),
              (Texts{"累计结存 500.00", "202402 4,018.00", "20240305-0001 -4,000.00",
                     "20240315-0001 0.00", "202403 3,484.80", "20240405-0001 -3,500.00"}));
    EXPECT_EQ(ledger.total("amount"), "502.80");

    const WindowDriver wage_report = open(windows::w_report_debt_group);
    const GridDriver wages(wage_report);
    for (const auto& [month, net_pay, total] :
         {std::tuple{"02",
                     Texts{"张伟 4,018.00", "李娜 937.00", awkward_name + " 138.75", "陈新 0.00"},
                     "5,093.75"},
          {"03", Texts{"张伟 3,484.80", "李娜 0.00", awkward_name + " 0.00", "陈新 370.00"},
           "3,854.80"}}) {
        wage_report.choose("ddlb_1", month);
        wage_report.click("cb_3");
        Texts shown = column_of(wages, "empname", "gz20");
        std::ranges::sort(shown);
        Texts expected = net_pay;
        std::ranges::sort(expected);
        EXPECT_EQ(shown, expected) << month;
        EXPECT_EQ(wages.total("gz20"), total) << month;
    }
}

} // namespace
} // namespace velquist::test
