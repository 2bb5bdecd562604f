/*
 * Turns a yyyymm period into the first and last second of its month, and tells which texts can
 * make one.
 */
#include "calvix/wages/wage_month.h"

#include "runtime/core/text.h"

namespace velquist::calvix {

DateTime WageMonth::start() const {
    return {Date(to_long(year_text()), to_long(month_text()), 1)};
}

DateTime WageMonth::end() const {
    const Date first = start().date;
    int last_day = 31;
    // For 202402 the days 31 and 30 give null dates, so the count stops at 29.
    while (make_date(first.year(), first.month(), last_day).is_null())
        --last_day;
    return {Date(first.year(), first.month(), last_day), Time(23, 59, 59)};
}

bool is_year_and_month(std::string_view year, std::string_view month) {
    return year.size() == 4 && month.size() == 2 && is_digits(year) && is_digits(month) &&
           make_date(to_long(year), to_long(month), 1).has_value();
}

} // namespace velquist::calvix
