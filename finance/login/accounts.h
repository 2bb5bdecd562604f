#pragma once

#include <string>

/// The operators' accounts, found by name. Every function throws `SqlError` if a statement fails.
namespace velquist::finance {

/// An unknown name, and an account whose stored password is null, admit nobody.
bool admits(const std::string& name, const std::string& password);

/// Fills `gstr_login` and `gstr_rights`, both or neither. An operator without a row of rights has
/// none.
void start_session(const std::string& name);

/// For a change of password, where a null counts as no password, so that such an account can be
/// put right.
bool is_current_password(const std::string& name, const std::string& password);

/// Needs an open transaction. The empty password means none. Throws if the operator is gone.
void store_password(const std::string& name, const std::string& password);

} // namespace velquist::finance
