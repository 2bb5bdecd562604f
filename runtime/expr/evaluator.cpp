/*
 * Evaluates an expression tree for one row of a row source. `value_of` handles every node alike:
 * it counts the depth, picks the `run` overload for the node's action and charges for the result,
 * while the overloads call it again for their operands. Aggregates look into the cache of the row
 * source before they walk the rows. The counts of depth and steps belong to the thread and carry
 * over into nested calls of `evaluate`, so computed fields that read each other in a circle end in
 * an error.
 */
#include "runtime/expr/evaluator.h"

#include "runtime/expr/expression.h"
#include "runtime/expr/functions.h"

#include <span>

namespace velquist::expr {
namespace {

constexpr int deepest_evaluation = 600;
constexpr std::size_t most_steps_per_row = 200'000;

/// The work in progress. A computed field is evaluated from inside the expression that reads it,
/// through the row source, so the count cannot travel as an argument.
struct Effort {
    int depth = 0;
    std::size_t steps = 0;
};
thread_local Effort effort;

void spend(std::size_t steps) {
    effort.steps += steps;
    if (effort.steps > most_steps_per_row)
        throw ExpressionError("公式的计算量过大");
}

/// Held while one node is evaluated.
class Descent {
public:
    // Steps start again from zero only at the outermost node, so fields read along the way add to
    // the same count. The check stands before the increment because the destructor does not run
    // when a constructor throws; the depth would otherwise stay one too high for good.
    Descent() {
        if (effort.depth == 0)
            effort.steps = 0;
        if (effort.depth == deepest_evaluation)
            throw ExpressionError("公式循环引用或嵌套层数过多");
        ++effort.depth;
    }
    ~Descent() { --effort.depth; }
    Descent(const Descent&) = delete;
    Descent& operator=(const Descent&) = delete;
};

/// Takes in the values of an aggregate that are not null.
class Accumulator {
public:
    explicit Accumulator(const Aggregate& aggregate) : aggregate_(aggregate) {}

    // The caller leaves out nulls, so a null `extreme_` can only mean that no value has come yet,
    // and the first one is taken without comparing.
    void add(Value value) {
        ++count_;
        const auto total = aggregate_.total;
        if (total == Total::Sum || total == Total::Average)
            sum_ += number_of(value, aggregate_.text);
        else if (total != Total::Count && (extreme_.is_null() || is_beyond_extreme(value)))
            extreme_ = std::move(value);
    }

    // Without any values the sum and the count are 0, while average, minimum and maximum are null.
    Value result() const {
        switch (aggregate_.total) {
        case Total::Sum:
            return sum_;
        case Total::Count:
            return count_;
        case Total::Average:
            return count_ == 0 ? Value() : sum_ / count_;
        default:
            return extreme_;
        }
    }

private:
    bool is_beyond_extreme(const Value& value) const {
        const auto order = compare(value, extreme_);
        return aggregate_.total == Total::Minimum ? order < 0 : order > 0;
    }

    const Aggregate& aggregate_;
    int count_ = 0;
    Decimal sum_;
    Value extreme_;
};

void collect_inputs(const Node& node, AggregateInputs& inputs) {
    if (const auto* cell = std::get_if<Cell>(&node.action)) {
        inputs.slots.push_back(cell->name.slot);
        inputs.derived |= cell->display || cell->name.computed;
    }
    // An aggregate over a group also rests on whatever draws the groups.
    inputs.derived |= std::holds_alternative<Aggregate>(node.action);
    for (const Node& operand : node.operands)
        collect_inputs(operand, inputs);
}

AggregateInputs inputs_of(const Aggregate& aggregate, const Node& operand) {
    AggregateInputs inputs;
    collect_inputs(operand, inputs);
    // Only a bare cell qualifies, since the cache adds the cell's change to the sum as it is. In a
    // sum of `a * 2`, raising `a` by 3 raises the total by 6, so that one must be computed again.
    inputs.plain_sum = aggregate.total == Total::Sum && !inputs.derived &&
                       std::holds_alternative<Cell>(operand.action);
    return inputs;
}

// Bound to one row and one subject; another row or subject gets a new evaluator. `subject` is set
// only for the tests of a `Choice`, so a `Subject` node may stand nowhere else.
struct Evaluator {
    using Operands = std::span<const Node>;

    const RowSource& rows;
    int row = 0;
    const Value* subject = nullptr;

