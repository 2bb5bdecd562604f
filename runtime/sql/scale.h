#pragma once

#include <utility>

namespace velquist {

/// A decimal (or a variable for one) together with the places of its column; see `Scale`.
template <class Number>
struct Scaled {
    Number number;
    int places;
};

/// The decimal places of a BIGINT column, which holds 12.34 as 1234 if they are two. No statement
/// takes or gives a bare `Decimal`: it is wrapped in its scale, going in and coming out.
///
///     constexpr Scale in_fen{2};
///     sqlca.select_into("SELECT SUM(pay) FROM t WHERE pay > ?", {in_fen(least)}, in_fen(total));
struct Scale {
    int places = 0;

    template <class Number>
    constexpr Scaled<Number> operator()(Number&& number) const {
        return {std::forward<Number>(number), places};
    }
};

} // namespace velquist
