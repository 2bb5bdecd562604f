#pragma once

#include "runtime/ui/controls.h"
#include "runtime/ui/window.h"

namespace velquist::finance {

/// The about box: the version, the advice to back up, and the links to the operator's guide and,
/// once a product page is set, to that page.
class w_about final : public Window {
public:
    w_about();

private:
    void open_event() override;

    StaticHyperLink shl_2{this, "shl_2", "产品主页"};
    StaticText st_11{this, "st_11", "数据请经常备份，并把备份文件另存到其他磁盘。"};
    StaticText st_9{this, "st_9", "工资表、计件与计时工资、工资领取与结存"};
    StaticHyperLink shl_1{this, "shl_1", "操作指南"};
    StaticText st_4{this, "st_4", "版本 " VELQUIST_VERSION, TextStyle::Hint};
    StaticText st_1{this, "st_1", "Velquist 工资管理系统", TextStyle::Heading};
    Picture p_1{this, "p_1", "runtime/ui/pictures/application.svg", {72, 72}};
    GroupBox gb_1{this, "gb_1"};
    GroupBox gb_2{this, "gb_2", "使用帮助"};
};

} // namespace velquist::finance