    Value value_of(const Node& node) const {
        const Descent descent;
        auto value =
            std::visit([&](const auto& action) { return run(action, node.operands); }, node.action);
        // Text costs its length, or joining a text to itself would soon fill the memory.
        const auto* text = value.get_if<std::string>();
        // A text of 80 bytes costs 1 + 10 = 11 steps, any other value 1.
        spend(1 + (text ? text->size() / 8 : 0));
        return value;
    }

    Value run(const Literal& literal, Operands) const { return literal.value; }
    Value run(Subject, Operands) const { return *subject; }

    Value run(const Cell& cell, Operands) const {
        const int slot = cell.name.slot;
        return cell.display ? rows.display_value(row, slot) : rows.value(row, slot);
    }

    Value run(const Call& call, Operands operands) const {
        Arguments arguments{.function_name = call.function->name, .rows = rows, .row = row};
        bool any_null = false;
        for (const auto& operand : operands) {
            auto& value = arguments.values[arguments.count++];
            value = value_of(operand);
            any_null = any_null || value.is_null();
        }
        // One null operand makes the result null without calling the function, unless the function
        // declares that it takes nulls. All operands are evaluated either way.
        return any_null && !call.function->takes_null ? Value() : call.function->apply(arguments);
    }

    // Logic with three values: where false decides, false with null gives false, but true with
    // null gives null. The first deciding operand ends the loop, and those after it are not
    // evaluated.
    Value run(Junction junction, Operands operands) const {
        bool unknown = false;
        for (const auto& operand : operands) {
            const auto truth = truth_of(value_of(operand));
            if (truth.is_null())
                unknown = true;
            else if (*truth == junction.decided_by)
                return junction.decided_by;
        }
        return unknown ? Value() : Value(!junction.decided_by);
    }

    Value run(Choice choice, Operands operands) const {
        // The operands are the subject if there is one, then pairs of test and result, then
        // perhaps a last one for when no test holds. The subject is evaluated once and seen by the
        // tests only; the results run with the outer evaluator.
        const auto chosen_by = choice.has_subject ? value_of(operands.front()) : Value();
        const Evaluator tests{rows, row, &chosen_by};
        auto rest = operands.subspan(choice.has_subject ? 1 : 0);
        for (; rest.size() >= 2; rest = rest.subspan(2)) {
            // A test that comes out null counts as not met.
            if (truth_of(tests.value_of(rest[0])).value_or(false))
                return value_of(rest[1]);
        }
        return rest.empty() ? Value() : value_of(rest[0]);
    }

    Value run(const Aggregate& aggregate, Operands operands) const {
        const auto range = range_of(aggregate);
        // An empty range is answered without evaluating the operand or touching the cache.
        if (range.last < range.first)
            return Accumulator(aggregate).result();
        auto& cache = rows.aggregates();
        if (auto known = cache.find(aggregate.text, range.first, range.last))
            return std::move(*known);
        auto result = accumulate(aggregate, operands.front(), range);
        cache.store(aggregate.text, inputs_of(aggregate, operands.front()), range.first, range.last,
                    result);
        return result;
    }

    RowRange range_of(const Aggregate& aggregate) const {
        // Without rows this is the range 1 to 0, which `run` recognizes as empty.
        if (aggregate.group_level == 0)
            return {1, rows.row_count()};
        const auto range = rows.group_rows(aggregate.group_level, row);
        if (!range)
            throw ExpressionError("没有第 " + std::to_string(aggregate.group_level) + " 级分组");
        return *range;
    }

    Value accumulate(const Aggregate& aggregate, const Node& operand, RowRange range) const {
        Accumulator accumulator(aggregate);
        const auto steps_before = effort.steps;
        for (int each = range.first; each <= range.last; ++each) {
            auto value = Evaluator{rows, each}.value_of(operand);
            if (!value.is_null())
                accumulator.add(std::move(value));
            // Setting the count back makes the limit apply to each row and not to the whole
            // aggregate. Otherwise 10,000 rows at 50 steps each would come to 500,000 and fail.
            effort.steps = steps_before;
        }
        return accumulator.result();
    }
};

} // namespace

Value evaluate(const Node& tree, const RowSource& rows, int row) {
    auto value = Evaluator{rows, row}.value_of(tree);
    const auto* number = value.get_if<Decimal>();
    // The depth is back at 0 only when no other expression is waiting for this value. A field read
    // from inside another one hands on its number as computed, and only the outermost result goes
    // through `settled`.
    const bool is_final = effort.depth == 0;
    return number && is_final ? settled(*number) : value;
}

} // namespace velquist::expr
