#include "finance/services/cipher.h"

#include "runtime/core/code_page.h"

namespace velquist::finance {

namespace {

/// Shifts and bytes wrap at this, not at 256.
constexpr int modulus = 255;

int wrapped(int value) {
    return value > modulus ? value - modulus : value;
}

/// Each key byte times its position from 1, summed, as a number from 1 to 255; 0 for no key. The
/// remainder is taken as the sum grows, so that no key is too long for it.
int starting_shift(std::string_view key) {
    int sum = 0;
    bool any = false;
    for (std::size_t i = 0; i < key.size(); ++i) {
        const auto byte = static_cast<unsigned char>(key[i]);
        any = any || byte != 0;
        sum = static_cast<int>((sum + byte * ((i + 1) % modulus)) % modulus);
    }
    if (!any)
        return 0;
    return sum == 0 ? modulus : sum;
}

} // namespace

std::string encipher(const Nullable<std::string>& text, const Nullable<std::string>& key) {
    if (text.is_null() || key.is_null())
        return "";
    int shift = starting_shift(to_cp936(*key));
    std::string cipher_text;
    for (const char byte : to_cp936(*text)) {
        const int enciphered = wrapped(static_cast<unsigned char>(byte) + shift);
        cipher_text += static_cast<char>(enciphered);
        shift = wrapped(shift + enciphered);
    }
    return cipher_text;
}

std::string decipher(const Nullable<std::string>& cipher_text, const Nullable<std::string>& key) {
    if (cipher_text.is_null() || key.is_null())
        return "";
    int shift = starting_shift(to_cp936(*key));
    std::string bytes;
    for (const char byte : *cipher_text) {
        const int enciphered = static_cast<unsigned char>(byte);
        int plain = enciphered - shift;
        if (plain < 0)
            plain += modulus;
        if (plain != 0)
            bytes += static_cast<char>(plain);
        shift = wrapped(shift + enciphered);
    }
    return from_cp936(bytes);
}

} // namespace velquist::finance
