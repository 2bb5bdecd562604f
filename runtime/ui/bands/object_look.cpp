/*
 * Turns a layout object's expressions into concrete drawing values for one row, then paints them.
 * `look_of` evaluates weight, slant, colours and alignment against the store, and `draw_fitted`
 * needs only the resulting `ObjectLook`, not the store or the row. Nothing is kept between calls.
 */
#include "runtime/ui/bands/object_look.h"

#include "runtime/platform/system_colors.h"
#include "runtime/ui/qt_color.h"
#include "runtime/ui/qt_text.h"

#include <QPainter>

namespace velquist {
namespace {

Qt::Alignment to_qt_alignment(Alignment alignment) {
    switch (alignment) {
    case Alignment::Right:
        return Qt::AlignRight;
    case Alignment::Center:
        return Qt::AlignHCenter;
    case Alignment::Left:
        break;
    }
    return Qt::AlignLeft;
}

} // namespace

// The flag is tested before `resolve_color`, so a transparent colour is never resolved.
QColor to_qt_colour(Color colour) {
    if ((colour & transparent_color) != 0)
        return {};
    return to_qcolor(resolve_color(colour));
}

ObjectLook look_of(const DataStore& store, const LayoutObject& object, int row, QFont font) {
    font.setBold(store.evaluate(object.font.weight, row) >= bold_weight);
    font.setItalic(store.evaluate(object.font.italic, row));
    // Transparent ink falls back to black, while a transparent background stays invalid.
    const QColor ink = to_qt_colour(store.evaluate(object.color, row));
    return {.text = to_qt(store.display_text(object, row)),
            .font = font,
            .ink = ink.isValid() ? ink : Qt::black,
            .background = to_qt_colour(store.evaluate(object.background, row)),
            .alignment = to_qt_alignment(store.evaluate(object.alignment, row))};
}

void draw_fitted(QPainter& painter, const QRectF& box, const ObjectLook& look) {
    constexpr int smallest_pixels = 5;
    const int flags = static_cast<int>(look.alignment | Qt::AlignVCenter) | Qt::TextWordWrap;
    QFont font = look.font;
    // Starts at the resolved pixel size and shrinks by one until the text fits. From 7, sizes 7
    // and 6 are measured; 5 ends the loop unmeasured, and `TextDontClip` lets any excess show.
    for (int pixels = QFontInfo(font).pixelSize(); pixels > smallest_pixels;) {
        const QRectF needed = QFontMetricsF(font).boundingRect(box, flags, look.text);
        // A single line may overhang with its leading, which is blank.
        const double room = std::max(box.height(), QFontMetricsF(font).height() + 1);
        if (needed.width() <= box.width() && needed.height() <= room)
            break;
        font.setPixelSize(--pixels);
    }
    painter.setFont(font);
    painter.setPen(look.ink);
    painter.drawText(box, flags | Qt::TextDontClip, look.text);
}

} // namespace velquist
