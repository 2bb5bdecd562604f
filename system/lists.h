#pragma once

namespace velquist::system {

/// Registers the definitions of `contracts/lists.h`.
void register_lists();

} // namespace velquist::system
