#pragma once

#include "runtime/sql/scale.h"

/// The scales of the decimal columns; schema.sql says which column has which.
namespace velquist {

/// Wages, payments and balances, in fen.
inline constexpr Scale as_money{2};
inline constexpr Scale as_price{4};
inline constexpr Scale as_quantity{4};
/// The `je` of a work document: the exact product of a price and a quantity.
inline constexpr Scale as_amount{as_price.places + as_quantity.places};

} // namespace velquist
