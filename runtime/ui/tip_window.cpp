/*
 * Shows a short text near a pointer that has come to rest over a control. Callers relay pointer
 * positions in the control's own pixels; a position over a registered tool starts one timer, at
 * whose end the tip appears and a second timer starts that will hide it. The pending and the shown
 * tool are remembered by control and id, not by address, so the vector of tools may grow
 * meanwhile. Guarded pointers become null when a control is destroyed.
 */
#include "runtime/ui/tip_window.h"

#include "runtime/ui/control.h"
#include "runtime/ui/qt_color.h"
#include "runtime/ui/qt_text.h"

#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <vector>

namespace velquist {
namespace {

/// How long the pointer must rest before the tip shows, and how long the tip then stays.
constexpr int initial_delay_ms = 500;
constexpr int showing_ms = 5000;
constexpr int padding = 6;
constexpr int balloon_tail = 8;
constexpr int balloon_radius = 6;
/// How far below the pointer the tip stands, clear of the pointer's arrow.
constexpr int below_pointer = 20;

// The pointer turns null when its widget is destroyed. Such an entry matches no control any more
// and stays in the vector until `tool_count` removes it.
struct Tool {
    QPointer<QWidget> control;
    int id = 0;
    QString tip;
};

// A frameless top-level widget that does not take the focus. Its translucent background leaves the
// area around the balloon's outline see-through.
class TipWidget final : public QWidget {
public:
    explicit TipWidget(bool balloon)
        : QWidget(nullptr, Qt::ToolTip | Qt::FramelessWindowHint), balloon_(balloon) {
        setAttribute(Qt::WA_TranslucentBackground);
        setAttribute(Qt::WA_ShowWithoutActivating);
    }

    void show_tip(const QString& tip, const QPoint& pointer) {
        tip_ = tip;
        const QSize text = fontMetrics().size(Qt::TextSingleLine, tip_);
        const int top = balloon_ ? balloon_tail : 0;
        // A text of 80 by 16 pixels makes a plain tip of 94 by 28 and a balloon of 94 by 36, whose
        // top 8 rows hold the tail.
        resize(text.width() + 2 * padding + 2, text.height() + 2 * padding + top);
        // A balloon moves 16 pixels to the left, which puts the point of its tail right below the
        // pointer, and up by the tail's height, so that its box starts 20 pixels down like a plain
        // tip.
        move(pointer + QPoint(balloon_ ? -balloon_tail * 2 : 0, below_pointer - top));
        show();
        // A tip that is already visible at the same size would not be repainted by `show` alone.
        update();
    }

    bool balloon_;
    QColor text{Qt::black};
    QColor background{Qt::white};

private:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        QColor border = text;
        border.setAlpha(90);
        painter.setPen(border);
        painter.setBrush(background);
        // Half a pixel inwards, the thin border falls on whole pixels and is not cut off at the
        // widget's edge.
        const QRectF box = QRectF(rect()).adjusted(0.5, balloon_ ? balloon_tail : 0.5, -0.5, -0.5);
        QPainterPath outline;
        if (balloon_) {
            outline.addRoundedRect(box, balloon_radius, balloon_radius);
            QPainterPath tail;
            const double x = balloon_tail * 2;
            // The tail's foot reaches one pixel into the box, so the union below joins both into
            // one outline with no line between them.
            tail.moveTo(x - balloon_tail / 2.0, box.top() + 1);
            tail.lineTo(x, 0.5);
            tail.lineTo(x + balloon_tail / 2.0, box.top() + 1);
            tail.closeSubpath();
            outline = outline.united(tail);
        } else {
            outline.addRect(box);
        }
        painter.drawPath(outline);
        painter.setPen(text);
        painter.drawText(box, Qt::AlignCenter | Qt::TextSingleLine, tip_);
    }

    QString tip_;
};

} // namespace

class TipWindow::Impl {
public:
    explicit Impl(bool balloon) : widget(balloon) {
        waiting.setSingleShot(true);
        showing.setSingleShot(true);
        // Capturing `this` holds because the timers are members: their connections end with them.
        QObject::connect(&waiting, &QTimer::timeout, [this] { show_waiting_tip(); });
        QObject::connect(&showing, &QTimer::timeout, [this] { hide(); });
    }

    Tool* find(const QWidget& control, int id) {
        for (Tool& tool : tools)
            if (tool.control == &control && tool.id == id)
                return &tool;
        return nullptr;
    }

