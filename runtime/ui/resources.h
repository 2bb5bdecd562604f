#pragma once

#include <string>
#include <string_view>

namespace velquist {

/// The bytes of a file that `velquist_resources` has compiled in, by its path in the project.
/// Throws `RuntimeError` if there is none.
std::string read_resource(std::string_view path);

} // namespace velquist
