/*
 * Drives a small window holding the tree menu through simulated mouse and key events, and checks
 * both what the tree shows and what the window is told. The fixture opens the window before a test
 * body runs. A click or key moves the selection, the menu's callback counts the change and copies
 * the caption into st_2, and the tests compare that count and text with the tree. One test covers
 * the structure and the untouched starting state, the other the reporting of selections.
 */
#include "contracts/tree_menu.h"
#include "runtime/ui/controls.h"
#include "tests/support/folders.h"
#include "tests/support/gui/app_test.h"

#include <QTest>
#include <QTreeWidget>

#include <set>

namespace velquist::test {
namespace {

constexpr WindowHandle<> w_options{"w_options"};

/// A window that places the menu and shows what is chosen in it, as its owners do.
struct Options final : Window {
    Options() : Window({.title = "基础资料", .size = {520, 500}}) {
        // The members declared below already exist here, because they are initialised before the
        // constructor body runs; uo_1 has to be created before this line dereferences it.
        set_layout(HBox{Weighted(1, *uo_1), VBox{st_1, st_2, Stretch{}}});
        uo_1->on_selectionchangend([this] {
            ++changes;
            // The lookup can come back empty, and the label is then blanked instead of keeping the
            // caption of an earlier selection.
            const auto item = uo_1->tree().get_item(uo_1->tree().selected_item());
            st_2.set_text(item ? item->label : "");
        });
    }

    std::unique_ptr<TreeMenu> uo_1 = create_treeview_menu(this, "uo_1");
    StaticText st_1{this, "st_1", "所选项目:", TextStyle::Hint};
    StaticText st_2{this, "st_2", "", TextStyle::Strong};
    int changes = 0;
};

class TreeViewMenu : public AppTest {
protected:
    Options& options() const { return dynamic_cast<Options&>(window.window()); }
    const TreeView& tree() const { return options().uo_1->tree(); }
    QTreeWidget& widget() const { return dynamic_cast<QTreeWidget&>(tree().widget()); }

    /// Every item, in the order in which the tree shows them.
    std::vector<QTreeWidgetItem*> items() const {
        // The iterator goes depth first, a parent before its children, so this matches the
        // top-to-bottom order of the expanded tree.
        std::vector<QTreeWidgetItem*> found;
        for (QTreeWidgetItemIterator item(&widget()); *item != nullptr; ++item)
            found.push_back(*item);
        return found;
    }

    void click(QTreeWidgetItem* item) const {
        // visualItemRect gives viewport coordinates, so the event has to be sent to the viewport
        // and not to the tree widget around it.
        QTest::mouseClick(widget().viewport(), Qt::LeftButton, {},
                          widget().visualItemRect(item).center());
        settle();
    }

    static WindowDriver open_options() {
        register_window<Options>(w_options);
        return open(w_options);
    }

    const WindowDriver window = open_options();
};

/// The level, the caption, "+" for an item marked as having children, and its pictures.
std::string outline_of(const TreeView& tree, TreeHandle handle) {
    // Counts the item itself and then its ancestors until the parent lookup gives 0: 菜单选项 is level
    // 1, and 大类, below 大中小类, is level 3.
    int level = 0;
    for (TreeHandle above = handle; above != 0;
         above = tree.find_tree_item(TreeNavigation::Parent, above))
        ++level;
    const auto item = tree.get_item(handle).value();
    return std::to_string(level) + " " + item.label + (item.children ? " + " : " ") +
           std::to_string(item.picture_index) + "/" + std::to_string(item.selected_picture_index);
}

TEST_F(TreeViewMenu, HoldsTheFifteenOptionsAllInView) {
    Texts outline;
    // A lambda cannot name itself, so it receives itself as self. The loop follows siblings and
    // the call descends; a leaf's child handle is 0, which ends the recursion.
    const auto walk = [&](const auto& self, TreeHandle handle) -> void {
        for (; handle != 0; handle = tree().find_tree_item(TreeNavigation::Next, handle)) {
            outline.push_back(outline_of(tree(), handle));
            const auto item = tree().get_item(handle).value();
            EXPECT_EQ(item.data, 12);
            EXPECT_FALSE(item.bold);
            EXPECT_TRUE(item.selectable);
            // Every group must start open and every leaf closed, otherwise the check of visible
            // rectangles below would have nothing to measure.
            EXPECT_EQ(tree().is_expanded(handle), item.children);
            self(self, tree().find_tree_item(TreeNavigation::Child, handle));
        }
    };
    walk(walk, tree().find_tree_item(TreeNavigation::Root, 0));
    EXPECT_EQ(outline, (Texts{
                           "1 菜单选项 + 1/1",
                           "2 商品结构 + 2/2",
                           "3 经营方式 3/4",
                           "3 管理方式 3/4",
                           "3 商品单位 3/4",
                           "2 大中小类 + 2/2",
                           "3 大类 3/4",
                           "3 中类 3/4",
                           "3 小类 3/4",
                           "2 税率 + 2/2",
                           "3 合同税率表 3/4",
                           "2 分公司设置 + 2/2",
                           "3 分公司管理 3/4",
                           "2 系统导航 + 2/2",
                           "3 系统导航 3/4",
                       }));

    const QRect view = widget().viewport()->rect();
    for (QTreeWidgetItem* item : items())
        EXPECT_TRUE(view.contains(widget().visualItemRect(item))) << item->text(0).toStdString();
    // Opening the window must neither select an item nor run the callback.
    EXPECT_EQ(tree().selected_item(), 0);
    EXPECT_EQ(options().changes, 0);
}

TEST_F(TreeViewMenu, TellsItsWindowOfEveryChangeOfTheSelection) {
    std::set<TreeHandle> selected;
    for (QTreeWidgetItem* item : items()) {
        const int before = options().changes;
        click(item);
        // The second click lands on the item already selected, so the count may rise by one for
        // the pair, not by two.
        click(item);
        EXPECT_EQ(options().changes, before + 1) << item->text(0).toStdString();
        EXPECT_EQ(window.text("st_2"), item->text(0).toStdString());
        selected.insert(tree().selected_item());
    }
    // Captions repeat, as with 系统导航, so handles are compared: fifteen distinct ones, none of them
    // 0, show that no item was skipped.
    EXPECT_EQ(selected.size(), 15U);
    EXPECT_FALSE(selected.contains(0));

    // From the last option up to its group, which bears the same caption.
    const TreeHandle option = tree().selected_item();
    window.press(Qt::Key_Up);
    EXPECT_EQ(window.text("st_2"), "系统导航");
    // The caption is the same before and after this key press, so only the handle proves that the
    // selection moved to the parent.
    EXPECT_EQ(tree().selected_item(), tree().find_tree_item(TreeNavigation::Parent, option));
    for (const auto* caption : {"分公司管理", "分公司设置", "合同税率表"}) {
        window.press(Qt::Key_Up);
        EXPECT_EQ(window.text("st_2"), caption);
    }
    // Fifteen clicked items plus four presses of Up, one to the group and three in the loop, make
    // 19.
    EXPECT_EQ(options().changes, 15 + 4);
    settle();
    options().widget().grab().save(
        QString::fromStdString(artifact_path("screens/uo_treeview_menu.png").string()));
}

} // namespace
} // namespace velquist::test
