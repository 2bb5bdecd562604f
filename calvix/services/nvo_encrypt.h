#pragma once

#include "contracts/functions.h"

namespace velquist::calvix {

/// Base64 of a text's code page 936 bytes, except that the digit for 0, "A", is never written.
/// Stored passwords rely on that omission. Decoding reads true Base64, counts every foreign
/// character as 0 and drops zero bytes, so it does not undo every encoding.
class nvo_encrypt final : public Encoder {
public:
    std::string of_base64_encode(std::string_view text) const override;
    std::string of_base64_decode(std::string_view text) const override;
};

} // namespace velquist::calvix
