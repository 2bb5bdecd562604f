#pragma once

#include "finance/login/passwords.h"

#include <string>

/// The operators' accounts, found by name. Every function throws `SqlError` if a statement fails.
namespace velquist::finance {

enum class Admission { Refused, Admitted, AdmittedByOlderForm };

/// An unknown name, and an account whose stored password is null, admit nobody.
Admission admission_of(const std::string& name, const std::string& password);

/// After `password` has admitted the operator by the older form, stores its hash in place of that
/// form, in a transaction of its own that begins once the hash is made. A value that has changed
/// since the login read it stays. Throws `RuntimeError` if this fails; the older form then stays.
void replace_older_form(const std::string& name, const std::string& password);

/// Fills `gstr_login` and `gstr_rights`, both or neither. An operator without a row of rights has
/// none.
void start_session(const std::string& name);

/// For a change of password, where a null counts as no password, so that such an account can be
/// put right.
bool is_current_password(const std::string& name, const std::string& password);

/// Needs an open transaction; make `password` before it begins. Throws if the operator is gone.
void store_password(const std::string& name, const StoredPassword& password);

} // namespace velquist::finance
