#pragma once

#include <string>
#include <utility>

/// A stored password is empty (none is set), a salted Argon2id hash, or in the older form: the
/// encoder's text of the password. The older form is still read, and replaced by the hash at the
/// first login that it admits; it is never written. Passwords are taken exactly as typed.
namespace velquist::finance {

bool password_matches(const std::string& typed, const std::string& stored);

/// Whether `stored` is of the older form, which a login replaces.
bool is_older_form(const std::string& stored);

/// What `emppass` may be given; only `stored_form_of` makes one, so the older form cannot be.
class StoredPassword {
public:
    const std::string& text() const { return text_; }

private:
    friend StoredPassword stored_form_of(const std::string& password);
    explicit StoredPassword(std::string text) : text_(std::move(text)) {}

    std::string text_;
};

/// The hash, or empty for the empty password. Hashing takes a tenth of a second and much memory
/// by design, so do it before a transaction begins. Throws `RuntimeError` if memory runs short.
StoredPassword stored_form_of(const std::string& password);

} // namespace velquist::finance
