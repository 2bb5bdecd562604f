#pragma once

#include "runtime/core/date_time.h"
#include "runtime/core/seam.h"

namespace velquist {

/// The local date and time. Read it once where both are needed, lest midnight fall between.
extern Seam<DateTime()> clock_seam;

inline Date today() {
    return clock_seam().date;
}

inline Time now() {
    return clock_seam().time;
}

} // namespace velquist
