#pragma once

#include "runtime/ui/global_function.h"
#include "runtime/ui/tree_view.h"

#include <memory>
#include <string_view>

/// The tree of menu options that finance offers to all windows. A layout mentions it as `*uo_1`:
///
///     std::unique_ptr<TreeMenu> uo_1 = create_treeview_menu(this, "uo_1");
///     uo_1->on_selectionchangend([this] { show_option(uo_1->tree().selected_item()); });
namespace velquist {

/// It opens with every option in view. Choosing one opens nothing: that is up to its window.
class TreeMenu : public Control {
public:
    /// The options, from which the window reads the selected one. Items that share a caption are
    /// told apart by their handles.
    virtual const TreeView& tree() const = 0;
    /// Runs after every change of the selected option, the root's included.
    virtual void on_selectionchangend(Handler handler) = 0;

protected:
    using Control::Control;
};

inline constinit GlobalFunction<std::unique_ptr<TreeMenu>(Window*, std::string_view name)>
    create_treeview_menu{"uo_treeview_menu"};

} // namespace velquist
