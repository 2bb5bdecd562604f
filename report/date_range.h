#pragma once

#include "contracts/date_picker.h"

namespace velquist::report {

/// Whole days, to be asked for as `rq >= start AND rq < end`.
struct DateRange {
    DateTime start;
    DateTime end;
};

/// From the day of the one picker through the day of the other. Throws if either shows no date.
inline DateRange days_between(const DatePicker& first, const DatePicker& last) {
    const auto day_of = [](const DatePicker& picker) { return *Date::parse(f_getdate(picker)); };
    return {.start = {day_of(first)}, .end = {relative_date(day_of(last), 1)}};
}

} // namespace velquist::report
