#pragma once

#include "runtime/core/decimal.h"
#include "runtime/ui/global_function.h"

#include <cstdint>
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

/// Cost prices of a goods item (`stock.spbh`) from its stock and its purchase batches, newest
/// first, unrounded. A batch without a quantity prices all the stock that remains; one that counts
/// without a price, or a batch after one without a quantity, makes the cost of the stock null. An
/// error of the database throws `SqlError`. Defined by calvix.
///
/// `f_cbj_info`: what the stock on hand cost, per unit, counting the newest batches that make it
/// up; stock that no batch covers counts at 0. With no stock it says so and gives 0.
inline constinit GlobalFunction<Nullable<Decimal>(const Nullable<std::string>& goods)> f_cbj_info{
    "f_cbj_info"};
/// `f_cbj_jh`: the price of the oldest batch still in stock, which the next issue comes from; the
/// latest purchase price if the stock is more than all the batches hold; 0 without either.
inline constinit GlobalFunction<Nullable<Decimal>(const Nullable<std::string>& goods)> f_cbj_jh{
    "f_cbj_jh"};
/// `f_cbj_ydjqpj`: the moving average price after a receipt of `quantity` at `price`: null if the
/// price or the cost of the stock is, 0 if no quantity is given or none is left afterwards.
inline constinit GlobalFunction<Nullable<Decimal>(const Nullable<std::string>& goods,
                                                  const Nullable<Decimal>& quantity,
                                                  const Nullable<Decimal>& price)>
    f_cbj_ydjqpj{"f_cbj_ydjqpj"};

/// The next ten-digit goods code, such as "0000000042", or "full" after a message that there is
/// none. Drawing it is a transaction, or part of the caller's, which can take it back by rolling
/// back. Throws `SqlError` if it cannot be drawn. Defined by finance.
inline constinit GlobalFunction<std::string()> f_income_bh{"f_income_bh"};

/// A text enciphered with a key, byte by byte of their code page 936 form, and back. The cipher
/// text holds those bytes, not UTF-8, and has as many as the text; deciphering gives the text
/// again with the same key. A null text or key gives "". Defined by finance.
inline constinit GlobalFunction<std::string(const Nullable<std::string>& text,
                                            const Nullable<std::string>& key)>
    f_encrypt{"f_encrypt"};
inline constinit GlobalFunction<std::string(const Nullable<std::string>& cipher_text,
                                            const Nullable<std::string>& key)>
    f_decrypt{"f_decrypt"};

/// Unsigned 32-bit numbers as binary and hexadecimal digits, and their bits. A null argument gives
/// null. Digits are written without leading zeros, hexadecimal ones in lower case; reading takes
/// either case, stops at the first character that is no digit, and keeps the last 32 bits.
class Numerical {
public:
    using Number = Nullable<std::uint32_t>;
    using Text = Nullable<std::string>;

    /// How `of_to_ulong` reads its text.
    static constexpr std::int16_t binary = 0;
    static constexpr std::int16_t hexadecimal = 1;

    virtual ~Numerical() = default;

    virtual Text of_ulong_to_hex(Number number) const = 0;
    virtual Text of_binary_to_hex(const Text& binary_digits) const = 0;
    virtual Text of_ulong_to_binary(Number number) const = 0;
    virtual Number of_bit_and(Number a, Number b) const = 0;
    virtual Number of_bit_not(Number number) const = 0;
    virtual Number of_bit_or(Number a, Number b) const = 0;
    virtual Number of_bit_xor(Number a, Number b) const = 0;
    /// Null also for a base that is neither of the two, and for the empty text.
    virtual Number of_to_ulong(const Text& digits, Nullable<std::int16_t> base) const = 0;
    virtual Text of_hex_to_binary(const Text& hex_digits) const = 0;
    /// Null also for the empty text.
    virtual Number of_binary_to_ulong(const Text& binary_digits) const = 0;
};

/// Defined by finance.
inline constinit GlobalFunction<std::unique_ptr<Numerical>()> create_n_cst_numerical{
    "n_cst_numerical"};

} // namespace velquist
