#pragma once

#include "runtime/core/seam.h"

#include <string>

namespace velquist {

struct Currency {
    std::string symbol = "¥";
    int digits = 2; ///< after the decimal point
};

/// The money of the user's locale; the yuan where the locale names none, or not in UTF-8.
extern Seam<Currency()> user_currency;

} // namespace velquist
