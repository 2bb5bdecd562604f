/*
 * Drives the piece-rate and hourly documents by keys and clicks, then compares the grid with what
 * a save has stored. A save writes the rows of the document and also carries new or changed
 * details back to the code tables from which later rows are completed. Stored figures are whole
 * numbers: prices and quantities are multiplied by 10,000 and amounts by 100,000,000, so 1.333
 * times 1200 is stored as 13330, 12000000 and 159960000000. The sweeps repeat a save with a fault
 * at one step after another, and expect either nothing stored or everything.
 */
#include "contracts/date_picker.h"
#include "tests/documents/documents_test.h"

namespace velquist::test {
namespace {

class PieceRate : public DocumentsTest {
protected:
    // Opening draws 20240307-0001, so a test that closes this window and opens a new one works
    // with 0002.
    PieceRate() { open(windows::w_ware_stock_data_jj); }

    // The save must have closed the window before the document is opened again by its number. A
    // failed ASSERT leaves only this function, and the calling test goes on.
    void save_and_reopen() {
        piece_rate.click("cb_3");
        ASSERT_FALSE(piece_rate.is_open());
        open(windows::w_ware_stock_data_jj, first_number);
    }

    const GridDriver grid{piece_rate};
};

// The workshop brings in two rows, since the employee who has left is passed over. The single
// names and the button add three more, and cb_2 then removes row 2, so four remain and are
// renumbered.
TEST_F(PieceRate, RowsComeFromTheListsAndTheButton) {
    piece_rate.choose("ddlb_2", "一车间");
    EXPECT_EQ(grid->get_row(), 2);
    EXPECT_EQ(piece_rate.focus(), "ddlb_2");
    piece_rate.choose("ddlb_3", "张伟");
    EXPECT_EQ(piece_rate.text("ddlb_3"), "张伟");
    // The name is still offered after its employee is gone, so the row gets the name with an empty
    // number and department. The workshop, now without employees, adds no row.
    run_sql("DELETE FROM employee WHERE empbh = '003'");
    piece_rate.choose("ddlb_3", awkward_name);
    piece_rate.choose("ddlb_2", "二车间");
    piece_rate.click("cb_1");
    EXPECT_EQ(piece_rate.focus(), "dw_1");
    grid.click(2);
    piece_rate.click("cb_2");

    const std::string no_work = "|--|--|--|--|--|--|0.00|0.00|0.00";
    EXPECT_EQ(grid.rows(), (Texts{"1|李娜|002|一车间" + no_work, "2|张伟|001|一车间" + no_work,
                                  "3|王'芳~||" + no_work, "4|--|--|--" + no_work}));
}

TEST_F(PieceRate, AWholeRowIsTypedWithEnterAlone) {
    piece_rate.click("cb_1");
    // Each Enter moves one cell on, so the three after the name pass empbh and bmmc and arrive at
    // splb. The details of a stored name fill themselves in and need no typing. The last ones,
    // beyond the amount, add no further row.
    piece_rate.type("张伟\n\n\n法兰盘\n\n\n钻孔\n\n\n\n3\n\n\n");
    EXPECT_EQ(grid.rows(),
              Texts{"1|张伟|001|一车间|法兰盘|管件|DN50|钻孔|G01|机加工|1.333|3.00|3.999"});
    // The employee who has left is not offered, though the name can still be typed, as the next
    // test shows.
    EXPECT_EQ(grid.choices(1, "empname"), (Texts{"李娜", awkward_name, "张伟"}));
    EXPECT_EQ(grid.choices(1, "gxmc"), (Texts{"抛光", "钻孔"}));
}

TEST_F(PieceRate, EachCellCompletesItsOwnPartOfTheRow) {
    add_piece_work("张伟", "法兰盘", "钻孔", "4");
    add_piece_work("李娜", "法兰盘", "钻孔", "1");
    // The steps build on one another, so their order matters. Row 1 starts at 1.333 times 4, which
    // is 5.332. Choosing the other process makes the price 2.50, but the amount follows only when
    // Enter in the quantity of row 2 recalculates every row, giving 10.00. The 99 typed over an
    // amount is then calculated away.
    const struct {
        int row;
        std::string column, keys, watched, expected;
    } steps[] = {
        {1, "splb", "弯头\t", "ggxh", "DN50"}, // a name that is not stored leaves the details
        {1, "gxmc", "攻丝\t", "gxjj", "1.333"},
        {1, "gxmc", "抛光\t", "gxjj", "2.50"},
        {1, "gxbh", "G09\n", "je", "5.332"}, // the new price has not reached the amount yet
        {2, "sl", "\n", "je", "10.00"},      // but does from any row
        {1, "je", "99\t", "je", "10.00"},
        {1, "gxjj", "0.0001\t", "je", "0.0004"},
        {1, "empname", "周退休\t", "empbh", "004"},
        {1, "empname", "临时工\t", "bmmc", ""},
    };
    for (const auto& step : steps) {
        grid.fill(step.row, step.column, step.keys);
        // The watched cell is read from row 1 even when the keys went to row 2.
        EXPECT_EQ(grid.text(1, step.watched), step.expected) << step.column << " " << step.keys;
    }

    // Text that is no number brings one message and keeps the cursor in its cell.
    grid.fill(2, "sl", "十\n");
    EXPECT_EQ(take_messages().size(), 1U);
    EXPECT_EQ(grid->get_column_name(), "sl");
}

TEST_F(PieceRate, SavingStoresExactAmountsAndKeepsTheCodeTablesInStep) {
    add_piece_work("张伟", "法兰盘", "钻孔", "1200");
    add_piece_work("李娜", "法兰盘", "抛光", "360");
    // Rows 1 and 2 now disagree about the same product, and the later row wins: the code table
    // ends with DN65.
    grid.fill(2, "ggxh", "DN65\n");
    grid.fill(2, "gxbh", "G05\n");
    add_piece_work(awkward_name, "弯头", "攻丝", "415");
    grid.fill(3, "spfl", "铸件\n");
    grid.fill(3, "gxjj", "0.355\n");
    piece_rate.screenshot();
    // The placeholder is not a detail. Row 4 must not wipe out the class that row 3 gave the same
    // product, and row 5, though it has a price, must not create a product or process called "--".
    add_piece_work("张伟", "弯头", "--", "1");
    add_piece_work("张伟", "--", "--", "0.5");
    grid.fill(5, "gxjj", "7");
    piece_rate.click("cb_3");

    EXPECT_FALSE(piece_rate.is_open());
    EXPECT_EQ(rows_of("SELECT DISTINCT bh, rq FROM piece_doc"),
              Rows{"20240307-0001|2024-03-07 09:30:00"});
    // Row 3 is 0.355 times 415, or 147.325, kept to the last digit instead of being rounded to
    // fen.
    EXPECT_EQ(rows_of("SELECT idbh, empbh, gxmc, je FROM piece_doc ORDER BY id"),
              (Rows{"1|001|钻孔|159960000000", "2|002|抛光|90000000000", "3|003|攻丝|14732500000",
                    "4|001|--|0", "5|001|--|350000000"}));
    EXPECT_EQ(rows_of("SELECT idbh, splb, spfl, ggxh FROM product ORDER BY id"),
              (Rows{"1|法兰盘|管件|DN65", "2|弯头|铸件|--"}));
    EXPECT_EQ(rows_of("SELECT gxmc, gxbh, gxjj FROM process ORDER BY idbh"),
              (Rows{"钻孔|G01|13330", "抛光|G05|25000", "攻丝|--|3550"}));
    EXPECT_EQ(rows_of("SELECT spfl FROM product_class ORDER BY spfl"), (Rows{"管件", "铸件"}));
    EXPECT_EQ(rows_of("SELECT COUNT(*) FROM process_category"), Rows{"2"});
}

TEST_F(PieceRate, ACorrectionKeepsTheNumberAndTheDateAndRenumbersTheRows) {
    add_piece_work("张伟", "法兰盘", "钻孔", "1");
    add_piece_work("李娜", "法兰盘", "钻孔", "2");
    // Moved before the first save, so both that save and the correction happen on a later day. The
    // stored date must remain that of the opening.
    clock = {{2024, 4, 2}};
    save_and_reopen();
    EXPECT_EQ(f_getdate(piece_rate.control<DatePicker>("uo_1")), "2024/03/07");
    EXPECT_FALSE(piece_rate.control("uo_1").enabled());

    add_piece_work(awkward_name, "法兰盘", "钻孔", "3");
    // Row 2 becomes 2 times 2.50 and, once row 1 is removed, takes number 1. The row added after
    // reopening becomes number 2.
    grid.choose(2, "gxmc", "抛光");
    grid.click(1);
    piece_rate.click("cb_2");
    piece_rate.click("cb_3");
    EXPECT_EQ(rows_of("SELECT bh, rq, idbh, empbh, je FROM piece_doc ORDER BY id"),
              (Rows{"20240307-0001|2024-03-07 09:30:00|1|002|500000000",
                    "20240307-0001|2024-03-07 09:30:00|2|003|399900000"}));
}

TEST_F(PieceRate, ClosingAsksAboutTheCellBeingTypedAndOutlivesARefusedSave) {
    add_piece_work("张伟", "法兰盘", "钻孔", "1");
    save_and_reopen();
    grid.click(1, "sl");
    // The emptied cell has not been left yet, so the change exists only in its editor. Closing
    // must notice it all the same.
    piece_rate.press(Qt::Key_Backspace);
    // Yes leads to a save, which the empty quantity stops. The window has to stay open, or the
    // correction below could not be typed.
    answer(Answer::Yes);
    piece_rate.close();
    EXPECT_EQ(take_messages(),
              (Texts{closing_question, "第1行计件工资单价、数量、计件工资不能空缺!"}));

    grid.fill(1, "sl", "5");
    answer(Answer::Yes);
    piece_rate.click("cb_6");
    EXPECT_EQ(take_messages(), Texts{closing_question});
    EXPECT_FALSE(piece_rate.is_open());
    EXPECT_EQ(rows_of("SELECT sl FROM piece_doc"), Rows{"50000"});
}

TEST_F(PieceRate, AFailedSaveStoresNothingAndCanBeRepeatedAndAStoredOneIsToldAsStored) {
    // Closes the fixture's window so that each round can open a document of its own. Number 0001
    // is already spent, which is why 0002 is stored in the end.
    piece_rate.click("cb_6");
    const WindowDriver list = open(windows::w_ware_stock_data_jj_query);
    const GridDriver listed(list);
    const Rows before = stored_state();
    Texts typed;
    int faults_after_the_commit = 0;
    const int steps = sweep_every_fault({
        .arrange =
            [&] {
                list.click("cb_6");
                open(windows::w_ware_stock_data_jj);
                add_piece_work("张伟", "法兰盘", "钻孔", "1");
                add_piece_work("李娜", "弯头", "攻丝", "2");
                typed = grid.rows();
            },
        .act = [&] { piece_rate.click("cb_3"); },
        .after_failure =
            [&](const Fault& fault) {
                // Before the commit the typed rows must survive and still count as unsaved, so
                // that the same click can be repeated. After it the document is stored, and
                // keeping the window open would invite a second save.
                if (!fault.after_a_commit()) {
                    EXPECT_EQ(take_messages(), Texts{"保存失败!"});
                    EXPECT_EQ(grid.rows(), typed);
                    EXPECT_TRUE(grid->has_changes());
                    return;
                }
                EXPECT_EQ(take_messages(), Texts{stored_but_not_listed});
                EXPECT_FALSE(piece_rate.is_open());
                // The list was empty before the save and its refresh failed, so it stays empty
                // until it is queried again.
                EXPECT_EQ(listed->row_count(), 0);
                ++faults_after_the_commit;
            },
        .shown_later =
            [&] {
                list.click("cb_6");
                return listed.rows();
            },
        .tidy =
            [&] {
                // The window is still open only where the save did not go through, and its unsaved
                // rows then bring up the question.
                if (!piece_rate.is_open())
                    return;
                answer(Answer::No);
                piece_rate.close();
                EXPECT_EQ(take_messages(), Texts{closing_question});
            },
    });
    EXPECT_GT(steps, 10);
    // The one step after the commit that can fail is the refresh of the open list.
    EXPECT_EQ(faults_after_the_commit, 1);

    const std::string number = "20240307-0002";
    EXPECT_EQ(rows_of("SELECT bh, idbh, empbh, splb, gxmc, gxjj, sl, je FROM piece_doc"
                      " ORDER BY idbh"),
              (Rows{number + "|1|001|法兰盘|钻孔|13330|10000|133300000",
                    number + "|2|002|弯头|攻丝|0|20000|0"}));
    EXPECT_EQ(rows_of("SELECT splb, spfl, ggxh, idbh FROM product ORDER BY id"),
              (Rows{"法兰盘|管件|DN50|1", "弯头|--|--|2"}));
    EXPECT_EQ(rows_of("SELECT gxmc, gxlb, gxbh, gxjj, idbh FROM process ORDER BY id"),
              (Rows{"钻孔|机加工|G01|13330|1", "抛光|表面处理|G02|25000|2", "攻丝|--|--|0|3"}));
    EXPECT_EQ(rows_of("SELECT spfl FROM product_class"), Rows{"管件"});
    EXPECT_EQ(tables_changed_since(before),
              (Texts{"doc_counter", "piece_doc", "process", "process_category", "product",
                     "product_class"}));
    // No row uses the process of the second category, so the categories are gathered from the
    // process table and not just from the document.
    EXPECT_EQ(rows_of("SELECT gxlb FROM process_category ORDER BY id"),
              (Rows{"机加工", "表面处理"}));
}

TEST_F(PieceRate, ADocumentDeletedMeanwhileIsNotHalfBroughtBack) {
    add_piece_work("张伟", "法兰盘", "钻孔", "1");
    save_and_reopen();
    add_piece_work("李娜", "法兰盘", "钻孔", "2");
    // Takes the stored first row away behind the window's back. Inserting only the new second row
    // would leave a document with half its rows, so the whole save has to fail.
    run_sql("DELETE FROM piece_doc");
    piece_rate.click("cb_3");
    EXPECT_EQ(take_messages(), Texts{"保存失败!"});
    EXPECT_EQ(rows_of("SELECT id FROM piece_doc"), Rows{});
}

using Hourly = DocumentsTest;

TEST_F(Hourly, TakesItsPricesFromTheJobTypesAndGivesThemBack) {
    const GridDriver grid(open(windows::w_ware_stock_data_js));
    // A document without rows is refused and stays open, so the work below goes into the same
    // window.
    hourly.click("cb_3");
    EXPECT_EQ(take_messages(), Texts{"计时工资表无记录!"});

    add_hourly_work("张伟", "搬运", "7.5");
    add_hourly_work("李娜", "值夜", "2");
    // Enter moves from the unit to the price, so one string fills both cells. The job type was
    // unknown until now, and the save adds it with this unit and price.
    grid.fill(2, "spdw", "天\n120\n");
    EXPECT_EQ(grid.rows(), (Texts{"1|张伟|001|一车间|搬运|小时|18.50|7.50|138.75",
                                  "2|李娜|002|一车间|值夜|天|120.00|2.00|240.00"}));
    EXPECT_EQ(grid.total("je"), "378.75");
    hourly.screenshot();
    hourly.click("cb_3");

    EXPECT_EQ(rows_of("SELECT bh, empname, gzmc, je FROM hourly_doc ORDER BY idbh"),
              (Rows{"20240307-0001|张伟|搬运|13875000000", "20240307-0001|李娜|值夜|24000000000"}));
    EXPECT_EQ(rows_of("SELECT gzmc, spdw, gzjj FROM job_type ORDER BY idbh"),
              (Rows{"搬运|小时|185000", "值夜|天|1200000"}));
}

TEST_F(Hourly, AFailedSaveOnClosingKeepsTheWindowAndItsWorkAndAStoredOneIsToldAsStored) {
    const WindowDriver list = open(windows::w_ware_stock_data_js_query);
    const GridDriver listed(list);
    const GridDriver grid(hourly);
    const Rows before = stored_state();
    Texts typed;
    int faults_after_the_commit = 0;
    const int steps = sweep_every_fault({
        .arrange =
            [&] {
                list.click("cb_6");
                open(windows::w_ware_stock_data_js);
                add_hourly_work("张伟", "搬运", "7.5");
                add_hourly_work("李娜", "值夜", "2");
                grid.fill(2, "spdw", "天\n120\n");
                typed = grid.rows();
            },
        .act =
            [&] {
                // Here the save is started by answering Yes to the closing question, so that
                // question comes before any other message.
                answer(Answer::Yes);
                hourly.close();
            },
        .after_failure =
            [&](const Fault& fault) {
                if (!fault.after_a_commit()) {
                    EXPECT_EQ(take_messages(), (Texts{closing_question, "保存失败!"}));
                    // The rest of this step reads the grid, which makes sense only while the
                    // window is open, so a closed one ends the step here.
                    ASSERT_TRUE(hourly.is_open());
                    EXPECT_EQ(grid.rows(), typed);
                    EXPECT_TRUE(grid->has_changes());
                    return;
                }
                EXPECT_EQ(take_messages(), (Texts{closing_question, stored_but_not_listed}));
                EXPECT_FALSE(hourly.is_open());
                EXPECT_EQ(listed->row_count(), 0);
                ++faults_after_the_commit;
            },
        .after_retry =
            [&](const Fault&, const Rows& undisturbed) {
                EXPECT_EQ(take_messages(), Texts{closing_question});
                EXPECT_FALSE(hourly.is_open());
                EXPECT_EQ(stored_state(), undisturbed);
            },
        .shown_later =
            [&] {
                list.click("cb_6");
                return listed.rows();
            },
        .tidy =
            [&] {
                // After a save that went through, the window is already closed and there is no
                // question to answer.
                if (hourly.is_open()) {
                    answer(Answer::No);
                    hourly.close();
                }
                take_messages();
            },
    });
    EXPECT_GT(steps, 8);
    EXPECT_EQ(faults_after_the_commit, 1);
    list.click("cb_6");
    EXPECT_EQ(listed->row_count(), 2);

    EXPECT_EQ(take_messages(), Texts{});
    EXPECT_EQ(
        rows_of("SELECT bh, idbh, empbh, gzmc, spdw, gzjj, sl, je FROM hourly_doc ORDER BY idbh"),
        (Rows{"20240307-0001|1|001|搬运|小时|185000|75000|13875000000",
              "20240307-0001|2|002|值夜|天|1200000|20000|24000000000"}));
    EXPECT_EQ(rows_of("SELECT idbh, gzmc, spdw, gzjj FROM job_type ORDER BY idbh, id"),
              (Rows{"1|搬运|小时|185000", "2|值夜|天|1200000"}));
    // The list of changed tables is exact: the hourly save touches the counter, its own table and
    // the job types, and none of the product or process tables.
    EXPECT_EQ(tables_changed_since(before), (Texts{"doc_counter", "hourly_doc", "job_type"}));
}

} // namespace
} // namespace velquist::test
