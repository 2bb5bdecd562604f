/*
 * Wraps Qt widgets as controls whose handlers run on what the operator does. Constructors create
 * and style the widget, then connect its signal to a handler member that is still empty and may be
 * filled later. Signals are chosen so that setters called from code don't run those handlers. The
 * `role` property selects the style sheet's variant. `GroupBox` and `TabControl` return layouts
 * that hold a function, so their contents are built only when the window's layout is filled.
 */
#include "runtime/ui/controls.h"

#include "runtime/ui/qt_text.h"
#include "runtime/ui/theme.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPainter>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QStyledItemDelegate>
#include <QSvgRenderer>
#include <QTabWidget>
#include <QTextBrowser>
#include <QWheelEvent>

namespace velquist {
namespace {

/// The style sheet tells the variants of a widget apart by this property.
constexpr const char* role = "role";

// `Plain` leaves the switch and shares the final return, which also covers a value outside the
// enumeration.
const char* role_of(TextStyle style) {
    switch (style) {
    case TextStyle::Hint:
        return "hint";
    case TextStyle::Strong:
        return "strong";
    case TextStyle::Heading:
        return "heading";
    case TextStyle::Warning:
        return "warning";
    case TextStyle::Plain:
        break;
    }
    return "plain";
}

// The handler is captured by reference because the constructors connect before `on_clicked` has
// stored anything; a copy would stay empty. The referenced member must therefore outlive the
// button's last click. `clicked` is not emitted by `setChecked`, so `set_checked` runs no handler.
void dispatch_clicks(QAbstractButton& button, const Handler& handler) {
    QObject::connect(&button, &QAbstractButton::clicked, [&handler] { dispatch(handler); });
}

class ListWidget final : public QComboBox {
    // A pick can load a month or add rows, which a slip of the wheel must not.
    void wheelEvent(QWheelEvent* event) override { event->ignore(); }
};

class TextWidget final : public QLabel {
    // Left to itself, Qt would break even a short hint into a narrow block.
    QSize sizeHint() const override {
        constexpr int longest_line = 520;
        if (!wordWrap())
            return QLabel::sizeHint();
        // The style sheet can change the font, so it must be applied before the text is measured.
        ensurePolished();
        // Takes the unwrapped width plus 2, up to the limit: a text 200 pixels wide asks for 202,
        // one of 900 asks for 520 and the height its wrapped lines need there.
        const int width = std::min(fontMetrics().size(0, text()).width() + 2, longest_line);
        return {width, heightForWidth(width)};
    }
};

class PictureWidget final : public QWidget {
public:
    explicit PictureWidget(const QString& file) : drawing_(file) {}

private:
    // Without explicit bounds the drawing is scaled to the whole widget, so the size set by
    // `Picture` decides its proportions.
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        drawing_.render(&painter);
    }

    QSvgRenderer drawing_;
};

} // namespace

Button::Button(Window* window, std::string_view name, const ButtonFace& face)
    : Control(window, name, std::make_unique<QPushButton>(to_qt(face.caption))) {
    auto& button = widget_as<QPushButton>();
    button.setProperty(role, face.primary ? "primary" : "plain");
    button.setIcon(glyph_icon(face.glyph, face.primary ? theme::paper : theme::accent));
    button.setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    dispatch_clicks(button, clicked_);
}

std::string Button::text() const {
    return widget_as<QPushButton>().text().toStdString();
}

void Button::set_text(std::string_view text) {
    widget_as<QPushButton>().setText(to_qt(text));
}

// Goes through the widget, so Enter takes the same path as a mouse click and does nothing while
// the button is disabled.
void Button::enter_pressed() {
    widget_as<QPushButton>().click();
}

CheckBox::CheckBox(Window* window, std::string_view name, std::string_view caption)
    : Control(window, name, std::make_unique<QCheckBox>(to_qt(caption))) {
    dispatch_clicks(widget_as<QCheckBox>(), clicked_);
}

bool CheckBox::checked() const {
    return widget_as<QCheckBox>().isChecked();
}

