/*
 * Declares a dialog with one action, the reset, which runs from its own button after a question
 * and closes the window only when it succeeds.
 */
#pragma once

#include "runtime/ui/controls.h"
#include "runtime/ui/window.h"

namespace velquist::system {

/// Returns the database to what a fresh installation holds.
class w_system : public Window {
public:
    w_system();

private:
    void open_event() override;
    void initialise();

    Button cb_2{this, "cb_2", {"初始化", Glyph::Refresh}};
    StaticText st_2{this, "st_2", "此操作不能撤销，请先备份数据库。", TextStyle::Warning};
    StaticText st_1{this, "st_1",
                    "初始化将清除全部职工、工资表、单据、基础档案和操作员，\n"
                    "工资项目恢复为默认设置，系统管理员的口令也将被清除。"};
    Button cb_1{this, "cb_1", faces::close};
    GroupBox gb_1{this, "gb_1"};
};

} // namespace velquist::system
