/*
 * Mirrors a store in a `QTableView` and adds a painted totals row and a scroll bar that moves by
 * whole columns. A change only raises flags and starts a timer; `refresh` then settles headings,
 * row count, column widths, scrolling and repainting, in that order. `widths_` holds the widths
 * the columns ask for, and `arrange_columns` turns them into what the view gets, hiding those
 * scrolled away. Setting widths sends the same signals as a drag by the operator, so `arranging_`
 * marks the widget's own work.
 */
#include "runtime/ui/grid/table_widget.h"

#include "runtime/ui/bands/band_flow.h"
#include "runtime/ui/qt_text.h"
#include "runtime/ui/theme.h"

#include <QHeaderView>
#include <QHelpEvent>
#include <QPainter>
#include <QScopedValueRollback>
#include <QScrollBar>
#include <QTableView>
#include <QToolTip>
#include <QVBoxLayout>

#include <numeric>

namespace velquist {
namespace {

// `rows_per_page` divides by this, so each row must really be this high.
constexpr int row_height = 28;
constexpr int heading_height = 32;
constexpr QColor totals_background(0xe9, 0xee, 0xf6);

} // namespace

/// The shape of the table as the view last saw it. It changes only in `refresh`, so that a loop
/// over the store costs the view nothing.
class TableModel final : public QAbstractTableModel {
public:
    TableModel(QObject* parent, const CellPainter& painter)
        : QAbstractTableModel(parent), painter_(painter) {}

    int rowCount(const QModelIndex& parent) const override { return parent.isValid() ? 0 : rows_; }
    int columnCount(const QModelIndex& parent) const override {
        return parent.isValid() ? 0 : static_cast<int>(headings_.size());
    }
    // Nothing is stored here: the painter is asked for the text each time. Model rows count from 0
    // and cells from 1, so index row 0 is row 1.
    QVariant data(const QModelIndex& index, int role) const override {
        return role == Qt::DisplayRole ? painter_.text_of({index.row() + 1, index.column()})
                                       : QVariant();
    }
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
        const bool is_heading = orientation == Qt::Horizontal && role == Qt::DisplayRole;
        return is_heading ? headings_.value(section) : QVariant();
    }

    // The number of columns is the length of this list, so a column without a heading needs an
    // empty entry too.
    void set_headings(QStringList headings) {
        beginResetModel();
        headings_ = std::move(headings);
        endResetModel();
    }

    /// Rows come and go at the end, wherever they did in the store: the view keeps nothing of them.
    void set_row_count(int rows) {
        // Qt counts rows from 0 and includes both ends: growing from 3 to 5 announces rows 3 to 4,
        // as does shrinking from 5 to 3. `rows_` has to change between the begin and end calls.
        if (rows > rows_) {
            beginInsertRows({}, rows_, rows - 1);
            rows_ = rows;
            endInsertRows();
        } else if (rows < rows_) {
            beginRemoveRows({}, rows, rows_ - 1);
            rows_ = rows;
            endRemoveRows();
        }
    }

private:
    const CellPainter& painter_;
    QStringList headings_;
    int rows_ = 0;
};

/// Stays below the rows while they scroll.
class TotalsRow final : public QWidget {
public:
    TotalsRow(const QTableView& view, const CellPainter& painter, const CellCursor& cursor)
        : view_(view), painter_(painter), cursor_(cursor) {
        setFixedHeight(heading_height);
    }

private:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.fillRect(rect(), totals_background);
        painter.fillRect(0, 0, width(), 1, theme::line);
        // The row is as wide as the whole table, the viewport narrower by any vertical scroll bar;
        // totals must not run in under that bar.
        painter.setClipRect(0, 0, view_.viewport()->width(), height());
        for (int column = 0; column < std::ssize(cursor_.columns()); ++column) {
            // The last pixel of a column is left for the dividing line: a column of 100 gives a
            // box of 99. A hidden column has width 0, so its box is empty and is skipped.
            const QRect box(view_.columnViewportPosition(column), 1, view_.columnWidth(column) - 1,
                            height() - 1);
            if (box.isEmpty())
                continue;
            painter_.paint_total(painter, box, column);
            painter.fillRect(box.right() + 1, 0, 1, height(), theme::line);
        }
    }

    const QTableView& view_;
    const CellPainter& painter_;
    const CellCursor& cursor_;
};

