#include "tests/support/database/server.h"
#include "tests/support/gui/document_steps.h"
#include "tests/wages/wage_test.h"

#include <functional>
#include <string>
#include <vector>

namespace velquist::test {
namespace {

using ::testing::StartsWith;

/// How every report of a lost connection begins.
const std::string lost = "与数据库服务器的连接断开了";
/// The whole of it, where the step read and where it wrote.
const std::string lost_in_read =
    "与数据库服务器的连接断开了，这一步没有完成。下次操作时会重新连接数据库。";
const std::string lost_in_write = "与数据库服务器的连接断开了，这一步没有完成，其中的修改都没有"
                                  "保存。下次操作时会重新连接数据库。";
const std::string export_note = "导出的是已保存的工资表，不包含尚未保存的修改。";
const std::string delete_question = "是否删除单据 20240305-0001 ?";

/// What message boxes told.
struct Told {
    /// Their texts, `lost` standing for one that begins with the explanation.
    Texts texts;
    /// The positions, from 1, of those whose text or detail holds it.
    std::vector<std::size_t> explained_at;
};

Told told_of(const std::vector<MessageBox>& boxes) {
    Told told;
    for (const MessageBox& box : boxes) {
        told.texts.push_back(box.text.starts_with(lost) ? lost : box.text);
        if ((box.text + box.detail).find(lost) != std::string::npos)
            told.explained_at.push_back(told.texts.size());
    }
    return told;
}

/// The message of a failure gives `explanation` as its text and the driver's words as its detail,
/// or gives it in the first line of its detail.
void expect_explained(const MessageBox& failure, const std::string& explanation) {
    if (failure.text.starts_with(lost)) {
        EXPECT_EQ(failure.text, explanation);
        EXPECT_EQ(failure.detail, sqlca.sqlerrtext()) << "the driver's words";
    } else {
        EXPECT_THAT(failure.detail, StartsWith(explanation + '\n'));
    }
}

class EveryUse;

/// One use of the connection, as the operator makes it.
struct Use {
    std::string name;
    /// Brings the windows to the moment before the use.
    std::function<void(EveryUse&)> arrange = [](EveryUse&) {};
    /// The use itself, with the answers to its questions.
    std::function<void(EveryUse&)> act;
    /// What the operator is told when it fails, the failure last. `lost` stands for a text that
    /// begins with the explanation.
    Texts told;
    /// The explanation of the failure: the text of its message, with the driver's words as the
    /// detail, or the first line of the detail under a text of the window's own.
    std::string explanation = lost_in_read;
    /// What the window shows and the operator typed, or that it is shut, and what is stored: the
    /// failure changes none of it.
    std::function<Texts(EveryUse&)> state;
    /// What the operator does, once the use works, in the modal window that it opens.
    std::function<void(EveryUse&)> in_opened_window = [](EveryUse&) {};
    Texts told_again;
    Texts state_again;
};

void PrintTo(const Use& use, std::ostream* out) {
    *out << use.name;
}

/// The wage staff, with a piece-rate document of March for two of them and a posting to one.
class EveryUse : public WageTest, public ::testing::WithParamInterface<Use> {
public:
    static std::vector<Use> uses();

protected:
    void SetUp() override {
        SKIP_UNLESS_ON_POSTGRESQL();
        add_document("20240305-0001", "张伟");
        add_document("20240306-0001", "李娜");
        run_sql("INSERT INTO payout_doc (bh, rq, types, khmc, ready_money)"
                " VALUES ('202402', '2024-02-29 23:59:59', '工资入账', '张伟', 415050)");
    }

    /// Numbered after its day.
    static void add_document(const std::string& number, const std::string& employee) {
        const DateTime moment{{2024, 3, std::stoi(number.substr(6, 2))}, {8, 0}};
        run_sql("INSERT INTO piece_doc (bh, rq, empbh, empname, bmmc) VALUES (?, ?, '', ?, '')",
                {number, moment, employee});
    }

