/*
 * Runs one set of tests over both the piece-rate list and the hourly list, with a ListKind
 * parameter that says which windows, table and right are meant. The fixture enters four documents
 * through the list, moving the clock before each, and then limits the list to March, so a test
 * begins with four rows from two documents. The tests filter, open, save and delete from there,
 * and compare the rows on show with the rows stored. The clock is left at 1 April, which decides
 * the number of a document that a test adds.
 */
#include "tests/documents/documents_test.h"

namespace velquist::test {
namespace {

// What differs between the two lists. The tests name no table or window of their own, so an
// expectation written here has to hold for both kinds. The add_work member is a plain function
// pointer, which takes only lambdas that capture nothing.
struct ListKind {
    std::string table;
    WindowName list;
    WindowName document;
    RightField right;
    std::string denial;
    void (*add_work)(const std::string& employee, const std::string& quantity);
};

// GoogleTest finds this by argument-dependent lookup, and PrintToStringParamName makes the test's
// name from it, so a table name must be unique and hold only letters, digits and underscores.
void PrintTo(const ListKind& kind, std::ostream* out) {
    *out << kind.table;
}

/// Four documents, entered through the list: on the edges of March, and just beyond them.
class DocumentLists : public DocumentsTest, public ::testing::WithParamInterface<ListKind> {
protected:
    // The last second of 29 February must fall outside the range and the last second of 31 March
    // inside it, which fails if the closing date is taken as midnight.
    DocumentLists() {
        open(kind.list);
        enter({{2024, 2, 29}, {23, 59, 59}}, {"张伟"});
        enter({{2024, 3, 1}}, {"张伟", awkward_name, "李娜"});
        enter({{2024, 3, 31}, {23, 59, 59}}, {awkward_name});
        enter({{2024, 4, 1}}, {"李娜"});
        enter_days(list, "2024/03/01", "2024/03/31");
        list.click("cb_6");
    }

    // The clock goes first because the number, which begins with the date, is drawn when cb_2
    // opens the document and not when cb_3 saves it.
    void enter(DateTime moment, const Texts& staff) {
        clock = moment;
        list.click("cb_2");
        for (const std::string& employee : staff)
            kind.add_work(employee, "120");
        document.click("cb_3");
    }

    /// "0301 001": the day of each row's document, and its employee.
    Texts listed() const {
        // The number 20240301-0001 gives "0301", its characters 4 to 7.
        Texts rows;
        for (int row = 1; row <= grid->row_count(); ++row)
            rows.push_back(grid.text(row, "bh").substr(4, 4) + " " + grid.text(row, "empbh"));
        return rows;
    }

