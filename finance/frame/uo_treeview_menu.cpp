/*
 * Shows a fixed three-level tree inside a plain widget. The C++ constructor lays the tree view
 * out, gives it its pictures and connects the selection event; constructor() then inserts the
 * root, the groups and their options from the table below. Later selections are passed on to the
 * handler that the owner has set.
 */
#include "finance/frame/uo_treeview_menu.h"

#include <QBoxLayout>
#include <QWidget>

#include <array>
#include <vector>

namespace velquist::finance {
namespace {

struct Group {
    const char* caption;
    std::vector<const char*> options;
};

constexpr const char* root_caption = "菜单选项";

const std::array groups{
    Group{"商品结构", {"经营方式", "管理方式", "商品单位"}},
    Group{"大中小类", {"大类", "中类", "小类"}},
    Group{"税率", {"合同税率表"}},
    Group{"分公司设置", {"分公司管理"}},
    Group{"系统导航", {"系统导航"}},
};

/// In the order of their numbers: the root, a group, an option and a selected option.
const std::vector<std::string> pictures{
    "finance/pictures/tree_root.svg",
    "finance/pictures/tree_group.svg",
    "finance/pictures/tree_option.svg",
    "finance/pictures/tree_option_selected.svg",
};

// Numbers count from 1, so each is one more than the index in `pictures`: 4 is the element at
// index 3. Change the list and these together.
constexpr int root_picture = 1;
constexpr int group_picture = 2;
constexpr int option_picture = 3;
constexpr int selected_option_picture = 4;

/// Kept with every item; nothing reads it yet.
constexpr std::int64_t item_data = 12;

} // namespace

uo_treeview_menu::uo_treeview_menu(Window* window, std::string_view name)
    : TreeMenu(window, name, std::make_unique<QWidget>()), tv_1(window, "tv_1") {
    auto* box = new QVBoxLayout(&widget());
    box->setContentsMargins(0, 0, 0, 0);
    box->addWidget(&tv_1.widget());
    // The outer widget has no input of its own, so focus given to it goes to the tree.
    widget().setFocusProxy(&tv_1.widget());

    tv_1.set_pictures(pictures);
    // The handler is looked up at each event, because the owner can set it only after
    // construction. Until then it is empty, and changes are dropped.
    tv_1.on_selectionchanged([this] {
        if (ue_selectionchangend_)
            ue_selectionchangend_();
    });
    constructor();
}

void uo_treeview_menu::constructor() {
    // Holds back repainting while the items go in; it must be turned on again below.
    tv_1.set_redraw(false);
    tv_1.delete_tree_item(0);

    // One record serves every item: what an item does not set again stays as the last one had it.
    TreeItem item{.bold = false, .data = item_data, .selectable = true};
    item.label = root_caption;
    item.picture_index = root_picture;
    item.selected_picture_index = root_picture;
    item.children = true;
    const TreeHandle root = tv_1.insert_tree_item_last(0, item);
    for (const Group& group : groups) {
        item.label = group.caption;
        // Has to be set again for each group, because the options of the group before left it
        // false.
        item.children = true;
        item.picture_index = group_picture;
        item.selected_picture_index = group_picture;
        // The handle makes this group the parent of the options inserted next.
        const TreeHandle current_group = tv_1.insert_tree_item_last(root, item);
        for (const char* option : group.options) {
            item.label = option;
            item.children = false;
            item.picture_index = option_picture;
            // Only an option changes its picture when selected; the root and the groups use one
            // picture for both states.
            item.selected_picture_index = selected_option_picture;
            tv_1.insert_tree_item_last(current_group, item);
        }
    }

    tv_1.set_redraw(true);
    // Comes last, since the whole tree must exist before it can be expanded.
    tv_1.expand_tree_all(tv_1.find_tree_item(TreeNavigation::Root, 0));
}

} // namespace velquist::finance
