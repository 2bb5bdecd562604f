#include "tests/documents/documents_test.h"

namespace velquist::test {
namespace {

using AnyDocument = DocumentsTest;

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

TEST_F(AnyDocument, ThatCannotDrawItsNumberStaysShutAndSpendsNone) {
    const int faults = sweep_faults([] { open(windows::w_ware_stock_data_jj); },
                                    [this] {
                                        EXPECT_FALSE(piece_rate.is_open());
                                        EXPECT_EQ(take_messages().size(), 1U);
                                    });
    EXPECT_GT(faults, 2);
    EXPECT_EQ(piece_rate.text("st_3"), "单据编号：20240307-0001");
}

TEST_F(AnyDocument, StaysShutWhenTheDayHasNoNumberLeft) {
    run_sql("UPDATE doc_counter SET last_date = '20240307', last_serial = '9999'");
    for (const WindowName& name : document_windows) {
        EXPECT_FALSE(open(name).is_open()) << name.name();
        EXPECT_EQ(take_messages(), Texts{"当日开票单号超出设定范围!"});
    }
}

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
