#pragma once

#include "runtime/ui/geometry.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

class QImage;
class QPainter;
class QWidget;

/// What a control that draws itself paints with: bitmaps held in memory, and a canvas that copies
/// them onto the control. Positions are pixels from the control's top left corner; colours are
/// RGB values 0x00BBGGRR, as `resolve_color` gives them.
namespace velquist {

using Rgb = std::int32_t;

constexpr Rgb rgb(int red, int green, int blue) {
    return red | green << 8 | blue << 16;
}

/// The face of a flat button, which is the colour of the windows behind it.
Rgb button_face_color();

/// A rectangle by its edges; `right` and `bottom` lie just outside it.
struct PixelRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    int width() const { return right - left; }
    int height() const { return bottom - top; }
    bool operator==(const PixelRect&) const = default;
};

/// An image in memory. A bitmap that failed to load is empty: it has no pixels, and copying from
/// it draws nothing.
class Bitmap {
public:
    Bitmap();
    explicit Bitmap(const QImage& image);
    ~Bitmap();
    Bitmap(const Bitmap& other);
    Bitmap& operator=(const Bitmap& other);

    /// A BMP, PNG or ICO file, or a compiled-in file named ":/<its path in the project>". A size
    /// that is not empty scales the image to it.
    static Bitmap load(const std::string& path, PixelSize size = {});

    bool empty() const;
    PixelSize size() const;
    /// -1 outside the bitmap.
    Rgb pixel(int x, int y) const;
    /// Does nothing outside the bitmap.
    void set_pixel(int x, int y, Rgb colour);
    /// The same picture, with every pixel of that colour transparent.
    Bitmap masked(Rgb transparent) const;

    const QImage& image() const;

private:
    std::unique_ptr<QImage> image_;
};

/// The pictures that the runtime keeps for every program, by names such as "Save!". Some are
/// bitmaps, 16 pixels square, whose top left pixel gives the colour behind the drawing; the others
/// are icons, drawn at any size.
namespace stock_pictures {

/// Below 1 if there is no bitmap of that name.
int bitmap_id(std::string_view name);
/// Below 1 if there is no icon of that name.
int icon_id(std::string_view name);
Bitmap bitmap(int id);
/// The icon at `size`, or at the usual size of icons when that is empty.
Bitmap icon(int id, PixelSize size = {});

} // namespace stock_pictures

enum class Edge {
    /// One light line above and left, one dark below and right.
    RaisedInner,
    SunkenInner,
};

/// Paints a widget while it handles its paint event.
class Canvas {
public:
    explicit Canvas(QWidget& widget);
    ~Canvas();
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    /// Copies the part of `source` at `from` of `to`'s size unscaled; what lies outside the source
    /// is left as it was.
    void copy(const Bitmap& source, PixelRect to, PixelPoint from);
    /// Scales the part `from` of `source` into `to`, pixel by pixel without smoothing.
    void stretch(const Bitmap& source, PixelRect to, PixelRect from);
    void fill(PixelRect rect, Rgb colour);
    void edge(PixelRect rect, Edge edge);
    /// A picture at `size`, or at its own size when that is empty.
    void picture(const Bitmap& picture, PixelPoint at, PixelSize size = {});
    /// The picture at its own size, in the grey of what cannot be used.
    void greyed_picture(const Bitmap& picture, PixelPoint at);
    /// One line of text centred in `rect` in the widget's font, and cut off at its edges.
    void text(PixelRect rect, std::string_view text, Rgb colour);
    /// The dotted frame of the control that has the keyboard.
    void focus_rect(PixelRect rect);

private:
    std::unique_ptr<QPainter> painter_;
};

} // namespace velquist
