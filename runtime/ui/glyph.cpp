#include "runtime/ui/glyph.h"

#include <QFile>
#include <QIcon>
#include <QPainter>
#include <QSvgRenderer>

#include <array>

namespace velquist {
namespace {

/// In the order of `Glyph`.
constexpr std::array file_names{"",      "add",    "cancel",  "close",  "delete",
                                "edit",  "export", "help",    "import", "ok",
                                "print", "query",  "refresh", "save",   "staff"};
static_assert(file_names.size() == static_cast<std::size_t>(Glyph::Staff) + 1);

constexpr int glyph_pixels = 16;
constexpr int gap_to_caption = 3;

} // namespace

QIcon glyph_icon(Glyph glyph, const QColor& colour) {
    QFile file(QString(":/runtime/ui/glyphs/%1.svg").arg(file_names.at(static_cast<int>(glyph))));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QSvgRenderer drawing(file.readAll().replace("currentColor", colour.name().toLatin1()));
    QIcon icon;
    for (const int scale : {1, 2, 3}) {
        QPixmap pixmap((glyph_pixels + gap_to_caption) * scale, glyph_pixels * scale);
        pixmap.fill(Qt::transparent);
        {
            QPainter painter(&pixmap);
            drawing.render(&painter, QRectF(0, 0, pixmap.height(), pixmap.height()));
        }
        icon.addPixmap(pixmap);
    }
    return icon;
}

} // namespace velquist
