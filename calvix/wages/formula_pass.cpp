#include "calvix/wages/formula_pass.h"

namespace velquist::calvix {
namespace {

Decimal amount_from(const Value& result) {
    if (result.is_null())
        throw ExpressionError("没有算出金额，公式用到的项目可能是空的");
    if (const auto* number = result.get_if<Decimal>())
        return *number;
    const auto spelt = Decimal::parse(result.to_string());
    if (spelt.is_null())
        throw ExpressionError("算出的结果不是金额");
    return *spelt;
}

std::string affected_staff(const FormulaFailure& failure) {
    if (failure.employee.empty())
        return {};
    const auto others = failure.rows > 1 ? "等 " + std::to_string(failure.rows) + " 人" : "";
    return "（" + failure.employee + others + "）";
}

} // namespace

FormulaPass::FormulaPass(DataStore& table, const WageItems& items) : table_(table) {
    for (const WageItem& item : items) {
        if (item.formula.empty())
            continue;
        Formula formula{.item = item.code + " " + item.name.value_or(""),
                        .column = table.column_number(item.code)};
        try {
            formula.expression = table.compile(item.formula);
        } catch (const ExpressionError& error) {
            formula.failure = {.item = formula.item, .reason = error.what()};
        }
        formulas_.push_back(std::move(formula));
    }
}

void FormulaPass::recalculate(int row) {
    for (Formula& formula : formulas_) {
        if (formula.expression && row > 0)
            apply(formula, row);
    }
}

void FormulaPass::apply(Formula& formula, int row) {
    try {
        const Decimal amount = amount_from(table_.evaluate(*formula.expression, row));
        table_.set_item(row, formula.column, amount);
    } catch (const RuntimeError& error) {
        if (formula.failure)
            ++formula.failure->rows;
        else
            formula.failure = {.item = formula.item,
                               .reason = error.what(),
                               .employee = table_.get_item_string(row, "empname").value_or("")};
    }
}

FormulaFailures FormulaPass::failures() const {
    FormulaFailures failures;
    for (const Formula& formula : formulas_) {
        if (formula.failure)
            failures.push_back(*formula.failure);
    }
    return failures;
}

std::string describe_failures(const FormulaFailures& failures) {
    std::string text = "下列工资项目的公式无法计算，金额保持不变：\n";
    for (const FormulaFailure& failure : failures)
        text += "\n" + failure.item + affected_staff(failure) + "：" + failure.reason;
    return text;
}

} // namespace velquist::calvix
