#pragma once

#include "runtime/ui/bands/band_flow.h"
#include "runtime/ui/pointer_target.h"

#include <QRectF>

#include <map>
#include <memory>

class QPainter;
class QPen;
class QSvgRenderer;

namespace velquist {

/// Draws the bands of a store, the same on the screen and on paper. It measures in pixels at 96 to
/// the inch, from the top left corner of the page. A bitmap object names an SVG drawing that is
/// compiled in, by its path in the project. Nested reports are left to the export.
class BandPainter {
public:
    explicit BandPainter(const DataStore& store);
    ~BandPainter();

    /// Throws `RuntimeError` if an expression fails.
    void paint(QPainter& painter, const Page& page);

    PointerTarget target_at(const Page& page, QPointF point) const;
    /// Where the object first stands; empty if it does not show.
    QRectF find_box(const Page& page, std::string_view object) const;

private:
    struct PlacedObject {
        const LayoutObject* object = nullptr;
        int row = 0;
        QRectF box; ///< a line runs from its top left to its bottom right
    };

    /// The visible ones, from back to front.
    std::vector<PlacedObject> objects_on(const Page& page) const;
    QRectF to_pixels(int left, int top, int width, int height) const;
    void paint_band_colour(QPainter& painter, const PlacedBand& band) const;
    void paint_object(QPainter& painter, const PlacedObject& placed);
    void paint_text(QPainter& painter, const PlacedObject& placed) const;
    void paint_ruling(QPainter& painter, const PlacedObject& placed) const;
    QPen pen_of(const PlacedObject& placed) const;
    void paint_picture(QPainter& painter, const PlacedObject& placed);

    const DataStore& store_;
    std::map<std::string, std::unique_ptr<QSvgRenderer>> pictures_;
};

} // namespace velquist
