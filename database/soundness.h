#pragma once

#include "runtime/sql/connection.h"

namespace velquist {

enum class Scrutiny {
    Quick,   ///< Every page of the file is well formed.
    Thorough ///< Besides, every index agrees with its table.
};

/// Throws `SqlError` unless the database has our tables and, if it is a file, is undamaged.
void require_sound(Connection& connection, Scrutiny scrutiny);

} // namespace velquist
