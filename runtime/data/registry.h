#pragma once

#include "runtime/data/definition.h"

#include <functional>
#include <string>
#include <string_view>

/// The definitions that can be asked for by name, from any library. Names ignore case.
namespace velquist {

/// `make` runs for every request, so it may build the definition from the state of the moment.
/// Registering a name again replaces its definition.
void register_definition(std::string_view name, std::function<Definition()> make);
void register_definition(Definition definition);

/// A fresh copy that bears `name`. Throws `RuntimeError` if nothing is registered under it.
Definition definition_named(std::string_view name);

} // namespace velquist
