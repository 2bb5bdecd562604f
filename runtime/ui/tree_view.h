#pragma once

#include "runtime/ui/control.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velquist {

/// Names one item of a tree view for as long as it lives, and is never used again. 0 is no item,
/// and as a parent the top level.
using TreeHandle = std::int32_t;

/// What an item shows. An insertion copies it, so one record can serve item after item.
struct TreeItem {
    std::string label;
    /// Shows the expander even before a child has been inserted.
    bool children = false;
    /// Positions in the tree's pictures, from 1; 0 shows none.
    int picture_index = 0;
    int selected_picture_index = 0;
    bool bold = false;
    /// Kept with the item for its owner; the tree makes nothing of it.
    std::int64_t data = 0;
    /// The operator can select it.
    bool selectable = true;
};

/// Where `find_tree_item` looks, starting from an item.
enum class TreeNavigation {
    Root,     ///< the first item of the top level, whatever the start
    Parent,   ///< none for an item of the top level
    Child,    ///< the first child
    Next,     ///< the next sibling
    Previous, ///< the previous sibling
    Current,  ///< the selected item, whatever the start
};

/// A tree of items with pictures, of which the operator selects at most one.
class TreeView : public Control {
public:
    TreeView(Window* window, std::string_view name);

    /// SVG drawings compiled in, by their paths in the project; the first is picture 1.
    void set_pictures(const std::vector<std::string>& paths);

    /// While it is false, nothing is painted, so that filling a tree does not flicker.
    void set_redraw(bool redraw);

    /// As the last child of `parent`, or of the top level for 0. Answers the new handle, or 0 if
    /// there is no such parent.
    TreeHandle insert_tree_item_last(TreeHandle parent, const TreeItem& item);
    /// Removes the item with all below it; 0 removes every item. False if there is no such item.
    bool delete_tree_item(TreeHandle handle);
    /// Expands the item and every item below it. False if there is no such item.
    bool expand_tree_all(TreeHandle handle);

    /// 0 if there is no item in that direction.
    TreeHandle find_tree_item(TreeNavigation direction, TreeHandle handle) const;
    /// As it was inserted; none for a handle that names no item.
    std::optional<TreeItem> get_item(TreeHandle handle) const;
    /// Whether its children are in view; false for an item without any.
    bool is_expanded(TreeHandle handle) const;
    /// The selected item, or 0.
    TreeHandle selected_item() const;

    /// Runs after the operator has selected another item, or none.
    void on_selectionchanged(Handler handler) { selectionchanged_ = std::move(handler); }

private:
    Handler selectionchanged_;
};

} // namespace velquist
