#include "runtime/ui/tree_view.h"

#include "runtime/ui/qt_text.h"
#include "runtime/ui/resources.h"

#include <QIcon>
#include <QPainter>
#include <QSvgRenderer>
#include <QTreeWidget>

#include <map>
#include <utility>

namespace velquist {
namespace {

constexpr int picture_pixels = 16;
constexpr int row_pixels = 26;

QPixmap rendered(const std::string& path, int scale) {
    QSvgRenderer drawing(QByteArray::fromStdString(read_resource(path)));
    QPixmap pixmap(picture_pixels * scale, picture_pixels * scale);
    pixmap.setDevicePixelRatio(scale);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    drawing.render(&painter, QRectF(0, 0, picture_pixels, picture_pixels));
    return pixmap;
}

class TreeWidget final : public QTreeWidget {
public:
    TreeWidget() {
        setHeaderHidden(true);
        setSelectionMode(SingleSelection);
        setUniformRowHeights(true);
        setIconSize({picture_pixels, picture_pixels});
    }

    /// Sheds the handles of the item and of all below it.
    void forget(QTreeWidgetItem& item) {
        for (int i = 0; i < item.childCount(); ++i)
            forget(*item.child(i));
        entries.erase(handle_of(&item));
    }

    TreeHandle selected() const {
        const auto items = selectedItems();
        return items.isEmpty() ? 0 : handle_of(items.front());
    }

    /// Whether the selection differs from when this was last asked.
    bool selection_moved() {
        const TreeHandle now = selected();
        return std::exchange(last_selected, now) != now;
    }

    static TreeHandle handle_of(const QTreeWidgetItem* item) {
        return item == nullptr ? 0 : item->data(0, handle_role).toInt();
    }

    QTreeWidgetItem* item_of(TreeHandle handle) const {
        const auto entry = entries.find(handle);
        return entry == entries.end() ? nullptr : entry->second.item;
    }

    void show(QTreeWidgetItem& item, const TreeItem& content) const {
        item.setText(0, to_qt(content.label));
        item.setSizeHint(0, {0, row_pixels});
        item.setChildIndicatorPolicy(content.children
                                         ? QTreeWidgetItem::ShowIndicator
                                         : QTreeWidgetItem::DontShowIndicatorWhenChildless);
        QFont font = item.font(0);
        font.setBold(content.bold);
        item.setFont(0, font);
        item.setFlags(content.selectable ? item.flags() | Qt::ItemIsSelectable
                                         : item.flags() & ~Qt::ItemIsSelectable);
        QIcon icon;
        add_picture(icon, content.picture_index, QIcon::Normal);
        add_picture(icon, content.selected_picture_index, QIcon::Selected);
        item.setIcon(0, icon);
    }

    struct Entry {
        QTreeWidgetItem* item;
        TreeItem content;
    };

    static constexpr int handle_role = Qt::UserRole;

