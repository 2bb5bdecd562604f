/*
 * Draws a laid-out page and answers where its objects are. `objects_on` evaluates each object's
 * visibility and position for the row of its band and gives pixel boxes from back to front;
 * painting, hit testing and `find_box` all use that list, so a click meets what is drawn. `paint`
 * goes over the page in three passes: band colours, then objects, then borders. Expressions are
 * evaluated again on each call, and only the loaded pictures are kept between calls.
 */
#include "runtime/ui/bands/band_painter.h"

#include "runtime/ui/bands/object_look.h"
#include "runtime/ui/qt_text.h"
#include "runtime/ui/theme.h"

#include <QGuiApplication>
#include <QPainter>
#include <QSvgRenderer>

namespace velquist {
namespace {

constexpr double text_padding = 4;
constexpr double pixels_per_point = 96.0 / 72;
constexpr double ruling_width = 0.7;

bool is_raised_or_lowered(Border border) {
    return border == Border::Shadow || border == Border::Raised || border == Border::Lowered;
}

/// The three-dimensional borders, in the flat manner of the theme: a card that lifts or sinks.
void paint_card(QPainter& painter, const QRectF& box, Border border) {
    constexpr double radius = 9;
    constexpr int shadow_depth = 3;
    const bool sunk = border == Border::Lowered;
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(theme::deep_accent.red(), theme::deep_accent.green(),
                            theme::deep_accent.blue(), 16));
    // The shadow is built from faint shapes, the largest first, which overlap and so grow darker
    // towards the card. At depth 3 the shape reaches 3 pixels out on either side and 4.8 below. A
    // sunk card starts at 0 and gets none.
    for (int depth = sunk ? 0 : shadow_depth; depth > 0; --depth)
        painter.drawRoundedRect(box.adjusted(-depth, 0, depth, depth * 1.6), radius + depth,
                                radius + depth);
    painter.setPen(QPen(sunk ? theme::deep_accent : theme::accent.lighter(165), 1));
    painter.setBrush(sunk ? theme::pale_accent.darker(106) : theme::pale_accent);
    // The inset of half a pixel centres the one-pixel outline within whole pixels, where
    // antialiasing would otherwise smear it over two.
    painter.drawRoundedRect(box.adjusted(0.5, 0.5, -0.5, -0.5), radius, radius);
}

} // namespace

BandPainter::BandPainter(const DataStore& store) : store_(store) {}

BandPainter::~BandPainter() = default;

void BandPainter::paint(QPainter& painter, const Page& page) {
    painter.setRenderHint(QPainter::Antialiasing);
    // All colours go down before any object, so that an object reaching out of its band is not
    // covered by the colour of the next.
    for (const PlacedBand& band : page)
        paint_band_colour(painter, band);
    const std::vector<PlacedObject> objects = objects_on(page);
    for (const PlacedObject& placed : objects)
        paint_object(painter, placed);
    // Neighbours share their rules, which one's background would otherwise cover.
    for (const PlacedObject& placed : objects)
        paint_ruling(painter, placed);
}

PointerTarget BandPainter::target_at(const Page& page, QPointF point) const {
    PointerTarget target;
    for (const PlacedBand& band : page) {
        const QRectF strip = to_pixels(0, band.top, 0, band.height);
        // The lower edge is left out, so a point where two detail bands meet belongs to the lower
        // one alone. The strip has no width, since a row is hit at any `x`.
        if (band.id == detail_band && point.y() >= strip.top() && point.y() < strip.bottom())
            target.row = band.row;
    }
    // The list runs from back to front, so the last match is the object on top. The row found
    // above is kept, even when the object lies in another band.
    for (const PlacedObject& placed : objects_on(page)) {
        if (placed.object->kind != ObjectKind::Line && placed.box.contains(point))
            target = {target.row, placed.object->name, placed.object->kind};
    }
    return target;
}

QRectF BandPainter::find_box(const Page& page, std::string_view object) const {
    for (const PlacedObject& placed : objects_on(page)) {
        if (placed.object->name == object)
            return placed.box;
    }
    return {};
}

std::vector<BandPainter::PlacedObject> BandPainter::objects_on(const Page& page) const {
    Page layered = page;
    // Both layers get a top of 0, so their objects are placed from the top of the page, and they
    // show the values of the first band's row. The page must not be empty, as `front` needs a
    // band.
    layered.insert(layered.begin(), {.id = background_layer, .row = page.front().row});
    layered.push_back({.id = foreground_layer, .row = page.front().row});

    std::vector<PlacedObject> placed;
    for (const PlacedBand& band : layered) {
        for (const LayoutObject& object : store_.definition().objects) {
            const auto value = [&](const auto& property) {
                return store_.evaluate(property, band.row);
            };
            if (object.band != band.id || !value(object.visible))
                continue;
            const bool is_line = object.kind == ObjectKind::Line;
            const int left = value(object.x);
            const int top = value(object.y);
            // For a line this may be negative: from 300 to 100 it is -200. The box is left that
            // way, because its corners then still give the two ends of the line.
            const int width = is_line ? value(object.x2) - left : value(object.width);
            const int height = is_line ? value(object.y2) - top : value(object.height);
            placed.push_back({&object, band.row, to_pixels(left, band.top + top, width, height)});
        }
    }
    return placed;
}

