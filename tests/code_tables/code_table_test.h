/*
 * Inserts three products, processes and job types, the class and category names they use, and a
 * two-line piece-rate document while the fixture is being built, so that a derived test can open
 * its window on known rows. Messages come back as single strings, which lets a test compare titles
 * and texts together and in order.
 */
#pragma once

#include "tests/support/database/faults.h"
#include "tests/support/gui/app_test.h"
#include "tests/support/gui/grid_driver.h"

namespace velquist::test {

/// A small lamp factory's code tables, and a piece-rate document that uses them.
class CodeTableTest : public AppTest {
protected:
    CodeTableTest() {
        run_sql("INSERT INTO product_class (spfl) VALUES ('台灯'), ('吊灯'), ('路灯')");
        run_sql("INSERT INTO process_category (gxlb) VALUES ('装配'), ('冲压'), ('喷涂')");
        // The idbh values run 20, 10, 30, so a list ordered by idbh starts with 护眼台灯 and not with
        // the first row inserted. Prices are stored in ten-thousandths: 895000 is 89.50.
        run_sql("INSERT INTO product (splb, spfl, ggxh, spjj, idbh) VALUES"
                " ('水晶吊灯', '吊灯', 'DD-860', 12800000, 20),"
                " ('护眼台灯', '台灯', 'TD-12', 895000, 10),"
                " ('庭院路灯', '路灯', 'LD-3M', 4600000, 30)");
        run_sql("INSERT INTO process (gxlb, gxbh, gxmc, gxjj, idbh) VALUES"
                " ('冲压', 'C01', '底座冲孔', 1250, 1), ('喷涂', 'P01', '灯罩喷漆', 8000, 2),"
                " ('装配', 'Z01', '整灯装配', 25000, 3)");
        run_sql(
            "INSERT INTO job_type (gzmc, spdw, gzjj, idbh) VALUES"
            " ('电工', '小时', 285000, 1), ('搬运工', '天', 1800000, 2), ('质检员', '小时', 220000, 3)");
        run_sql(
            "INSERT INTO piece_doc (bh, rq, empname, splb, spfl, ggxh, gxlb, gxjj, sl, je) VALUES"
            " ('20240301-0001', '2024-03-01 08:00:00', '王建国', '护眼台灯', '台灯', 'TD-12', '装配', 0, 0, 0),"
            " ('20240301-0001', '2024-03-01 08:00:00', '王建国', '水晶吊灯', '吊灯', 'DD-860', '冲压', 0, 0, 0)");
    }

    /// "title|text" of each message.
    Texts take_titled_messages() {
        Texts texts;
        for (const MessageBox& box : take_boxes())
            texts.push_back(box.title + '|' + box.text);
        return texts;
    }
};

} // namespace velquist::test
