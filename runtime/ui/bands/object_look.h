#pragma once

#include "runtime/data/data_store.h"

#include <QColor>
#include <QFont>
#include <QString>

class QPainter;
class QRectF;

namespace velquist {

/// What a text, a column object or a computed field shows in one row.
struct ObjectLook {
    QString text;
    QFont font;
    QColor ink;
    QColor background; ///< invalid if transparent
    Qt::Alignment alignment;
};

/// Invalid if it is transparent.
QColor to_qt_colour(Color colour);

/// In `font`, with the object's own weight and slant. Throws if one of its expressions fails.
ObjectLook look_of(const DataStore& store, const LayoutObject& object, int row, QFont font);

/// Draws the whole text inside `box`, wrapped and in smaller letters if need be: an amount or a
/// name that is cut short reads as another.
void draw_fitted(QPainter& painter, const QRectF& box, const ObjectLook& look);

} // namespace velquist
