#pragma once

#include "tests/support/database/faults.h"
#include "tests/support/gui/app_test.h"
#include "tests/support/gui/document_steps.h"

namespace velquist::test {

inline const std::string first_number = "20240307-0001";
inline const std::string closing_question = "您所修改的信息尚未保存数据，是否保存?";
inline const std::string stored_but_not_listed = "单据已保存，但单据列表未能刷新，请稍后重新查询。";
/// A name that breaks a filter or a statement unless it is quoted.
inline const std::string awkward_name = "王'芳~";

/// A works with three employees and one who has left, and something in each code table.
class DocumentsTest : public AppTest {
protected:
    DocumentsTest() {
        hire("001", "张伟", "一车间");
        hire("002", "李娜", "一车间");
        hire("003", awkward_name, "二车间");
        hire("004", "周退休", "一车间");
        run_sql("UPDATE employee SET empflag = '200' WHERE empname = '周退休'");
        run_sql(
            "INSERT INTO product (splb, spfl, ggxh, idbh) VALUES ('法兰盘', '管件', 'DN50', 1)");
        run_sql("INSERT INTO process (gxmc, gxlb, gxbh, gxjj, idbh) VALUES"
                " ('钻孔', '机加工', 'G01', 13330, 1), ('抛光', '表面处理', 'G02', 25000, 2)");
        run_sql("INSERT INTO job_type (gzmc, spdw, gzjj, idbh) VALUES ('搬运', '小时', 185000, 1)");
    }

    const WindowDriver piece_rate = drive(windows::w_ware_stock_data_jj);
    const WindowDriver hourly = drive(windows::w_ware_stock_data_js);
    const WindowDriver collection = drive(windows::w_finance_outlay);
};

} // namespace velquist::test
