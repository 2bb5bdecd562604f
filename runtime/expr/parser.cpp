/*
 * Turns a formula into a `Node` tree in one pass over its tokens. `whole` starts at `expression`,
 * and each rule calls the next tighter one, from `or` down to `primary`, which goes back to
 * `expression` for parentheses and arguments. The rules share one position, `at_`, that only moves
 * forward, and nodes with operands are made by `branch`, which limits their height. Names are
 * bound on the way, so an unknown one fails here and not while a row is computed.
 */
#include "runtime/expr/parser.h"

#include "runtime/core/text.h"
#include "runtime/expr/expression.h"
#include "runtime/expr/functions.h"
#include "runtime/expr/lexer.h"

#include <algorithm>
#include <span>

namespace velquist::expr {
namespace {

// Far beyond any real formula, and far below what the stack holds.
constexpr std::size_t longest_text = 64 * 1024;
// Bounds the parser's own recursion, counted in `nested`.
constexpr int deepest_nesting = 64;
// Bounds the tree apart from nesting, since a long chain such as 1 + 1 + 1 grows one level per
// operator without any recursion here, while walking or destroying the tree does recurse. A chain
// of 255 operators reaches 256 and passes; one more is refused.
constexpr int tallest_tree = 256;

using Symbols = std::span<const std::string_view>;
constexpr std::string_view comparisons[] = {"=", "<>", "<", "<=", ">", ">="};
constexpr std::string_view additions[] = {"+", "-"};
constexpr std::string_view multiplications[] = {"*", "/"};

constexpr std::pair<std::string_view, Total> totals[] = {{"sum", Total::Sum},
                                                         {"count", Total::Count},
                                                         {"avg", Total::Average},
                                                         {"min", Total::Minimum},
                                                         {"max", Total::Maximum}};

[[noreturn]] void refuse_complexity() {
    throw ExpressionError("公式过长或嵌套层数过多");
}

// Heights are summed up from the operands as the tree grows, so an overly tall one is refused at
// once.
Node branch(decltype(Node::action) action, std::vector<Node> operands) {
    int height = 1;
    for (const auto& operand : operands)
        height = std::max(height, operand.height + 1);
    if (height > tallest_tree)
        refuse_complexity();
    return {std::move(action), std::move(operands), height};
}

/// A braced list would copy each subtree.
template <class... Nodes>
std::vector<Node> list_of(Nodes... nodes) {
    std::vector<Node> list;
    (list.push_back(std::move(nodes)), ...);
    return list;
}

// The lookup is not checked: each symbol passed here must have an entry in the function table that
// accepts this many operands.
template <class... Nodes>
Node operation(std::string_view symbol, Nodes... operands) {
    return branch(Call{find_function(symbol)}, list_of(std::move(operands)...));
}

void require_arguments(std::string_view name, std::size_t given, std::size_t fewest,
                       std::size_t most) {
    if (given >= fewest && given <= most)
        return;
    auto wanted = std::to_string(fewest);
    if (most > fewest)
        wanted += " 或 " + std::to_string(most);
    throw ExpressionError("函数" + cited(name) + "需要 " + wanted + " 个参数");
}

/// Recursive descent, with one function for each level of precedence.
class Parser {
public:
    // The tokens view `text` and `names_` is a reference, so both must outlive the parser.
    Parser(std::string_view text, const NameScope& names)
        : tokens_(tokenise(text)), names_(names) {}

    Node whole() {
        if (next().kind == TokenKind::End)
            throw ExpressionError("公式是空的");
        auto tree = expression();
        // A complete expression may be followed by more: in `1 2` the tree is finished after 1,
        // and 2 is reported.
        if (next().kind != TokenKind::End)
            throw ExpressionError(cited(next().source) + "是多余的，或者它前面缺少运算符");
        return tree;
    }

private:
    using Rule = Node (Parser::*)();

    const Token& next() const { return tokens_[at_]; }

    bool take(std::string_view spelling) {
        // Literals and the end have an empty spelling, so a quoted 'and' is never taken for the
        // operator.
        const bool found = next().spelling == spelling;
        at_ += found ? 1 : 0;
        return found;
    }

