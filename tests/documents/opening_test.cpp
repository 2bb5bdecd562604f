/*
 * Checks how the three kinds of document window obtain a number as they open, and that they stay
 * shut when they cannot. One daily counter serves all three kinds, and a number once drawn is not
 * given back, whether the document is saved, abandoned or refused. The expected serials therefore
 * depend on how many openings came before, in whatever window.
 */
#include "tests/documents/documents_test.h"

namespace velquist::test {
namespace {

using AnyDocument = DocumentsTest;

// The order counts: the tests below expect the serials to rise from one window to the next.
const WindowName document_windows[] = {windows::w_ware_stock_data_jj, windows::w_ware_stock_data_js,
                                       windows::w_finance_outlay};

TEST_F(AnyDocument, UsesUpItsNumberEvenIfItIsNotSaved) {
    open(windows::w_ware_stock_data_jj);
    EXPECT_EQ(piece_rate.text("st_3"), "单据编号：20240307-0001");
    EXPECT_EQ(piece_rate.focus(), "dw_1");
    piece_rate.type("\n");
    piece_rate.click("cb_2");
    piece_rate.click("cb_6");
    EXPECT_FALSE(piece_rate.is_open());

    EXPECT_EQ(open(windows::w_ware_stock_data_js).text("st_3"), "单据编号：20240307-0002");
    EXPECT_EQ(open(windows::w_finance_outlay).text("st_2"), "单据编号：20240307-0003");
}

TEST_F(AnyDocument, ThatCannotOpenStaysShutAndANumberOnceDrawnStaysSpent) {
    // A new collection document has rows at once, so that closing it asks.
    Texts told;
    // One handler answers both the failure messages and the question asked on closing. No closes
    // the window without saving.
    const auto clerk = message_box_seam.replace([&](const MessageBox& box) {
        told.push_back(box.text);
        return static_cast<int>(Answer::No);
    });
    int serial = 0;
    for (const WindowName& name : document_windows) {
        SCOPED_TRACE(name.name());
        const WindowDriver document = drive(name);
        const std::string caption =
            name.name() == windows::w_finance_outlay.name() ? "st_2" : "st_3";
        // The parameter hides the outer serial, so a caller can ask for the number after it. The
        // fixed zeros suit serials up to 9.
        const auto number_of = [](int serial) {
            return "单据编号：20240307-000" + std::to_string(serial);
        };
        // Every round of a sweep expects the same number, so each must start from the same stored
        // counter. A window uses up one number in its whole sweep, and after three windows the
        // next is 0004.
        ++serial;
        const int steps = sweep_every_fault({
            .act = [&] { open(name); },
            .after_failure =
                [&](const Fault& fault) {
                    EXPECT_FALSE(document.is_open());
                    // Exactly one message is due for each failure, and the exchange empties the
                    // record for the next one.
                    EXPECT_EQ(std::exchange(told, {}).size(), 1U);
                    if (!fault.after_a_commit())
                        return;
                    // Drawn and not saved, the number is not drawn again.
                    EXPECT_EQ(open(name).text(caption), number_of(serial + 1));
                },
            .after_retry =
                [&](const Fault&, const Rows& undisturbed) {
                    EXPECT_EQ(document.text(caption), number_of(serial));
                    EXPECT_EQ(stored_state(), undisturbed);
                },
            .tidy =
                [&] {
                    EXPECT_TRUE(close_window(name));
                    told.clear();
                },
        });
        EXPECT_GT(steps, 8);
    }
    EXPECT_EQ(open(windows::w_ware_stock_data_jj).text("st_3"), "单据编号：20240307-0004");
}

TEST_F(AnyDocument, StaysShutWhenTheDayHasNoNumberLeft) {
    // The serial has four digits, so after 9999 the window must refuse instead of starting again
    // or growing a fifth digit.
    run_sql("UPDATE doc_counter SET last_date = '20240307', last_serial = '9999'");
    for (const WindowName& name : document_windows) {
        EXPECT_FALSE(open(name).is_open()) << name.name();
        EXPECT_EQ(take_messages(), Texts{"当日开票单号超出设定范围!"});
    }
}

// Each window meets a number stored in another kind's table: piece-rate meets 0001 in hourly_doc,
// hourly meets 0002 in payout_entry, and collection meets 0003 in piece_doc. A check of the
// window's own table alone would miss all three. The refused numbers stay spent, so the next
// opening gets 0004.
TEST_F(AnyDocument, RefusesANumberThatAnyStoredDocumentBears) {
    const std::string moment = ", '2024-03-07 08:00:00'";
    run_sql("INSERT INTO hourly_doc (bh, rq, empname) VALUES ('20240307-0001'" + moment + ", '')");
    run_sql("INSERT INTO payout_entry (bh, rq) VALUES ('20240307-0002'" + moment + ")");
    run_sql("INSERT INTO piece_doc (bh, rq, empname) VALUES ('20240307-0003'" + moment + ", '')");
    for (const WindowName& name : document_windows) {
        EXPECT_FALSE(open(name).is_open()) << name.name();
        EXPECT_EQ(take_messages(),
                  Texts{"检测到新增单据编号已经存在！！\r请不要修改电脑日期来录入单据！"});
    }
    EXPECT_EQ(open(windows::w_ware_stock_data_jj).text("st_3"), "单据编号：20240307-0004");
}

TEST_F(AnyDocument, NeverOpensHalfRead) {
    for (const WindowName& name : document_windows)
        expect_never_half_open(name);
}

} // namespace
} // namespace velquist::test
