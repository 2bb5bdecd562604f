#pragma once

#include <string>

/// A stored password is empty (none is set), a salted Argon2id hash, or in the older form: the
/// encoder's text of the password. The older form is still read but never written.
/// Passwords are taken exactly as typed.
namespace velquist::finance {

bool password_matches(const std::string& typed, const std::string& stored);

/// The hash, or empty for the empty password.
std::string stored_form_of(const std::string& password);

} // namespace velquist::finance