    std::optional<std::string_view> take_one_of(Symbols symbols) {
        for (const auto symbol : symbols) {
            if (take(symbol))
                return symbol;
        }
        return std::nullopt;
    }

    // Cites the next token, so call it before moving past the offending one.
    [[noreturn]] void missing(const std::string& wanted) const {
        const bool at_end = next().kind == TokenKind::End;
        throw ExpressionError((at_end ? "公式末尾" : cited(next().source) + "前面") + "缺少" +
                              wanted);
    }

    void expect(std::string_view spelling) {
        if (!take(spelling))
            missing(cited(spelling));
    }

    /// Every rule that can reach itself does so through here.
    Node nested(Rule rule) {
        // The count is not restored when a rule throws, which does no harm because an error
        // abandons the whole parser.
        if (++nesting_ > deepest_nesting)
            refuse_complexity();
        auto node = (this->*rule)();
        --nesting_;
        return node;
    }

    // Keeps a chain flat: `a or b or c` is one node with three operands, so its length adds no
    // height. A lone operand is returned as it is, without a junction around it.
    Node junction(std::string_view word, bool decided_by, Rule operand) {
        auto operands = list_of((this->*operand)());
        while (take(word))
            operands.push_back((this->*operand)());
        if (operands.size() == 1)
            return std::move(operands.front());
        return branch(Junction{decided_by}, std::move(operands));
    }

    // Each result becomes the left operand of the next operator, so 10 - 4 - 3 is (10 - 4) - 3 =
    // 3.
    Node left_to_right(Symbols symbols, Rule operand) {
        auto left = (this->*operand)();
        while (const auto symbol = take_one_of(symbols))
            left = operation(*symbol, std::move(left), (this->*operand)());
        return left;
    }

    Node expression() { return nested(&Parser::disjunction); }
    Node disjunction() { return junction("or", true, &Parser::conjunction); }
    Node conjunction() { return junction("and", false, &Parser::negation); }

    // `not` binds more loosely than a comparison: `not a = b` negates the whole of `a = b`.
    Node negation() {
        return take("not") ? operation("not", nested(&Parser::negation)) : comparison();
    }

    Node comparison() { return left_to_right(comparisons, &Parser::sum); }
    Node sum() { return left_to_right(additions, &Parser::product); }
    Node product() { return left_to_right(multiplications, &Parser::signed_power); }

    // The sign is taken before the power, so -2 ^ 2 is -(2 ^ 2) = -4. The exponent comes back to
    // this rule, which allows 2 ^ -1 and groups to the right: 2 ^ 3 ^ 2 is 2 ^ 9 = 512.
    Node signed_power() {
        if (const auto sign = take_one_of(additions))
            return operation(*sign, nested(&Parser::signed_power));
        auto base = primary();
        if (take("^"))
            return operation("^", std::move(base), nested(&Parser::signed_power));
        return base;
    }

    Node primary() {
        if (take("(")) {
            auto inner = expression();
            expect(")");
            return inner;
        }
        if (next().kind == TokenKind::Literal)
            return {Literal{tokens_[at_++].literal}};
        if (next().kind != TokenKind::Word)
            missing("数值或名称");
        // The reference stays good while parsing goes on, because `tokens_` does not change after
        // construction.
        const auto& word = tokens_[at_++];
        // The parenthesis alone tells a function from an item, so the two may share a name.
        if (take("("))
            return call(word);
        if (word.spelling == "true" || word.spelling == "false")
            return {Literal{word.spelling == "true"}};
        return {Cell{slot_of(word)}};
    }

    // Looks up the lower-case spelling but cites the word as it was typed.
    NamedSlot slot_of(const Token& word) const {
        const auto slot = names_.find_name(word.spelling);
        if (!slot)
            throw ExpressionError("没有名为" + cited(word.source) + "的项目");
        return *slot;
    }

