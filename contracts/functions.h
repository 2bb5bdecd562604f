#pragma once

#include "runtime/ui/global_function.h"

#include <memory>
#include <string>
#include <string_view>

/// The functions that one library offers to the others. Its `register_library` defines them.
namespace velquist {

class DataWindow;
class Window;

/// Moves a window to the middle of its screen. Defined by finance.
inline constinit GlobalFunction<void(Window&)> f_windowcenter{"f_windowcenter"};

/// The completeness check before a window saves its grid: "yes", or "no" after it has told the
/// operator what is missing. Defined by calvix.
inline constinit GlobalFunction<std::string(Window&, DataWindow&)> f_save_text{"f_save_text"};

/// The next document number of the day, such as "20240307-0001", or "full" after a message that
/// the day has no more. Both draw from one counter. Defined by calvix.
inline constinit GlobalFunction<std::string()> f_fph{"f_fph"};
inline constinit GlobalFunction<std::string()> f_fph_rq{"f_fph_rq"};

/// The encoding of older stored passwords: nearly Base64, of the text's code page 936 bytes.
class Encoder {
public:
    virtual ~Encoder() = default;

    virtual std::string of_base64_encode(std::string_view text) const = 0;
    virtual std::string of_base64_decode(std::string_view text) const = 0;
};

/// Defined by calvix.
inline constinit GlobalFunction<std::unique_ptr<Encoder>()> create_nvo_encrypt{"nvo_encrypt"};

} // namespace velquist
