/*
 * Keeps pictures as QImage and paints them with QPainter, turning the runtime's colours and
 * edge-based rectangles into Qt's on the way. A stock picture is looked up by name in one of two
 * tables, which gives an id; the id leads to an SVG resource that is rendered on each request in
 * the ink of the theme. An unknown name gives 0, and an id outside its table gives an empty
 * bitmap, so the result of a failed lookup can be passed on unchecked.
 */
#include "runtime/ui/drawing.h"

#include "runtime/platform/system_colors.h"
#include "runtime/ui/qt_color.h"
#include "runtime/ui/qt_text.h"
#include "runtime/ui/theme.h"

#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <QSvgRenderer>
#include <QWidget>

#include <array>

namespace velquist {
namespace {

// The right and bottom edges lie outside the rectangle, so left 2 and right 10 become x 2 and
// width 8.
QRect to_qrect(PixelRect rect) {
    return {rect.left, rect.top, rect.width(), rect.height()};
}

/// A drawing that is compiled in, with `currentColor` standing for the ink.
QImage render_svg(const QString& path, PixelSize size, const QColor& ink, const QColor& behind) {
    QFile file(path);
    QImage image(size.width, size.height, QImage::Format_ARGB32);
    // A new QImage has uninitialised pixels. Filling it first also leaves `behind` wherever the
    // drawing paints nothing.
    image.fill(behind);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // The ink goes into the SVG source as text such as "#1a2b3c", before the renderer parses it.
    QSvgRenderer drawing(file.readAll().replace("currentColor", ink.name().toLatin1()));
    QPainter painter(&image);
    drawing.render(&painter);
    return image;
}

// One row of a table: the name that programs use and the base name of the SVG file. The position
// of the row makes the id, so a row inserted in the middle shifts the ids after it.
struct StockBitmap {
    std::string_view name;
    std::string_view glyph;
};

/// Named after what they do, as the buttons that show them are.
constexpr std::array stock_bitmaps{
    StockBitmap{"Add!", "add"},     StockBitmap{"Cancel!", "cancel"},
    StockBitmap{"Close!", "close"}, StockBitmap{"Delete!", "delete"},
    StockBitmap{"Edit!", "edit"},   StockBitmap{"Export!", "export"},
    StockBitmap{"Help!", "help"},   StockBitmap{"Import!", "import"},
    StockBitmap{"Ok!", "ok"},       StockBitmap{"Print!", "print"},
    StockBitmap{"Query!", "query"}, StockBitmap{"Refresh!", "refresh"},
    StockBitmap{"Save!", "save"},   StockBitmap{"Staff!", "staff"},
};

constexpr std::array stock_icons{
    StockBitmap{"Application!", "application"}, StockBitmap{"Exclamation!", "exclamation"},
    StockBitmap{"Information!", "information"}, StockBitmap{"Question!", "question"},
    StockBitmap{"StopSign!", "stop"},
};

/// Icons count apart from bitmaps, so that no id means both.
constexpr int first_icon_id = 101;
constexpr int bitmap_pixels = 16;
constexpr int icon_pixels = 32;

// The id is the position plus `first_id`: "Close!" at index 2 of the bitmaps is 3, and "Question!"
// at index 3 of the icons is 104. The 0 for an unknown name belongs to neither table. Names must
// match exactly, with the exclamation mark and the letter case.
template <std::size_t count>
int find(const std::array<StockBitmap, count>& table, std::string_view name, int first_id) {
    for (std::size_t index = 0; index < table.size(); ++index)
        if (table[index].name == name)
            return first_id + static_cast<int>(index);
    return 0;
}

} // namespace

Rgb button_face_color() {
    return to_rgb(theme::desk.rgb());
}

// Even an empty bitmap owns a QImage, a null one, so the other members use `image_` without a
// check. The class declares copies but no moves, so a move copies too and never leaves the pointer
// null.
Bitmap::Bitmap() : image_(std::make_unique<QImage>()) {}

Bitmap::Bitmap(const QImage& image) : image_(std::make_unique<QImage>(image)) {}

Bitmap::~Bitmap() = default;

Bitmap::Bitmap(const Bitmap& other) : image_(std::make_unique<QImage>(*other.image_)) {}

// Assigns into the QImage that is already there, which also makes self-assignment harmless. QImage
// shares its pixels until one side writes to them, so copies cost little.
Bitmap& Bitmap::operator=(const Bitmap& other) {
    *image_ = *other.image_;
    return *this;
}

Bitmap Bitmap::load(const std::string& path, PixelSize size) {
    QImageReader reader(to_qt(path));
    if (size.width > 0 && size.height > 0)
        reader.setScaledSize({size.width, size.height});
    QImage image = reader.read();
    // In an image with a palette, `setPixel` would take an index instead of a colour, and `masked`
    // could not store transparency. ARGB32 allows both.
    if (!image.isNull())
        image.convertTo(QImage::Format_ARGB32);
    return Bitmap(image);
}

bool Bitmap::empty() const {
    return image_->isNull();
}

PixelSize Bitmap::size() const {
    return {image_->width(), image_->height()};
}

Rgb Bitmap::pixel(int x, int y) const {
    // A colour 0x00BBGGRR is never negative, so -1 cannot be mistaken for one.
    return image_->valid(x, y) ? to_rgb(image_->pixel(x, y)) : -1;
}

void Bitmap::set_pixel(int x, int y, Rgb colour) {
    // `QColor::rgb` has full alpha, so a transparent pixel becomes opaque when it is set.
    if (image_->valid(x, y))
        image_->setPixel(x, y, to_qcolor(colour).rgb());
}

Bitmap Bitmap::masked(Rgb transparent) const {
    // The copy separates from this bitmap at the first write, so the original keeps its pixels.
    QImage image = *image_;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (to_rgb(image.pixel(x, y)) == transparent)
                image.setPixel(x, y, qRgba(0, 0, 0, 0));
    return Bitmap(image);
}

const QImage& Bitmap::image() const {
    return *image_;
}

namespace stock_pictures {

int bitmap_id(std::string_view name) {
    return find(stock_bitmaps, name, 1);
}

int icon_id(std::string_view name) {
    return find(stock_icons, name, first_icon_id);
}

Bitmap bitmap(int id) {
    if (id < 1 || id > std::ssize(stock_bitmaps))
        return {};
    const QString path = to_qt("runtime/ui/glyphs/" + std::string(stock_bitmaps[id - 1].glyph));
    // The solid paper colour, unlike the transparent ground of an icon, can be read from the top
    // left pixel and passed to `masked`.
    return Bitmap(render_svg(":/" + path + ".svg", {bitmap_pixels, bitmap_pixels}, theme::accent,
                             theme::paper));
}

Bitmap icon(int id, PixelSize size) {
    // Id 101 is index 0. An id of the bitmap table, such as 3, gives -98 and is refused below.
    const int index = id - first_icon_id;
    if (index < 0 || index >= std::ssize(stock_icons))
        return {};
    if (size.width < 1 || size.height < 1)
        size = {icon_pixels, icon_pixels};
    const QString path = to_qt("runtime/ui/pictures/" + std::string(stock_icons[index].glyph));
    return Bitmap(render_svg(":/" + path + ".svg", size, theme::accent, Qt::transparent));
}

} // namespace stock_pictures

// The painter stays active on the widget until the canvas is destroyed, so a canvas must not
// outlive the paint event in which it was made.
Canvas::Canvas(QWidget& widget) : painter_(std::make_unique<QPainter>(&widget)) {
    painter_->setFont(widget.font());
}

Canvas::~Canvas() = default;

void Canvas::copy(const Bitmap& source, PixelRect to, PixelPoint from) {
    painter_->drawImage(QPoint(to.left, to.top), source.image(),
                        QRect(from.x, from.y, to.width(), to.height()));
}

void Canvas::stretch(const Bitmap& source, PixelRect to, PixelRect from) {
    if (to.width() > 0 && to.height() > 0)
        painter_->drawImage(to_qrect(to), source.image(), to_qrect(from));
}

void Canvas::fill(PixelRect rect, Rgb colour) {
    painter_->fillRect(to_qrect(rect), to_qcolor(colour));
}

void Canvas::edge(PixelRect rect, Edge edge) {
    const QColor light = to_qcolor(resolve_color(button_highlight));
    const QColor dark = to_qcolor(resolve_color(button_shadow));
    const bool raised = edge == Edge::RaisedInner;
    // Lines run through pixels, so the outer edges come in by one. The first pen stops one pixel
    // short, and the second takes the corners where the colours meet. For a rectangle from (0, 0)
    // to (10, 6), the first pen covers x 0 to 8 on top and y 0 to 4 at the left; the second covers
    // row 5 and column 9 in full.
    const int right = rect.right - 1;
    const int bottom = rect.bottom - 1;
    painter_->setPen(raised ? light : dark);
    painter_->drawLine(rect.left, rect.top, right - 1, rect.top);
    painter_->drawLine(rect.left, rect.top, rect.left, bottom - 1);
    painter_->setPen(raised ? dark : light);
    painter_->drawLine(rect.left, bottom, right, bottom);
    painter_->drawLine(right, rect.top, right, bottom);
}

void Canvas::picture(const Bitmap& picture, PixelPoint at, PixelSize size) {
    if (size.width < 1 || size.height < 1)
        size = picture.size();
    painter_->drawImage(QRect(at.x, at.y, size.width, size.height), picture.image());
}

void Canvas::greyed_picture(const Bitmap& picture, PixelPoint at) {
    QImage grey = picture.image().convertToFormat(QImage::Format_ARGB32);
    const QColor shade = to_qcolor(resolve_color(button_shadow));
    for (int y = 0; y < grey.height(); ++y)
        for (int x = 0; x < grey.width(); ++x) {
            // The darkness of a pixel becomes the opacity of the shade: opaque black gives alpha
            // 255, an opaque grey of 200 gives 55 and white gives 0. Black with alpha 128 stays at
            // 128, so soft edges stay soft.
            const QRgb pixel = grey.pixel(x, y);
            // A light pixel of the drawing fades into the face; a dark one takes the shade.
            const int alpha = qAlpha(pixel) * (255 - qGray(pixel)) / 255;
            grey.setPixel(x, y, qRgba(shade.red(), shade.green(), shade.blue(), alpha));
        }
    painter_->drawImage(QPoint(at.x, at.y), grey);
}

void Canvas::text(PixelRect rect, std::string_view text, Rgb colour) {
    painter_->setPen(to_qcolor(colour));
    painter_->drawText(to_qrect(rect), Qt::AlignCenter | Qt::TextSingleLine, to_qt(text));
}

void Canvas::focus_rect(PixelRect rect) {
    QPen dots(to_qcolor(rgb(0, 0, 0)), 1, Qt::DotLine);
    painter_->setPen(dots);
    painter_->setBrush(Qt::NoBrush);
    // QPainter draws an outline one pixel wider and higher than the size it is given, so the size
    // is reduced by one to keep the frame inside `rect`.
    painter_->drawRect(rect.left, rect.top, rect.width() - 1, rect.height() - 1);
}

} // namespace velquist