    /// From after the opening parenthesis to after the closing one, as are the four below.
    Node call(const Token& name) {
        // Forms with a syntax or an evaluation of their own come before the table of plain
        // functions, whose operands are all computed first.
        if (name.spelling == "case")
            return case_choice();
        if (name.spelling == "lookupdisplay")
            return display_lookup();
        for (const auto& [spelling, total] : totals) {
            if (name.spelling == spelling)
                return aggregate(name, total);
        }
        if (name.spelling == "if")
            return branch(Choice{}, arguments(name, 3, 3));
        const auto* function = find_function(name.spelling);
        if (!function)
            throw ExpressionError("没有名为" + cited(name.source) + "的函数");
        return branch(Call{function},
                      arguments(name, function->fewest_arguments, function->most_arguments));
    }

    std::vector<Node> arguments(const Token& name, int fewest, int most) {
        std::vector<Node> list;
        // An immediate `)` means no arguments, as in `today()`. The number is checked only after
        // the whole list has been read.
        if (!take(")")) {
            do
                list.push_back(expression());
            while (take(","));
            expect(")");
        }
        require_arguments(name.source, list.size(), fewest, most);
        return list;
    }

    // Takes a bare name, not an expression, because the display belongs to the column rather than
    // to a computed value.
    Node display_lookup() {
        if (next().kind != TokenKind::Word)
            missing("列名");
        const Cell cell{.name = slot_of(tokens_[at_++]), .display = true};
        expect(")");
        return {cell};
    }

    Node aggregate(const Token& name, Total total) {
        auto operand = expression();
        if (take(","))
            throw ExpressionError("函数" + cited(name.source) + "对各行汇总，只能有 1 个参数");
        // `for all` and no `for` both give level 0; `for group 2` gives 2.
        const int level = take("for") && !take("all") ? group_level() : 0;
        // Kept before `expect` moves on. Both sources view the same formula, so the text can run
        // from the function's name through this parenthesis, exactly as typed.
        const auto closing = next().source;
        expect(")");
        std::string text(name.source.data(), closing.data() + closing.size());
        return branch(Aggregate{total, level, std::move(text)}, list_of(std::move(operand)));
    }

    // The subject comes first, then pairs of test and result, then the fallback if there is one.
    // `case(x when 1, 2 then a when 3 to 5 then b else d)` gives six operands: x, the test for 1
    // or 2, a, the test for 3 to 5, b, and d.
    Node case_choice() {
        auto operands = list_of(expression());
        expect("when");
        do {
            operands.push_back(junction(",", true, &Parser::case_test));
            expect("then");
            operands.push_back(expression());
        } while (take("when"));
        if (take("else"))
            operands.push_back(expression());
        expect(")");
        return branch(Choice{.has_subject = true}, std::move(operands));
    }

    int group_level() {
        expect("group");
        const int level = is_digits(next().source) ? to_long(next().source) : 0;
        // Levels count from 1, since 0 already stands for all rows. The token is still unread
        // here, so the error can cite it.
        if (level < 1)
            missing("分组的序号");
        ++at_;
        return level;
    }

    Node case_test() {
        // A placeholder stands for the subject in each test, so its expression appears in the tree
        // only once.
        const Node subject{Subject{}};
        if (take("is")) {
            const auto symbol = take_one_of(comparisons);
            if (!symbol)
                missing("比较符号");
            return operation(*symbol, subject, nested(&Parser::sum));
        }
        auto first = nested(&Parser::sum);
        if (!take("to"))
            return operation("=", subject, std::move(first));
        auto last = nested(&Parser::sum);
        // Both ends of a range belong to it: `3 to 5` becomes subject >= 3 and subject <= 5.
        return branch(Junction{.decided_by = false},
                      list_of(operation(">=", subject, std::move(first)),
                              operation("<=", subject, std::move(last))));
    }

    std::vector<Token> tokens_;
    const NameScope& names_;
    std::size_t at_ = 0;
    int nesting_ = 0;
};

} // namespace

Node parse(std::string_view text, const NameScope& names) {
    // Checked before the parser is built, because its constructor already reads every token.
    if (text.size() > longest_text)
        refuse_complexity();
    return Parser(text, names).whole();
}

} // namespace velquist::expr
