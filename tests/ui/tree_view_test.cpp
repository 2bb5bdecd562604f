/*
 * Tries a TreeView in a real window, both through its own calls and through mouse clicks on the Qt
 * widget underneath. The fixture opens the window before a test's body runs, and the tests reach
 * the view by its name. Handles stand for items: as a result 0 means no item, while as an argument
 * it means the top level for an insertion and the whole tree for a deletion.
 */
#include "runtime/ui/tree_view.h"
#include "tests/support/gui/gui_test.h"

#include <QTest>
#include <QTreeWidget>

namespace velquist::test {
namespace {

constexpr WindowHandle<> w_tree{"w_tree"};

// Counts the selection events, so a test can tell which changes were announced and not just what
// is selected.
struct Tree final : Window {
    Tree() : Window({.title = "树", .size = {300, 300}}) {
        set_layout(VBox{tv_1});
        tv_1.on_selectionchanged([this] { ++changes; });
    }

    TreeView tv_1{this, "tv_1"};
    int changes = 0;
};

class TreeViews : public GuiTest {
protected:
    static WindowDriver open_tree() {
        register_window<Tree>(w_tree);
        return open(w_tree);
    }

    TreeView& tree() const { return window.control<TreeView>("tv_1"); }
    /// The labels of an item and its following siblings.
    Texts labels_from(TreeHandle handle) const {
        Texts labels;
        for (; handle != 0; handle = tree().find_tree_item(TreeNavigation::Next, handle))
            labels.push_back(tree().get_item(handle)->label);
        return labels;
    }

    const WindowDriver window = open_tree();
};

TEST_F(TreeViews, KeepHandlesUntilTheirItemsAreDeleted) {
    TreeView& tv_1 = tree();
    const TreeHandle staff = tv_1.insert_tree_item_last(0, {.label = "职工", .children = true});
    const TreeHandle first = tv_1.insert_tree_item_last(staff, {.label = "一车间"});
    const TreeHandle second = tv_1.insert_tree_item_last(staff, {.label = "二车间", .data = 7});
    const TreeHandle below = tv_1.insert_tree_item_last(second, {.label = "张三"});
    const TreeHandle rates = tv_1.insert_tree_item_last(0, {.label = "税率"});

    // No item has the handle 99, so nothing is inserted, not even as a root.
    EXPECT_EQ(tv_1.insert_tree_item_last(99, {.label = "无处"}), 0);
    // Root does not depend on where it starts: from the last root it still finds the first.
    EXPECT_EQ(labels_from(tv_1.find_tree_item(TreeNavigation::Root, rates)),
              (Texts{"职工", "税率"}));
    EXPECT_EQ(labels_from(tv_1.find_tree_item(TreeNavigation::Child, staff)),
              (Texts{"一车间", "二车间"}));
    EXPECT_EQ(tv_1.find_tree_item(TreeNavigation::Previous, second), first);
    EXPECT_EQ(tv_1.find_tree_item(TreeNavigation::Previous, first), 0);
    EXPECT_EQ(tv_1.find_tree_item(TreeNavigation::Parent, below), second);
    EXPECT_EQ(tv_1.find_tree_item(TreeNavigation::Parent, staff), 0);
    EXPECT_EQ(tv_1.get_item(second)->data, 7);

    // Opens the item and its descendants that have children; the leaf and the other root stay
    // closed.
    EXPECT_TRUE(tv_1.expand_tree_all(staff));
    EXPECT_TRUE(tv_1.is_expanded(second));
    EXPECT_FALSE(tv_1.is_expanded(below));
    EXPECT_FALSE(tv_1.is_expanded(rates));

    EXPECT_TRUE(tv_1.delete_tree_item(second));
    // Deleting the parent took its child along, and both handles are now refused by each of these
    // calls.
    for (const TreeHandle gone : {second, below}) {
        EXPECT_FALSE(tv_1.get_item(gone).has_value());
        EXPECT_FALSE(tv_1.delete_tree_item(gone));
        EXPECT_FALSE(tv_1.expand_tree_all(gone));
        EXPECT_EQ(tv_1.insert_tree_item_last(gone, {.label = "无处"}), 0);
    }
    EXPECT_EQ(labels_from(tv_1.find_tree_item(TreeNavigation::Child, staff)), Texts{"一车间"});
    const TreeHandle again = tv_1.insert_tree_item_last(staff, {.label = "二车间"});
    // rates had the last handle given out, so a larger one shows that freed handles are not used
    // again and an old one cannot come to mean a new item.
    EXPECT_GT(again, rates);

    EXPECT_TRUE(tv_1.delete_tree_item(0));
    EXPECT_EQ(tv_1.find_tree_item(TreeNavigation::Root, 0), 0);
    EXPECT_FALSE(tv_1.get_item(staff).has_value());
}

TEST_F(TreeViews, ReportOnlyWhatTheOperatorSelects) {
    TreeView& tv_1 = tree();
    const TreeHandle heading =
        tv_1.insert_tree_item_last(0, {.label = "菜单", .selectable = false});
    const TreeHandle option = tv_1.insert_tree_item_last(heading, {.label = "选项"});
    tv_1.expand_tree_all(heading);
    auto& widget = dynamic_cast<QTreeWidget&>(tv_1.widget());
    const auto click = [&](QTreeWidgetItem* item) {
        QTest::mouseClick(widget.viewport(), Qt::LeftButton, {},
                          widget.visualItemRect(item).center());
        settle();
    };

    // The heading is not selectable, so clicking it leaves nothing selected.
    click(widget.topLevelItem(0));
    EXPECT_EQ(tv_1.selected_item(), 0);
    click(widget.topLevelItem(0)->child(0));
    EXPECT_EQ(tv_1.selected_item(), option);
    EXPECT_EQ(tv_1.find_tree_item(TreeNavigation::Current, 0), option);
    EXPECT_TRUE(tv_1.delete_tree_item(option));
    settle();
    EXPECT_EQ(tv_1.selected_item(), 0);
    // The click on the option is the one event: the heading selected nothing, and losing the
    // selection through the deletion is not announced.
    EXPECT_EQ(dynamic_cast<Tree&>(window.window()).changes, 1);
}

} // namespace
} // namespace velquist::test
