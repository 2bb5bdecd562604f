/*
 * Interns texts in a set whose nodes never move, so that the stored pointers stay valid.
 */
#include "xls/writer/containers/shared_text.h"

#include <set>

namespace velquist::xls {

SharedText::SharedText(std::string_view text) {
    static std::set<std::string, std::less<>> pool;
    const auto known = pool.find(text);
    text_ = known != pool.end() ? &*known : &*pool.emplace(text).first;
}

} // namespace velquist::xls
