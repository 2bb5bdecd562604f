#pragma once

#include "runtime/core/date_time.h"

#include <string>

namespace velquist::calvix {

/// What names one wage table.
struct WageMonth {
    /// The period key, yyyymm.
    std::string period;
    std::string category;

    std::string year_text() const { return period.substr(0, 4); }
    std::string month_text() const { return period.substr(4); }
    /// "2024年05月"
    std::string period_in_words() const { return year_text() + "年" + month_text() + "月"; }

    DateTime start() const;
    /// The last second of the last day.
    DateTime end() const;
};

/// Whether the two texts make a period key: a year of four digits and a month of two.
bool is_year_and_month(std::string_view year, std::string_view month);

} // namespace velquist::calvix
