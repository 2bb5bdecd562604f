#pragma once

#include "runtime/ui/drawing.h"

#include <QColor>

namespace velquist {

/// Our colours are 0x00BBGGRR; whatever lies above the low 24 bits is ignored.
inline QColor to_qcolor(Rgb colour) {
    return {colour & 0xFF, colour >> 8 & 0xFF, colour >> 16 & 0xFF};
}

inline Rgb to_rgb(QRgb pixel) {
    return rgb(qRed(pixel), qGreen(pixel), qBlue(pixel));
}

} // namespace velquist
