/*
 * Reads the system clock and splits it into the local date and time that `today` and `now` pick
 * from.
 */
#include "runtime/core/clock.h"

#include <algorithm>
#include <ctime>

namespace velquist {

Seam<DateTime()> clock_seam([] {
    const auto seconds = std::time(nullptr);
    std::tm local{};
    localtime_r(&seconds, &local);
    // A leap second is reported as 60, which the constructor of `Time` would reject by throwing.
    const int second_unless_leap = std::min(local.tm_sec, 59);
    return DateTime{{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday},
                    {local.tm_hour, local.tm_min, second_unless_leap}};
});

} // namespace velquist