namespace {

/// A view that does nothing of its own accord: it takes no focus, selects nothing, edits nothing.
QTableView* make_view() {
    auto* view = new QTableView;
    view->setFocusPolicy(Qt::NoFocus);
    view->setSelectionMode(QAbstractItemView::NoSelection);
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view->setAutoScroll(false);
    // Sideways scrolling is done by hiding columns, with `column_bar_` in place of the view's own
    // bar.
    view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view->verticalHeader()->hide();
    view->verticalHeader()->setMinimumSectionSize(row_height);
    view->verticalHeader()->setDefaultSectionSize(row_height);
    view->horizontalHeader()->setFixedHeight(heading_height);
    view->horizontalHeader()->setSectionsClickable(false);
    return view;
}

} // namespace

// Members are built in the order of their declaration: `painter_` must come before `model_` and
// `totals_`, and `view_` before `totals_`, because each is handed the earlier ones.
TableWidget::TableWidget(QWidget& host, const DataStore& store, const CellCursor& cursor)
    : QFrame(&host),
      store_(store),
      cursor_(cursor),
      painter_(host, store, cursor),
      model_(new TableModel(this, painter_)),
      view_(make_view()),
      totals_(new TotalsRow(*view_, painter_, cursor)),
      column_bar_(new QScrollBar(Qt::Horizontal)) {
    setObjectName("table");
    setFrameShape(QFrame::StyledPanel);
    auto* box = new QVBoxLayout(this);
    box->setContentsMargins({});
    box->setSpacing(0);
    box->addWidget(view_);
    box->addWidget(totals_);
    box->addWidget(column_bar_);
    column_bar_->setContextMenuPolicy(Qt::NoContextMenu);

    view_->setModel(model_);
    view_->setItemDelegate(&painter_);
    view_->viewport()->installEventFilter(this);

    // With no delay, the timer fires once control is back in the event loop, so all changes made
    // by one handler share one refresh.
    refresh_timer_.setSingleShot(true);
    connect(&refresh_timer_, &QTimer::timeout, this, [this] { refresh(); });
    connect(column_bar_, &QScrollBar::valueChanged, this, [this] { arrange_columns(); });
    connect(view_->horizontalHeader(), &QHeaderView::sectionResized, this,
            [this](int column, int, int width) { keep_dragged_width(column, width); });
}

TableWidget::~TableWidget() {
    delete view_; // before the members that it paints with
}

void TableWidget::follow(const StoreChange& change) {
    using Kind = StoreChange::Kind;
    cells_changed_ = true;
    // Flags are added to, not overwritten, since several changes may come before one refresh.
    // After rows are rearranged the cursor may be out of sight, so it is revealed again.
    layout_changed_ |= change.kind == Kind::Layout || change.kind == Kind::Definition;
    cursor_moved_ |= change.kind == Kind::Rearranged;
    refresh_later();
}

void TableWidget::reveal_cursor() {
    cursor_moved_ = true;
    refresh_later();
}

void TableWidget::refresh_later() {
    if (!refresh_timer_.isActive())
        refresh_timer_.start(0);
}

void TableWidget::refresh() {
    // A direct call does the work of a waiting timer as well.
    refresh_timer_.stop();
    const std::vector<GridColumn>& columns = cursor_.columns();
    // The flag is tested first so that it is cleared in any case. The comparison of sizes catches
    // the first refresh, when `widths_` is still empty.
    if (std::exchange(layout_changed_, false) || widths_.size() != columns.size()) {
        QStringList headings;
        for (const GridColumn& column : columns)
            headings.push_back(column.heading ? to_qt(column.heading->text.value) : QString());
        // Until `widths_` matches the new columns, signals and resizes set off here must not reach
        // `arrange_columns` or `keep_dragged_width`; both return while this is set.
        const QScopedValueRollback guard(arranging_, true);
        model_->set_headings(headings);
        totals_->setVisible(std::ranges::any_of(columns, &GridColumn::total));
        // Starting from 0 lets the new columns be narrower than the old ones, and widths set by
        // hand are given up.
        widths_.assign(columns.size(), 0);
        sized_by_hand_ = false;
    }
    model_->set_row_count(store_.row_count());
    measure_columns();
    arrange_columns();
    // How far to scroll is known only once the table has its size.
    if (isVisible() && std::exchange(cursor_moved_, false))
        reveal(cursor_.position());
    // A keystroke inside the edit box changes neither, and repaints that box alone.
    if (std::exchange(cells_changed_, false) || shown_cursor_ != cursor_.position())
        viewport().update();
    shown_cursor_ = cursor_.position();
}

