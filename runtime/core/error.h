#pragma once

#include <stdexcept>

namespace velquist {

/// Stops the running routine. It is caught and shown where the event was dispatched, so its text
/// is Chinese and written for the operator.
class RuntimeError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A division by zero, an overflow, or an operation that has no result.
class ArithmeticError : public RuntimeError {
public:
    using RuntimeError::RuntimeError;
};

/// What is stored is no longer what a window read, so that saving over it would undo or repeat a
/// change made since: by another copy, or by an earlier save of the window's own whose answer was
/// lost. Nothing is stored.
class ChangedSinceRead : public RuntimeError {
public:
    using RuntimeError::RuntimeError;
};

} // namespace velquist
