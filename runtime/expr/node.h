#pragma once

#include "runtime/core/value.h"
#include "runtime/expr/row_source.h"

#include <string>
#include <variant>
#include <vector>

/// The tree that the parser builds and the evaluator walks.
namespace velquist::expr {

struct Function;

struct Literal {
    Value value;
};

struct Cell {
    NamedSlot name;
    bool display = false;
};

/// An operator or a function, applied to the values of all its operands.
struct Call {
    const Function* function = nullptr;
};

/// `and` or `or` over any number of operands, stopping at the first that decides it.
struct Junction {
    bool decided_by = false;
};

/// `if` and `case`. The operands are pairs of a test and its result, then perhaps the fallback;
/// those of a `case` begin with its subject.
struct Choice {
    bool has_subject = false;
};

/// The subject of the nearest `case`, as its tests see it.
struct Subject {};

enum class Total { Sum, Count, Average, Minimum, Maximum };

struct Aggregate {
    Total total = Total::Sum;
    /// 0 for all rows.
    int group_level = 0;
    std::string text;
};

struct Node {
    std::variant<Literal, Cell, Call, Junction, Choice, Subject, Aggregate> action;
    std::vector<Node> operands;
    int height = 1;
};

} // namespace velquist::expr