/// Columns widen with their totals but never narrow again, so that they hold still during entry.
void TableWidget::measure_columns() {
    const double unit = unit_size(store_.definition().units).width;
    for (int column = 0; column < std::ssize(widths_) && !sized_by_hand_; ++column) {
        // The largest wins: a column at 80, defined as 96 and needing 88 for its contents becomes
        // 96. Once the operator has dragged a column, the loop no longer runs.
        const int defined = qRound(cursor_.columns()[column].cell->width.value * unit);
        widths_[column] = std::max({widths_[column], defined, painter_.needed_width(column)});
    }
}

int TableWidget::frozen_count() const {
    // A definition may freeze more columns than there are; the limit keeps the iterators built on
    // this count in range.
    return std::min(store_.definition().frozen_columns, static_cast<int>(widths_.size()));
}

int TableWidget::scroll_needed_for(int column) const {
    const int frozen = frozen_count();
    if (column < frozen)
        return 0;
    // Starts from the right edge of `column` with nothing scrolled, and drops the first scrolling
    // column until it fits. With widths 50 (frozen), 100, 100, 100 and a viewport of 260, the last
    // column ends at 350; dropping one gives 250, so the answer is 1. A column too wide for the
    // viewport stops the loop once it stands next to the frozen ones.
    int right = std::accumulate(widths_.begin(), widths_.begin() + column + 1, 0);
    int scrolled = 0;
    while (right > viewport().width() && frozen + scrolled < column)
        right -= widths_[frozen + scrolled++];
    return scrolled;
}

/// The columns that fit share the spare room, so that the edge never cuts an amount in two.
std::vector<int> TableWidget::widths_on_screen() const {
    std::vector<int> widths = widths_;
    const auto scrolling = widths.begin() + frozen_count();
    // `arrange_columns` has just limited the bar to what the last column needs, so at least that
    // column is left.
    std::fill_n(scrolling, column_bar_->value(), 0);

    // Finds the first column that no longer fits whole. What is then left of `spare` goes to the
    // columns before it, which pushes it just past the edge.
    int spare = viewport().width();
    auto beyond = widths.begin();
    for (; beyond != widths.end() && *beyond <= spare; ++beyond)
        spare -= *beyond;

    // Frozen columns hold still while the others scroll, and dragged ones keep their widths.
    auto sharer = column_bar_->maximum() > 0 ? std::min(scrolling, beyond) : widths.begin();
    // After a drag only the last column takes the spare room, and only if it fits. The flag is set
    // only for an existing column, so there is a last one.
    if (sized_by_hand_)
        sharer = std::min(std::prev(widths.end()), beyond);
    // Each column gets its part of what is still left, so rounding loses no pixel: three columns
    // of 100 sharing 31 get 10, 10 and 11. Scrolled columns have width 0 and get nothing.
    for (int claims = std::accumulate(sharer, beyond, 0); claims > 0; ++sharer) {
        const int share = spare * *sharer / claims;
        claims -= *sharer;
        spare -= share;
        *sharer += share;
    }
    return widths;
}

void TableWidget::arrange_columns() {
    if (arranging_)
        return;
    // Setting the bar may change its value and setting widths reports resized sections; both would
    // lead back here or pass for a drag.
    const QScopedValueRollback guard(arranging_, true);
    const int count = static_cast<int>(widths_.size());
    column_bar_->setMaximum(scroll_needed_for(count - 1));
    // A page is the number of scrolling columns in view at the far end: 10 columns, 2 of them
    // frozen, and a maximum of 5 give 3.
    column_bar_->setPageStep(std::max(count - frozen_count() - column_bar_->maximum(), 1));
    column_bar_->setVisible(column_bar_->maximum() > 0);

    const std::vector<int> widths = widths_on_screen();
    for (int column = 0; column < count; ++column) {
        view_->setColumnHidden(column, widths[column] == 0);
        if (widths[column] > 0)
            view_->setColumnWidth(column, widths[column]);
    }
    // The view's own bar is out of sight but can still have a range; any other value would shift
    // the cells.
    view_->horizontalScrollBar()->setValue(0);
    totals_->update();
    if (arranged_)
        arranged_();
}

