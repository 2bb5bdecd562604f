#pragma once

#include "contracts/tree_menu.h"

namespace velquist::finance {

/// The fixed tree of goods and branch options, built once and shown fully expanded.
class uo_treeview_menu final : public TreeMenu {
public:
    uo_treeview_menu(Window* window, std::string_view name);

    const TreeView& tree() const override { return tv_1; }
    void on_selectionchangend(Handler handler) override {
        ue_selectionchangend_ = std::move(handler);
    }

private:
    void constructor();

    TreeView tv_1;
    Handler ue_selectionchangend_;
};

} // namespace velquist::finance
