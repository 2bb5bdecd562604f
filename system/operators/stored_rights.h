#pragma once

#include "contracts/session.h"
#include "runtime/core/nullable.h"

#include <array>
#include <string>

namespace velquist::system {

/// One operator's flags as they are stored, in the order of `all_rights`.
using RightFlags = std::array<Nullable<std::string>, all_rights.size()>;

RightFlags uniform_flags(bool granted);

/// None is granted to an operator whose rights have never been saved.
RightFlags load_rights(const std::string& operator_name);

/// Writes inside the caller's transaction. Throws `RuntimeError` if there is no such operator.
void store_rights(const std::string& operator_name, const RightFlags& flags);

} // namespace velquist::system
