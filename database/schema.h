#pragma once

#include "runtime/sql/connection.h"

#include <string>
#include <vector>

/// Runs the SQL files of this folder. Each function that writes is one transaction, or joins the
/// caller's, and throws `SqlError` if it fails.
namespace velquist {

/// The tables of schema.sql, each after those that it refers to.
std::vector<std::string> stored_tables();

/// Whether the database has the stored tables. An empty file is a valid database without them.
bool has_schema(Connection& connection);

/// Gives an empty database the stored tables and the seed.
void create_schema(Connection& connection);

/// Gives the connection its scratch tables.
void create_work_tables(Connection& connection);

/// Deletes everything that is stored and writes the seed again.
void reset_to_seed(Connection& connection = sqlca);

} // namespace velquist
