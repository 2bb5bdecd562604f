#pragma once

#include "runtime/ui/controls.h"
#include "runtime/ui/data_window.h"
#include "runtime/ui/window.h"

namespace velquist::xls {

/// Shows the table that the wage window offers for export, as stored, and writes it to a file.
class w_xls final : public Window {
public:
    w_xls();

    Button cb_2{this, "cb_2", faces::close};
    Button cb_1{this, "cb_1", {"导出Excel", Glyph::Export, true}};
    DataWindow dw_1{this, "dw_1"};
    StaticText st_1{this, "st_1", "", TextStyle::Hint};

private:
    void open_event() override;
    void ue_export();
    void describe_table();
};

} // namespace velquist::xls