void TableWidget::keep_dragged_width(int column, int width) {
    if (arranging_ || column >= std::ssize(widths_))
        return;
    // The others take over the widths they have on the screen, or they would jump back when they
    // lose their share of the spare room. The last is left out because it goes on receiving that
    // room, and hidden ones have no width to read.
    for (int other = 0; other < std::ssize(widths_) - 1; ++other) {
        if (!view_->isColumnHidden(other))
            widths_[other] = view_->columnWidth(other);
    }
    // A width of 0 means scrolled away, so a column dragged shut would vanish.
    widths_[column] = std::max(width, 1);
    sized_by_hand_ = true;
    arrange_columns();
}

void TableWidget::reveal(CellPosition cell) {
    if (cell.column >= frozen_count() && cell.column < std::ssize(widths_)) {
        // Moves no further than necessary, between showing the column in full and having it first
        // after the frozen ones. If those are 1 and 3, then 0 becomes 1, 2 stays and 5 becomes 3.
        column_bar_->setValue(std::clamp(column_bar_->value(), scroll_needed_for(cell.column),
                                         cell.column - frozen_count()));
    }
    if (cell.row < 1)
        return;
    // The view works out how far it can scroll only when it next gets round to it.
    if (view_->verticalScrollBar()->maximum() != std::max(store_.row_count() - rows_per_page(), 0))
        view_->doItemsLayout();
    QScrollBar& rows = *view_->verticalScrollBar();
    // The value is the number of rows above the first one shown. With 10 rows to a page, row 25
    // allows 15 to 24; coming from 0 it becomes 15, and rows 16 to 25 show.
    rows.setValue(std::clamp(rows.value(), cell.row - rows_per_page(), cell.row - 1));
}

void TableWidget::scroll_columns(int steps) {
    column_bar_->setValue(column_bar_->value() + steps);
}

QWidget& TableWidget::viewport() const {
    return *view_->viewport();
}

QRect TableWidget::cell_rect(CellPosition cell) const {
    return view_->visualRect(model_->index(cell.row - 1, cell.column));
}

std::optional<CellPosition> TableWidget::cell_at(QPoint point) const {
    const QModelIndex index = view_->indexAt(point);
    if (!index.isValid())
        return std::nullopt;
    return CellPosition{index.row() + 1, index.column()};
}

int TableWidget::rows_per_page() const {
    // Counts whole rows only, and at least 1, without which the limits in `reveal` would cross in
    // a very low table.
    return std::max(viewport().height() / row_height, 1);
}

bool TableWidget::eventFilter(QObject*, QEvent* event) {
    switch (event->type()) {
    case QEvent::Resize:
        arrange_columns();
        return false;
    case QEvent::Show:
        // A hidden table keeps its wish to reveal the cursor, and this refresh fulfils it.
        refresh_later();
        return false;
    case QEvent::Wheel: {
        const auto& wheel = static_cast<QWheelEvent&>(*event);
        const bool sideways = std::abs(wheel.angleDelta().x()) > std::abs(wheel.angleDelta().y());
        // Plain vertical turns are left to the view; sideways ones, or any with Shift held, go to
        // the column bar.
        if (!sideways && !wheel.modifiers().testFlag(Qt::ShiftModifier))
            return false;
        column_bar_->event(event);
        return true;
    }
    case QEvent::ToolTip: {
        const auto& help = static_cast<QHelpEvent&>(*event);
        const std::optional<CellPosition> cell = cell_at(help.pos());
        const QString text = cell ? cell_text(*cell) : QString();
        const bool cut_short = cell && fontMetrics().horizontalAdvance(text) >
                                           cell_rect(*cell).width() - 2 * cell_padding;
        // The tag makes Qt treat the text as rich text, which wraps, and escaping keeps a "<" in a
        // cell literal. An empty text hides a tip still showing.
        QToolTip::showText(help.globalPos(), cut_short ? "<p>" + text.toHtmlEscaped() : QString());
        return true;
    }
    default:
        return false;
    }
}

} // namespace velquist
