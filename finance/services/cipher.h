#pragma once

#include "runtime/core/nullable.h"

#include <string>

/// `f_encrypt` and `f_decrypt`. Each byte is shifted by a running amount that the key starts and
/// every enciphered byte then advances, both modulo 255, so that no byte becomes 0. Text and key
/// count by their code page 936 bytes; a character that the code page lacks comes back as "?".
namespace velquist::finance {

/// As many bytes as the code page form of `text`, none of them 0.
std::string encipher(const Nullable<std::string>& text, const Nullable<std::string>& key);
/// The text that `encipher` was given, if the key is the same. A byte that deciphers to 0 is
/// dropped, which happens only to cipher text that `encipher` did not make.
std::string decipher(const Nullable<std::string>& cipher_text, const Nullable<std::string>& key);

} // namespace velquist::finance