    std::map<TreeHandle, Entry> entries;
    TreeHandle last_handle = 0;
    /// Each picture at one and two device pixels per pixel.
    std::vector<std::pair<QPixmap, QPixmap>> pictures;
    /// Set while code changes the tree, whose effects run no handler.
    bool changing = false;
    TreeHandle last_selected = 0;

private:
    void add_picture(QIcon& icon, int position, QIcon::Mode mode) const {
        if (position < 1 || position > static_cast<int>(pictures.size()))
            return;
        const auto& [single, double_density] = pictures[position - 1];
        icon.addPixmap(single, mode);
        icon.addPixmap(double_density, mode);
    }
};

/// Marks a change made from code for as long as it lives.
class CodeChange {
public:
    explicit CodeChange(TreeWidget& tree) : tree_(tree), earlier_(tree.changing) {
        tree.changing = true;
    }
    ~CodeChange() {
        tree_.changing = earlier_;
        tree_.selection_moved();
    }
    CodeChange(const CodeChange&) = delete;
    CodeChange& operator=(const CodeChange&) = delete;

private:
    TreeWidget& tree_;
    bool earlier_;
};

} // namespace

TreeView::TreeView(Window* window, std::string_view name)
    : Control(window, name, std::make_unique<TreeWidget>()) {
    auto& tree = widget_as<TreeWidget>();
    // Qt also reports a selection that stayed as it was.
    QObject::connect(&tree, &QTreeWidget::itemSelectionChanged, [this, &tree] {
        if (tree.selection_moved() && !tree.changing)
            dispatch(selectionchanged_);
    });
}

void TreeView::set_pictures(const std::vector<std::string>& paths) {
    auto& tree = widget_as<TreeWidget>();
    tree.pictures.clear();
    for (const auto& path : paths)
        tree.pictures.emplace_back(rendered(path, 1), rendered(path, 2));
    for (const auto& [handle, entry] : tree.entries)
        tree.show(*entry.item, entry.content);
}

void TreeView::set_redraw(bool redraw) {
    widget().setUpdatesEnabled(redraw);
}

TreeHandle TreeView::insert_tree_item_last(TreeHandle parent, const TreeItem& item) {
    auto& tree = widget_as<TreeWidget>();
    QTreeWidgetItem* above = parent == 0 ? tree.invisibleRootItem() : tree.item_of(parent);
    if (above == nullptr)
        return 0;
    const CodeChange change(tree);
    auto* inserted = new QTreeWidgetItem;
    const TreeHandle handle = ++tree.last_handle;
    inserted->setData(0, TreeWidget::handle_role, handle);
    tree.show(*inserted, item);
    tree.entries.emplace(handle, TreeWidget::Entry{inserted, item});
    above->addChild(inserted);
    return handle;
}

bool TreeView::delete_tree_item(TreeHandle handle) {
    auto& tree = widget_as<TreeWidget>();
    const CodeChange change(tree);
    if (handle == 0) {
        tree.entries.clear();
        tree.clear();
        return true;
    }
    QTreeWidgetItem* item = tree.item_of(handle);
    if (item == nullptr)
        return false;
    tree.forget(*item);
    delete item;
    return true;
}

bool TreeView::expand_tree_all(TreeHandle handle) {
    auto& tree = widget_as<TreeWidget>();
    QTreeWidgetItem* item = tree.item_of(handle);
    if (item == nullptr)
        return false;
    const CodeChange change(tree);
    tree.expandRecursively(tree.indexFromItem(item));
    return true;
}

TreeHandle TreeView::find_tree_item(TreeNavigation direction, TreeHandle handle) const {
    const auto& tree = widget_as<TreeWidget>();
    if (direction == TreeNavigation::Root)
        return TreeWidget::handle_of(tree.topLevelItem(0));
    if (direction == TreeNavigation::Current)
        return selected_item();

    QTreeWidgetItem* item = tree.item_of(handle);
    if (item == nullptr)
        return 0;
    const QTreeWidgetItem* parent = item->parent() ? item->parent() : tree.invisibleRootItem();
    const int position = parent->indexOfChild(item);
    switch (direction) {
    case TreeNavigation::Parent:
        return TreeWidget::handle_of(item->parent());
    case TreeNavigation::Child:
        return TreeWidget::handle_of(item->child(0));
    case TreeNavigation::Next:
        return TreeWidget::handle_of(parent->child(position + 1));
    case TreeNavigation::Previous:
        return TreeWidget::handle_of(parent->child(position - 1));
    case TreeNavigation::Root:
    case TreeNavigation::Current:
        break;
    }
    return 0;
}

std::optional<TreeItem> TreeView::get_item(TreeHandle handle) const {
    const auto& entries = widget_as<TreeWidget>().entries;
    const auto entry = entries.find(handle);
    if (entry == entries.end())
        return std::nullopt;
    return entry->second.content;
}

bool TreeView::is_expanded(TreeHandle handle) const {
    const QTreeWidgetItem* item = widget_as<TreeWidget>().item_of(handle);
    return item != nullptr && item->childCount() > 0 && item->isExpanded();
}

TreeHandle TreeView::selected_item() const {
    return widget_as<TreeWidget>().selected();
}

} // namespace velquist