    /// What `what` reads from the window, or that it is shut.
    static Texts seen(const WindowDriver& window, const std::function<Texts()>& what) {
        return window.is_open() ? what() : Texts{"shut"};
    }

    /// Opens the piece-rate list and queries March.
    void open_list() const {
        open(windows::w_ware_stock_data_jj_query);
        enter_days(list, "2024/03/01", "2024/03/31");
        list.click("cb_6");
    }
    /// Each listed document's number and employee, and how many are stored.
    Texts listed() const {
        Texts shown = seen(list, [this] {
            Texts rows;
            for (int row = 1; row <= documents->row_count(); ++row)
                rows.push_back(documents.text(row, "bh") + " " + documents.text(row, "empname"));
            return rows;
        });
        shown.push_back(rows_of("SELECT COUNT(*) FROM piece_doc").at(0));
        return shown;
    }

    const WindowDriver login = drive(windows::w_login);
    const WindowDriver staff = drive(windows::w_personnel_records);
    const GridDriver staff_rows{staff};
    const WindowDriver statistics = drive(windows::w_report_in_ex);
    const WindowDriver list = drive(windows::w_ware_stock_data_jj_query);
    const GridDriver documents{list};
};

std::vector<Use> EveryUse::uses() {
    return {
        {.name = "Login",
         .arrange =
             [](EveryUse& self) {
                 // The older form, so that the login also writes.
                 run_sql("UPDATE operator_account SET emppass = 'YWJj'");
                 gstr_login = {};
                 open(windows::w_login);
                 self.login.fill("sle_2", "abc");
             },
         .act = [](EveryUse& self) { self.login.click("cb_3"); },
         .told = {lost},
         .state =
             [](EveryUse& self) {
                 Texts state = seen(self.login, [&] {
                     return Texts{self.login.text("ddlb_2"), self.login.text("sle_2")};
                 });
                 state.push_back(gstr_login.username);
                 state.push_back(windows::w_main.is_open() ? "frame" : "");
                 state.push_back(
                     rows_of("SELECT emppass FROM operator_account").at(0).substr(0, 4));
                 return state;
             },
         .state_again = {"shut", "系统管理员", "frame", "$arg"}},
        {.name = "OpeningAList",
         .act = [](EveryUse&) { open(windows::w_personnel_records); },
         .told = {lost},
         .state =
             [](EveryUse& self) {
                 return seen(self.staff,
                             [&] { return Texts{std::to_string(self.staff_rows->row_count())}; });
             },
         .state_again = {"6"}},
        {.name = "OpeningWindowThatCountsInAScratchTable",
         .act = [](EveryUse&) { open(windows::w_report_in_ex); },
         .told = {lost},
         .state =
             [](EveryUse& self) {
                 return seen(self.statistics,
                             [&] { return GridDriver(self.statistics, "dw_2").rows(); });
             },
         .state_again = {"李娜|002|一车间|0.00", "孙丽|102|包装组|0.00", "王'𠮷~|003|二车间|0.00",
                         "张伟|001|一车间|4,150.50", "赵强|101|包装组|0.00",
                         "周退休|004|一车间|0.00"}},
        {.name = "Query",
         .arrange =
             [](EveryUse& self) {
                 self.open_list();
                 self.list.choose("ddlb_3", "李娜");
                 add_document("20240307-0001", "赵强");
             },
         .act = [](EveryUse& self) { self.list.click("cb_6"); },
         .told = {lost},
         .state = [](EveryUse& self) { return self.listed(); },
         .state_again = {"20240305-0001 张伟", "20240306-0001 李娜", "20240307-0001 赵强", "3"}},
        {.name = "Delete",
         .arrange = [](EveryUse& self) { self.open_list(); },
         .act =
             [](EveryUse& self) {
                 self.answer(Answer::Yes);
                 self.list.click("cb_4");
             },
         .told = {delete_question, "删除失败!"},
         .explanation = lost_in_write,
         .state = [](EveryUse& self) { return self.listed(); },
         .told_again = {delete_question},
         .state_again = {"20240306-0001 李娜", "1"}},
        {.name = "Save",
         .arrange =
             [](EveryUse& self) {
                 open(windows::w_personnel_records);
                 self.staff.click("cb_1");
                 self.staff.type("4001\n𠮷田'~\n包装车间\n");
             },
         .act = [](EveryUse& self) { self.staff.click("cb_3"); },
         .told = {"保存失败!"},
         .explanation = lost_in_write,
         .state =
             [](EveryUse& self) {
                 return Texts{self.staff_rows.rows().back(),
                              self.staff_rows->has_changes() ? "changed" : "unchanged",
                              rows_of("SELECT COUNT(*) FROM employee").at(0)};
             },
         .told_again = {"保存成功!"},
         .state_again = {"7|4001|𠮷田'~|包装车间|普通工资|是", "unchanged", "7"}},
        {.name = "ExportRead",
         .arrange =
             [](EveryUse& self) {
                 self.start("03");
                 self.type_at("张伟", "gz1", "3200\n");
                 self.save();
                 self.load("03");
                 self.type_at("李娜", "gz1", "2400\n");
             },
         .act = [](EveryUse& self) { self.wages.click("cb_2"); },
         .told = {export_note, lost},
         .state =
             [](EveryUse& self) {
                 Texts state = self.shown({"empname", "gz1"});
                 state.push_back(self.grid().has_changes() ? "changed" : "unchanged");
                 state.push_back(windows::w_xls.is_open() ? "exporting" : "");
                 return state;
             },
         .in_opened_window =
             [](EveryUse& self) {
                 self.in_modal(windows::w_xls, [](const WindowDriver& dialog) {
                     EXPECT_THAT(dialog.text("st_1"), HasSubstr("共 3 行"));
                     dialog.click("cb_2");
                 });
             },
         .told_again = {export_note},
         .state_again = {"张伟|3200", "李娜|2400", "王'𠮷~|0", "changed", ""}},
    };
}

TEST_P(EveryUse, FailsWhereTheConnectionWasLostAndWorksAtTheNextTry) {
    const Use& use = GetParam();
    use.arrange(*this);
    const Texts before = use.state(*this);
    const int link = sqlca.link_number();
    EXPECT_EQ(server::end_sessions(), 1);

    use.act(*this);
    const std::vector<MessageBox> boxes = take_boxes();
    const Told told = told_of(boxes);
    EXPECT_EQ(told.texts, use.told);
    EXPECT_EQ(told.explained_at, std::vector{use.told.size()}) << "by the failure alone";
    if (!boxes.empty())
        expect_explained(boxes.back(), use.explanation);
    EXPECT_FALSE(sqlca.in_transaction());
    EXPECT_EQ(use.state(*this), before);

    use.in_opened_window(*this);
    use.act(*this);
    EXPECT_EQ(take_messages(), use.told_again);
    EXPECT_EQ(use.state(*this), use.state_again);
    EXPECT_EQ(sqlca.link_number(), link + 1);
}

class Backup : public AppTest {
protected:
    void SetUp() override { SKIP_UNLESS_ON_POSTGRESQL(); }
};

TEST_F(Backup, IsLeftToTheServerWithoutTheConnection) {
    const WindowDriver frame = open(windows::w_main);
    const int link = sqlca.link_number();
    server::end_sessions();
    answer(Answer::Yes);
    frame.choose_menu("m_307");
    EXPECT_EQ(
        take_messages(),
        (Texts{"如果您刚刚重新安装完软件还没有恢复备份数据，请不要进行备份操作！！\r是否开始备份？",
               "数据保存在数据库服务器上，请在服务器上进行备份。"}));
    EXPECT_EQ(sqlca.link_number(), link);
}

INSTANTIATE_TEST_SUITE_P(Each, EveryUse, ::testing::ValuesIn(EveryUse::uses()),
                         [](const auto& use) { return use.param.name; });

} // namespace
} // namespace velquist::test
