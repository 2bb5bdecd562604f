#pragma once

namespace velquist::bench {

/// The least that saving a month can cost: one wage row and one posting for each of `staff`
/// employees, through two prepared ODBC statements in one transaction. Gives the seconds.
double write_month_with_bare_odbc(int staff);

} // namespace velquist::bench
