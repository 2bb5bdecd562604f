/*
 * Reads the currency symbol and number of decimals from the locale that the environment names,
 * leaving the process's own locale as it is.
 */
#include "runtime/platform/locale.h"

#include <langinfo.h>

#include <clocale>
#include <memory>
#include <string_view>
#include <type_traits>

namespace velquist {
namespace {

using Locale = std::unique_ptr<std::remove_pointer_t<locale_t>, void (*)(locale_t)>;

Currency currency_of_environment() {
    const Locale locale(newlocale(LC_MONETARY_MASK, "", nullptr), freelocale);
    if (!locale)
        return {};
    const auto ask = [&](nl_item item) { return nl_langinfo_l(item, locale.get()); };
    const std::string_view symbol = ask(CURRENCY_SYMBOL);
    if (symbol.empty() || std::string_view(ask(_NL_MONETARY_CODESET)) != "UTF-8")
        return {};
    // `FRAC_DIGITS` points to a byte that holds the number itself, 2 and not the character '2'.
    return {std::string(symbol), *ask(FRAC_DIGITS)};
}

} // namespace

Seam<Currency()> user_currency(currency_of_environment);

} // namespace velquist
