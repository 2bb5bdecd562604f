#pragma once

#include "runtime/core/error.h"

#include <string>
#include <string_view>
#include <utility>

namespace velquist {

template <class Signature>
class GlobalFunction;

/// A function that one library defines and the others call without linking to it.
template <class Result, class... Parameters>
class GlobalFunction<Result(Parameters...)> {
public:
    using Definition = Result (*)(Parameters...);

    constexpr explicit GlobalFunction(std::string_view name) : name_(name) {}
    GlobalFunction(const GlobalFunction&) = delete;
    GlobalFunction& operator=(const GlobalFunction&) = delete;

    void define(Definition definition) { definition_ = definition; }

    /// Throws `RuntimeError` if no library has defined it.
    Result operator()(Parameters... arguments) const {
        if (definition_ == nullptr)
            throw RuntimeError("找不到函数: " + std::string(name_));
        return definition_(std::forward<Parameters>(arguments)...);
    }

private:
    std::string_view name_;
    Definition definition_ = nullptr;
};

} // namespace velquist