void CheckBox::set_checked(bool checked) {
    widget_as<QCheckBox>().setChecked(checked);
}

SingleLineEdit::SingleLineEdit(Window* window, std::string_view name, Echo echo)
    : Control(window, name, std::make_unique<QLineEdit>()) {
    if (echo == Echo::Password)
        widget_as<QLineEdit>().setEchoMode(QLineEdit::Password);
}

std::string SingleLineEdit::text() const {
    return widget_as<QLineEdit>().text().toStdString();
}

void SingleLineEdit::set_text(std::string_view text) {
    widget_as<QLineEdit>().setText(to_qt(text));
}

// The handler replaces the move to the next control, so focus stays here unless the handler moves
// it.
void SingleLineEdit::enter_pressed() {
    if (enter_)
        enter_();
    else
        Control::enter_pressed();
}

EditMask::EditMask(Window* window, std::string_view name, int digits)
    : SingleLineEdit(window, name) {
    constexpr int padding = 28;
    auto& edit = widget_as<QLineEdit>();
    // For 4 digits the pattern is `[0-9]{0,4}`, which also accepts an empty field; the width below
    // is that of "0000" plus the padding.
    const QRegularExpression pattern(QString("[0-9]{0,%1}").arg(digits));
    edit.setValidator(new QRegularExpressionValidator(pattern, &edit));
    edit.setAlignment(Qt::AlignCenter);
    edit.setFixedWidth(edit.fontMetrics().horizontalAdvance(QString(digits, '0')) + padding);
}

DropDownList::DropDownList(Window* window, std::string_view name, int characters)
    : Control(window, name, std::make_unique<ListWidget>()) {
    constexpr int padding_and_arrow = 44;
    constexpr int rows_shown = 14;
    auto& list = widget_as<QComboBox>();
    // Nothing here may measure every item: a list can hold all the staff.
    auto* rows = new QListView;
    // With uniform sizes the view can measure one row and apply the result to the rest.
    rows->setUniformItemSizes(true);
    list.setView(rows);
    list.setItemDelegate(new QStyledItemDelegate(&list));
    list.setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    // Together with the policy above, this bases the size hint on a single character instead of
    // the longest item; the minimum width below then sets the real size.
    list.setMinimumContentsLength(1);
    list.setMinimumWidth(characters * list.fontMetrics().horizontalAdvance("工") +
                         padding_and_arrow);
    list.setMaxVisibleItems(rows_shown);
    // Unlike the default for a combo box, this keeps the wheel from giving the list focus.
    list.setFocusPolicy(Qt::StrongFocus);
    // `activated` comes only from the operator, unlike `currentIndexChanged`, which `set_items`
    // and `select_list_item` would also set off.
    QObject::connect(&list, &QComboBox::activated, [this] { dispatch(selected_); });
}

std::vector<std::string> DropDownList::items() const {
    const auto& list = widget_as<QComboBox>();
    std::vector<std::string> items;
    items.reserve(static_cast<std::size_t>(list.count()));
    for (int index = 0; index < list.count(); ++index)
        items.push_back(list.itemText(index).toStdString());
    return items;
}

void DropDownList::set_items(const std::vector<std::string>& items) {
    QStringList texts;
    for (const std::string& item : items)
        texts.append(to_qt(item));
    widget_as<QComboBox>().clear();
    widget_as<QComboBox>().addItems(texts);
    // Qt selects the first item when an empty combo box is filled, so the selection has to be
    // cleared afterwards.
    select_list_item(0);
}

// Qt counts from 0 and uses -1 for no selection, so adding 1 gives 0 for none and 3 for index 2.
int DropDownList::selected() const {
    return widget_as<QComboBox>().currentIndex() + 1;
}

void DropDownList::select_list_item(int position) {
    widget_as<QComboBox>().setCurrentIndex(position - 1);
}

std::string DropDownList::text() const {
    return widget_as<QComboBox>().currentText().toStdString();
}

void DropDownList::set_text(std::string_view text) {
    // `findText` returns -1 for an unknown text; adding 1 makes that position 0, which clears the
    // selection.
    select_list_item(widget_as<QComboBox>().findText(to_qt(text)) + 1);
}

