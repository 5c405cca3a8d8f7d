/*
 * Turns a formula's text into a Syntax tree by recursive descent, and can keep finished trees in a
 * global map under their text. Binary works from the loosest operators to the tightest, Unary
 * takes signs and powers, and Primary reads numbers, names, calls and brackets, going back to
 * Binary for whatever stands inside brackets. They share one position that only moves forward, so
 * each must take exactly its own part. The first mismatch throws and ends the parse.
 */
#include "foundation/core/ExpressionSyntax.h"

#include "engine/core/Global.h"
#include "engine/core/Strings.h"

#include <fmt/core.h>

#include <array>
#include <cctype>
#include <map>

namespace Quillmore::ExpressionParser {

namespace {

/// The left-grouping operators, loosest first; within a level a longer one comes before its prefix.
constexpr std::array<std::array<std::string_view, 4>, 6> Levels{
    {{"||"}, {"&&"}, {"==", "!="}, {"<=", ">=", "<", ">"}, {"+", "-"}, {"*", "/", "%"}}};

/// Bounds the depth of the tree, and so of everything that walks it.
constexpr int MaxOperands = 256;

// Moves the subtrees in one by one, in argument order; an initializer list would copy them.
template <class... Operands>
Syntax Operation(std::string_view name, Operands... operands)
{
    Syntax node{Syntax::Kind::Operation, std::string(name), {}};
    (node.operands.push_back(std::move(operands)), ...);
    return node;
}

// Serves for one pass over a text that must outlive it; the tree owns copies of what it needs.
class Reader {
public:
    explicit Reader(std::string_view formula) : formula(formula) {}

    Syntax Whole()
    {
        Syntax tree = Binary(0);
        // Binary stops where no operator follows, so anything left over is an error: "1 2" fails
        // at 3.
        SkipBlanks();
        if (position < formula.size())
            Fail("an operator");
        return tree;
    }

private:
    Syntax Binary(std::size_t level)
    {
        if (level == Levels.size())
            return Unary();
        Syntax left = Binary(level + 1);
        // The right operand comes from the next tighter level, so equals group to the left: 8-3-2
        // becomes (8-3)-2.
        for (auto symbol = AcceptAny(Levels[level]); !symbol.empty(); symbol = AcceptAny(Levels[level]))
            left = Operation(symbol, std::move(left), Binary(level + 1));
        return left;
    }

    Syntax Unary()
    {
        // Counts calls and never goes down, so signs and brackets use it up too: --1 and ((1))
        // cost three each.
        if (++operandCount > MaxOperands)
            Fail("a shorter formula");
        if (Accept("+"))
            return Unary();
        if (const std::string_view symbol = AcceptAny({"-", "!"}); !symbol.empty())
            return Operation(symbol, Unary());
        Syntax base = Primary();
        // The base is a Primary but the exponent a Unary, so -2^2 is -(2^2), 2^-1 needs no
        // brackets, and 2^3^2 is 2^(3^2).
        return Accept("^") ? Operation("^", std::move(base), Unary()) : base;
    }

    Syntax Primary()
    {
        if (Accept("(")) {
            Syntax inner = Binary(0);
            Expect(")");
            return inner;
        }
        // Peek skips no blanks; Unary's last Accept has done that, even though it failed.
        if (std::isdigit(Peek()) || Peek() == '.')
            return {Syntax::Kind::Number, Number(), {}};
        const std::string name = Name();
        if (!Accept("("))
            return {Syntax::Kind::Variable, name, {}};
        Syntax call = Operation(Engine::ToLower(name));
        do
            call.operands.push_back(Binary(0));
        while (Accept(","));
        Expect(")");
        return call;
    }

    std::string Number()
    {
        const std::size_t start = position;
        while (std::isdigit(Peek()) || Peek() == '.')
            ++position;
        // Takes the exponent's sign along, so that 1e-3 is not read as a subtraction. The capital
        // E made below is the mark that BigDouble::Parse looks for.
        if (std::tolower(Peek()) == 'e') {
            ++position;
            if (Peek() == '+' || Peek() == '-')
                ++position;
            while (std::isdigit(Peek()))
                ++position;
        }
        return Engine::ToUpper(formula.substr(start, position - start));
    }

    std::string Name()
    {
        const std::size_t start = position;
        while (std::isalnum(Peek()) || Peek() == '_' || Peek() == '.')
            ++position;
        if (position == start)
            Fail("a value");
        return std::string(formula.substr(start, position - start));
    }

    // The zero past the end is no digit, letter or blank, so the scanning loops stop there.
    // Unsigned, because the cctype functions accept no negative char.
    unsigned char Peek() const { return position < formula.size() ? formula[position] : '\0'; }

    void SkipBlanks()
    {
        while (std::isspace(Peek()))
            ++position;
    }

    bool Accept(std::string_view symbol)
    {
        SkipBlanks();
        if (!formula.substr(position).starts_with(symbol))
            return false;
        position += symbol.size();
        return true;
    }

    /// The symbol that was taken, or an empty one.
    std::string_view AcceptAny(const std::array<std::string_view, 4>& symbols)
    {
        for (const std::string_view symbol : symbols)
            if (!symbol.empty() && Accept(symbol))
                return symbol;
        return {};
    }

    void Expect(std::string_view symbol)
    {
        if (!Accept(symbol))
            Fail(symbol);
    }

    [[noreturn]] void Fail(std::string_view expected) const
    {
        throw ExpressionError(fmt::format("Expected {} at {} in '{}'", expected, position + 1, formula));
    }

    std::string_view formula;
    std::size_t position = 0;
    int operandCount = 0;
};

} // namespace

std::shared_ptr<const Syntax> Syntax::Parse(const std::string& formula, bool reuse)
{
    // The lookup ignores reuse, which decides only whether a new tree is kept. A malformed text
    // throws before it could be stored.
    auto& parsed = Engine::Global<std::map<std::string, std::shared_ptr<const Syntax>>>();
    if (const auto known = parsed.find(formula); known != parsed.end())
        return known->second;
    auto tree = std::make_shared<const Syntax>(Reader(formula).Whole());
    if (reuse)
        parsed.emplace(formula, tree);
    return tree;
}

} // namespace Quillmore::ExpressionParser