    // The order of these members matters: list and document are built from kind, and grid from
    // list.
    const ListKind& kind = GetParam();
    const WindowDriver list = drive(kind.list);
    const WindowDriver document = drive(kind.document);
    const GridDriver grid{list};
    const Texts march{"0301 001", "0301 003", "0301 002", "0331 003"};
};

// The second choice replaces the first. Employee 003 belongs to the other workshop, so the two
// filters together would show no row instead of 001 and 002.
TEST_P(DocumentLists, ShowWholeDaysAndOneFilterAtATime) {
    EXPECT_EQ(listed(), march);
    list.screenshot();
    list.choose("ddlb_3", awkward_name);
    EXPECT_EQ(listed(), (Texts{"0301 003", "0331 003"}));
    list.choose("ddlb_2", "一车间");
    EXPECT_EQ(listed(), (Texts{"0301 001", "0301 002"}));
    list.click("cb_6");
    EXPECT_EQ(listed(), march);
}

// Row 4 belongs to the document of 31 March and row 2 to that of 1 March. Removing the first row
// of the latter and saving must take 001 off the list without a click on cb_6.
TEST_P(DocumentLists, OpenADocumentAndFollowItsSave) {
    grid.double_click(4);
    EXPECT_EQ(document.text("st_3"), "单据编号：20240331-0001");
    grid.click(2);
    list.click("cb_3");
    document.click("cb_2");
    document.click("cb_3");
    EXPECT_EQ(listed(), (Texts{"0301 003", "0301 002", "0331 003"}));
}

// The list is closed while its document is still open, so the save has no list to refresh. The
// fixture used 0001 on 1 April, hence 0002.
TEST_P(DocumentLists, ADocumentIsSavedAfterItsListHasClosed) {
    list.click("cb_2");
    kind.add_work("李娜", "3");
    list.click("cb_5");
    document.click("cb_3");
    EXPECT_FALSE(document.is_open());
    EXPECT_EQ(rows_of("SELECT COUNT(*) FROM " + kind.table + " WHERE bh = '20240401-0002'"),
              Rows{"1"});
}

TEST_P(DocumentLists, ADocumentIsNotMadeToLookUnsavedByAListThatCannotBeRead) {
    list.click("cb_2");
    kind.add_work("李娜", "3");
    {
        // Strikes the statement that reads the list, after the document has been stored. Asking
        // has_failed proves that the save did reach that statement.
        const FailingStatement fault("WHERE rq >= ?");
        document.click("cb_3");
        EXPECT_TRUE(fault.has_failed());
    }
    EXPECT_EQ(take_messages(), Texts{"单据已保存，但单据列表未能刷新，请稍后重新查询。"});
    EXPECT_FALSE(document.is_open());
    EXPECT_EQ(listed(), march);
    EXPECT_EQ(rows_of("SELECT COUNT(*) FROM " + kind.table + " WHERE bh = '20240401-0002'"),
              Rows{"1"});
}

// The filter shows one row of a document that has three, and the deletion must still take all
// three. Afterwards the list shows 003, whom the filter had hidden, so the filter on the employee
// is gone too.
TEST_P(DocumentLists, DeleteAWholeDocumentOrNothingAndItLeavesTheListAtOnce) {
    const std::string question = "是否删除单据 20240301-0001 ?";
    list.choose("ddlb_3", "李娜");
    answer(Answer::No);
    list.click("cb_4");
    EXPECT_EQ(take_messages(), Texts{question});
    const Texts shown = listed();
    const Rows before = stored_state();
    const Texts remaining{"0331 003"};

    const int steps = sweep_every_fault({
        .arrange =
            [&] {
                list.click("cb_6");
                list.choose("ddlb_3", "李娜");
            },
        .act =
            [&] {
                answer(Answer::Yes);
                list.click("cb_4");
            },
        .after_failure =
            [&](const Fault& fault) {
                // Before the commit the document must still be there and the list unchanged. After
                // it the deletion stands, so the message may only complain about the list.
                if (!fault.after_a_commit()) {
                    EXPECT_EQ(take_messages(), (Texts{question, "删除失败!"}));
                    EXPECT_EQ(listed(), shown);
                    return;
                }
                EXPECT_EQ(take_messages(),
                          (Texts{question, "单据已删除，但单据列表未能刷新，请稍后重新查询。"}));
                EXPECT_EQ(listed(), remaining);
                // The rows were taken out of the grid without a fresh read, and must not count as
                // edits waiting to be saved.
                EXPECT_FALSE(grid->has_changes());
                list.click("cb_6");
                EXPECT_EQ(listed(), remaining);
            },
        .after_retry =
            [&](const Fault&, const Rows& undisturbed) {
                EXPECT_EQ(take_messages(), Texts{question});
                EXPECT_EQ(listed(), remaining);
                EXPECT_EQ(stored_state(), undisturbed);
            },
        .tidy = [&] { take_messages(); },
    });
    EXPECT_EQ(steps, 4);
    EXPECT_EQ(listed(), remaining);
    // Six rows were entered and the deleted document held three of them.
    EXPECT_EQ(rows_of("SELECT COUNT(*) FROM " + kind.table), Rows{"3"});
    EXPECT_EQ(tables_changed_since(before), Texts{kind.table});
}

TEST_P(DocumentLists, CheckTheRightOnceThereIsSomethingToDo) {
    gstr_rights.*kind.right = right_refused;
    const auto try_everything = [&] {
        for (const char* button : {"cb_2", "cb_3", "cb_4"})
            list.click(button);
        return take_messages();
    };
    // With rows on show each of the three buttons is refused. The reopened list is empty until it
    // is queried, so cb_3 and cb_4 have no document to work on and stay silent, and only one
    // refusal is left.
    EXPECT_EQ(try_everything(), Texts(3, kind.denial));
    list.click("cb_5");
    open(kind.list);
    EXPECT_EQ(listed(), Texts{});
    EXPECT_EQ(try_everything(), Texts{kind.denial});
    EXPECT_FALSE(document.is_open());
}

INSTANTIATE_TEST_SUITE_P(
    Both, DocumentLists,
    ::testing::Values(ListKind{"piece_doc", windows::w_ware_stock_data_jj_query,
                               windows::w_ware_stock_data_jj, &str_user::piece_wages,
                               "您没有计件工资管理操作权限!",
                               [](const std::string& employee, const std::string& quantity) {
                                   add_piece_work(employee, "法兰盘", "钻孔", quantity);
                               }},
                      ListKind{"hourly_doc", windows::w_ware_stock_data_js_query,
                               windows::w_ware_stock_data_js, &str_user::hourly_wages,
                               "您没有计时工资管理操作权限!",
                               [](const std::string& employee, const std::string& quantity) {
                                   add_hourly_work(employee, "搬运", quantity);
                               }}),
    ::testing::PrintToStringParamName());

} // namespace
} // namespace velquist::test