StaticText::StaticText(Window* window, std::string_view name, std::string_view text,
                       TextStyle style)
    : Control(window, name, std::make_unique<TextWidget>()) {
    auto& label = widget_as<QLabel>();
    // Keeps markup characters in the text, such as `<`, from being read as HTML.
    label.setTextFormat(Qt::PlainText);
    label.setProperty(role, role_of(style));
    // Wrapping is also what switches `TextWidget::sizeHint` to its own calculation, so the other
    // styles keep the label's usual size.
    if (style == TextStyle::Hint || style == TextStyle::Warning) {
        label.setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
        label.setWordWrap(true);
    }
    set_text(text);
}

std::string StaticText::text() const {
    return widget_as<QLabel>().text().toStdString();
}

void StaticText::set_text(std::string_view text) {
    // Carriage returns become line feeds so that the label breaks the line there; `text` returns
    // the converted form.
    widget_as<QLabel>().setText(to_qt(text).replace('\r', '\n'));
}

StaticHyperLink::StaticHyperLink(Window* window, std::string_view name, std::string_view text)
    : Control(window, name, std::make_unique<QPushButton>(to_qt(text))) {
    auto& link = widget_as<QPushButton>();
    link.setProperty(role, "link");
    link.setCursor(Qt::PointingHandCursor);
    link.setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    dispatch_clicks(link, clicked_);
}

void StaticHyperLink::enter_pressed() {
    widget_as<QPushButton>().click();
}

TextPage::TextPage(Window* window, std::string_view name, std::string_view html)
    : Control(window, name, std::make_unique<QTextBrowser>()) {
    widget_as<QTextBrowser>().document()->setDocumentMargin(14);
    widget_as<QTextBrowser>().setHtml(to_qt(html));
}

// The `:/` prefix makes the path a Qt resource, so no file on disk is read.
Picture::Picture(Window* window, std::string_view name, std::string_view path, PixelSize size)
    : Control(window, name, std::make_unique<PictureWidget>(":/" + to_qt(path))) {
    widget().setFixedSize(size.width, size.height);
}

GroupBox::GroupBox(Window* window, std::string_view name, std::string_view caption)
    : Control(window, name, std::make_unique<QGroupBox>(to_qt(caption))) {}

Layout GroupBox::around(Layout content) {
    // The function keeps `this`, so the group box must still exist when the layout is filled.
    return Layout([this, content = std::move(content)](QBoxLayout& box, auto& tab_order) {
        box.addWidget(&widget());
        // A caption needs room above the content: 34 pixels with one, 10 without. The title is
        // read when the layout is filled, so adding a caption later does not change the margin.
        const int top = widget_as<QGroupBox>().title().isEmpty() ? 10 : 34;
        content.fill(widget(), tab_order).setContentsMargins(12, top, 12, 10);
    });
}

TabControl::TabControl(Window* window, std::string_view name)
    : Control(window, name, std::make_unique<QTabWidget>()) {}

Layout TabControl::with(std::vector<Page> pages) {
    return Layout([this, pages = std::move(pages)](QBoxLayout& box, auto& tab_order) {
        // The tab control itself goes in first, so it comes before the contents of its pages in
        // whatever order `tab_order` collects.
        Layout(*this).add_to(box, tab_order);
        for (const Page& page : pages) {
            auto* holder = new QWidget;
            holder->setObjectName(to_qt(page.name));
            // `addTab` hands the holder to the tab widget, which deletes it in the end; the page's
            // content is then filled into the holder.
            widget_as<QTabWidget>().addTab(holder, to_qt(page.caption));
            page.content.fill(*holder, tab_order).setContentsMargins(14, 14, 14, 14);
        }
    });
}

// Without pages Qt's index is -1, so this returns 0.
int TabControl::selected_tab() const {
    return widget_as<QTabWidget>().currentIndex() + 1;
}

void TabControl::select_tab(int position) {
    widget_as<QTabWidget>().setCurrentIndex(position - 1);
}

} // namespace velquist
