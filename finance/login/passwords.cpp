/*
 * Checks a typed password against whichever form is stored, and makes the hash for storing a new
 * one. Empty passwords are settled first and never reach the encoder or the hash.
 */
#include "finance/login/passwords.h"

#include "contracts/functions.h"

#include <sodium.h>

#include <array>

namespace velquist::finance {
namespace {

/// The older form has no "$" in its alphabet.
bool is_hash(const std::string& stored) {
    return stored.starts_with("$argon2");
}

void start_sodium() {
    // Repeated calls do no harm: sodium_init() returns 1 once it is initialised, and only a
    // negative result is a failure.
    if (sodium_init() < 0)
        throw RuntimeError("不能启动口令加密功能");
}

} // namespace

bool password_matches(const std::string& typed, const std::string& stored) {
    if (typed.empty() || stored.empty())
        return typed == stored;
    if (is_older_form(stored))
        return create_nvo_encrypt()->of_base64_encode(typed) == stored;
    start_sodium();
    // The salt and the cost settings are read from the stored text, so hashes made with other
    // settings still verify.
    return crypto_pwhash_str_verify(stored.c_str(), typed.data(), typed.size()) == 0;
}

bool is_older_form(const std::string& stored) {
    return !stored.empty() && !is_hash(stored);
}

StoredPassword stored_form_of(const std::string& password) {
    if (password.empty())
        return StoredPassword("");
    start_sodium();
    std::array<char, crypto_pwhash_STRBYTES> hash{};
    if (crypto_pwhash_str(hash.data(), password.data(), password.size(),
                          crypto_pwhash_OPSLIMIT_INTERACTIVE,
                          crypto_pwhash_MEMLIMIT_INTERACTIVE) != 0)
        throw RuntimeError("内存不足，不能加密口令");
    // The hash ends with a zero byte, so the unused rest of the buffer is not copied.
    return StoredPassword(hash.data());
}

} // namespace velquist::finance
