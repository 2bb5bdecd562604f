/*
 * Keeps a table of functions that make definitions, keyed by lower-case name, and runs the
 * matching one on each request.
 */
#include "runtime/data/registry.h"

#include "runtime/core/text.h"

#include <map>

namespace velquist {
namespace {

std::map<std::string, std::function<Definition()>>& makers() {
    // Created on first use, so definitions can be registered during static initialisation,
    // whatever order the source files are initialised in.
    static std::map<std::string, std::function<Definition()>> registered;
    return registered;
}

} // namespace

void register_definition(std::string_view name, std::function<Definition()> make) {
    makers()[lower(name)] = std::move(make);
}

void register_definition(Definition definition) {
    // Copied out first, because the next line moves the definition into the lambda.
    const std::string name = definition.name;
    register_definition(name, [registered = std::move(definition)] { return registered; });
}

Definition definition_named(std::string_view name) {
    const auto found = makers().find(lower(name));
    if (found == makers().end())
        throw RuntimeError("找不到数据窗口定义: " + std::string(name));
    Definition definition = found->second();
    definition.name = found->first;
    return definition;
}

} // namespace velquist