QRectF BandPainter::to_pixels(int left, int top, int width, int height) const {
    const UnitSize unit = unit_size(store_.definition().units);
    return {left * unit.width, top * unit.height, width * unit.width, height * unit.height};
}

void BandPainter::paint_band_colour(QPainter& painter, const PlacedBand& band) const {
    const Definition& definition = store_.definition();
    const Band* defined = definition.find_band(band.id);
    const QColor colour =
        defined ? to_qt_colour(store_.evaluate(defined->color, band.row)) : QColor();
    if (colour.isValid())
        painter.fillRect(to_pixels(0, band.top, content_width(definition), band.height), colour);
}

void BandPainter::paint_object(QPainter& painter, const PlacedObject& placed) {
    const LayoutObject& object = *placed.object;
    const QColor background = to_qt_colour(store_.evaluate(object.background, placed.row));
    // A card brings its own fill, so the object's background colour is not used with these
    // borders.
    if (is_raised_or_lowered(object.border))
        paint_card(painter, placed.box, object.border);
    else if (background.isValid())
        painter.fillRect(placed.box, background);

    switch (object.kind) {
    case ObjectKind::Text:
    case ObjectKind::Column:
    case ObjectKind::Compute:
        return paint_text(painter, placed);
    case ObjectKind::Line:
        painter.setPen(pen_of(placed));
        return painter.drawLine(placed.box.topLeft(), placed.box.bottomRight());
    case ObjectKind::Rectangle:
        painter.setPen(pen_of(placed));
        painter.setBrush(Qt::NoBrush);
        return painter.drawRect(placed.box);
    case ObjectKind::Bitmap:
        return paint_picture(painter, placed);
    // Nothing is drawn for a report beyond its background or card.
    case ObjectKind::Report:
        break;
    }
}

void BandPainter::paint_text(QPainter& painter, const PlacedObject& placed) const {
    // The sign of the font height does not matter: 12 and -12 both give 16 pixels. The lower limit
    // of 1 is there because Qt does not accept a pixel size of 0.
    const int points = std::abs(store_.evaluate(placed.object->font.height, placed.row));
    QFont font = QGuiApplication::font();
    font.setPixelSize(std::max(qRound(points * pixels_per_point), 1));
    draw_fitted(painter, placed.box.adjusted(text_padding, 0, -text_padding, 0),
                look_of(store_, *placed.object, placed.row, font));
}

void BandPainter::paint_ruling(QPainter& painter, const PlacedObject& placed) const {
    // The objects of a table stand one unit apart, and their rules meet in that gap.
    const int gap = store_.definition().presentation == Presentation::Grid ? 1 : 0;
    // In a grid, a cell at 0 with a width of 99 is ruled out to 100, just where its neighbour
    // begins, so both draw the same line.
    const QRectF box(placed.box.topLeft(), placed.box.size() + to_pixels(0, 0, gap, gap).size());
    painter.setPen(QPen(Qt::black, ruling_width));
    painter.setBrush(Qt::NoBrush);
    if (placed.object->border == Border::Box)
        painter.drawRect(box);
    else if (placed.object->border == Border::Underline)
        painter.drawLine(box.bottomLeft(), box.bottomRight());
}

QPen BandPainter::pen_of(const PlacedObject& placed) const {
    const Pen& pen = placed.object->pen;
    const QColor colour = to_qt_colour(store_.evaluate(pen.color, placed.row));
    // The width is tested here because Qt would draw a pen of width 0 as a line one pixel wide.
    if (!colour.isValid() || pen.width <= 0)
        return Qt::NoPen;
    QPen drawn(colour, to_pixels(0, 0, pen.width, 0).width());
    // Qt measures the pattern in pen widths: a pen 2 pixels wide gives dashes of 12 pixels, or
    // dots of 2, with gaps of 8.
    if (pen.style != PenStyle::Solid)
        drawn.setDashPattern({pen.style == PenStyle::Dash ? 6.0 : 1.0, 4.0});
    return drawn;
}

void BandPainter::paint_picture(QPainter& painter, const PlacedObject& placed) {
    const std::string& path = placed.object->filename;
    // The entry is null the first time a path is met; the renderer is then created and kept, so a
    // drawing is not loaded again for each row or repaint.
    std::unique_ptr<QSvgRenderer>& picture = pictures_[path];
    if (!picture)
        picture = std::make_unique<QSvgRenderer>(":/" + to_qt(path));
    // The drawing keeps its proportions: one of 200 by 100 in a box of 50 by 50 becomes 50 by 25,
    // centred.
    QRectF box({}, QSizeF(picture->defaultSize()).scaled(placed.box.size(), Qt::KeepAspectRatio));
    box.moveCenter(placed.box.center());
    picture->render(&painter, box);
}

} // namespace velquist