    // A tool covers the whole rectangle of its control. The first match in order of registration
    // is taken.
    Tool* under(const QWidget& control, const QPoint& at) {
        for (Tool& tool : tools)
            if (tool.control == &control && control.rect().contains(at))
                return &tool;
        return nullptr;
    }

    // Looks the tool up afresh, since its text may have changed or its control may have gone
    // during the wait. An empty tip shows nothing.
    void show_waiting_tip() {
        Tool* tool = find_pending();
        if (tool == nullptr || tool->tip.isEmpty())
            return;
        widget.show_tip(tool->tip, tool->control->mapToGlobal(pointer));
        shown = {tool->control, tool->id};
        showing.start(showing_ms);
    }

    Tool* find_pending() { return pending.control ? find(*pending.control, pending.id) : nullptr; }

    void hide() {
        widget.hide();
        shown = {};
        showing.stop();
    }

    // Names a tool without pointing into the vector. The default value, a null control with id -1,
    // stands for no tool.
    struct Key {
        QPointer<QWidget> control;
        int id = -1;
        bool operator==(const Key& other) const {
            return control == other.control && id == other.id;
        }
    };

    TipWidget widget;
    std::vector<Tool> tools;
    QTimer waiting;
    QTimer showing;
    Key pending;
    Key shown;
    // In the pixels of the pending tool's control; mapped to the screen only when a tip is shown.
    QPoint pointer;
};

TipWindow::TipWindow(bool balloon) : impl_(std::make_unique<Impl>(balloon)) {}

TipWindow::~TipWindow() = default;

bool TipWindow::balloon() const {
    return impl_->widget.balloon_;
}

void TipWindow::set_colors(Rgb text, Rgb background) {
    impl_->widget.text = to_qcolor(text);
    impl_->widget.background = to_qcolor(background);
    impl_->widget.update();
}

bool TipWindow::add_tool(const Control& control, int id, const std::string& tip) {
    // A control and an id together name one tool, so a second registration is refused and the
    // first tip stays.
    if (impl_->find(control.widget(), id) != nullptr)
        return false;
    impl_->tools.push_back({&control.widget(), id, to_qt(tip)});
    return true;
}

bool TipWindow::set_tip(const Control& control, int id, const std::string& tip) {
    Tool* tool = impl_->find(control.widget(), id);
    if (tool == nullptr)
        return false;
    if (tool->tip == to_qt(tip))
        return true;
    tool->tip = to_qt(tip);
    // A tip on display is replaced in place, or hidden if the new text is empty. The timer that
    // will hide it is not started again.
    if (impl_->shown == Impl::Key{tool->control, id}) {
        if (tool->tip.isEmpty())
            impl_->hide();
        else
            impl_->widget.show_tip(tool->tip, tool->control->mapToGlobal(impl_->pointer));
    }
    return true;
}

int TipWindow::tool_count() const {
    // Drops tools whose controls are gone, so that they are not counted. This is possible in a
    // const method because constness stops at the pointer to the implementation.
    std::erase_if(impl_->tools, [](const Tool& tool) { return tool.control.isNull(); });
    return static_cast<int>(impl_->tools.size());
}

void TipWindow::relay_pointer(const Control& control, PixelPoint at) {
    Impl& impl = *impl_;
    const QPoint point(at.x, at.y);
    const Tool* tool = impl.under(control.widget(), point);
    const Impl::Key key = tool ? Impl::Key{tool->control, tool->id} : Impl::Key{};
    if (tool == nullptr) {
        impl.waiting.stop();
        impl.pending = {};
        // A tip that belongs to another control is left for that control's own relays, or the
        // timer, to hide.
        if (impl.shown.control == &control.widget())
            impl.hide();
        return;
    }
    if (key == impl.shown)
        return; // The tip stays where it first showed while the pointer wanders over its tool.
    impl.hide();
    impl.pointer = point;
    impl.pending = key;
    // Starting a running timer begins its wait anew, so each move over the tool puts the tip off
    // by another 500 ms, until the pointer rests.
    impl.waiting.start(initial_delay_ms);
}

std::string TipWindow::shown_tip() const {
    const Tool* tool =
        impl_->shown.control ? impl_->find(*impl_->shown.control, impl_->shown.id) : nullptr;
    // Gives the registered text, and an empty one if no tip is visible or its control has been
    // destroyed.
    return tool && impl_->widget.isVisible() ? tool->tip.toStdString() : "";
}

} // namespace velquist
