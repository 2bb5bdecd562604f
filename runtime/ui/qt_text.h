#pragma once

#include <QString>

#include <string_view>

namespace velquist {

/// The way back is `QString::toStdString`, which gives UTF-8.
inline QString to_qt(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace velquist
