# Everything from outside. Each is a Debian package listed in scripts/packages.txt.

find_package(Qt6 REQUIRED COMPONENTS Widgets PrintSupport Svg Test)
find_package(GTest REQUIRED)
include(GoogleTest)

find_package(PkgConfig REQUIRED)
pkg_check_modules(odbc REQUIRED IMPORTED_TARGET odbc)
pkg_check_modules(sodium REQUIRED IMPORTED_TARGET libsodium)
pkg_check_modules(gsf REQUIRED IMPORTED_TARGET libgsf-1)
# The library under the SQLite ODBC driver, which the storage fault tests wrap.
pkg_check_modules(sqlite3 REQUIRED IMPORTED_TARGET sqlite3)

# The variant that takes its arguments by value and keeps no global rounding mode or flags.
find_library(BID_LIBRARY bidgcc000 REQUIRED)
