/*
 * Turns a formula into a callable that computes its value, for float, int and BigDouble alike.
 * Compile gets a syntax tree and Build walks it from the leaves up, wrapping each node in a
 * closure over the evaluators of its operands. Names, literals and operand counts are settled
 * during the build, so these mistakes throw ExpressionError there and not at evaluation. The
 * arithmetic methods hide how the three number types differ in overflow, division and rounding.
 */
#include "foundation/core/ExpressionParser.h"

#include "engine/core/Math.h"
#include "engine/core/Strings.h"

#include <fmt/core.h>

#include <cmath>

namespace Quillmore::ExpressionParser {

namespace {

template <class V>
constexpr bool IsBig = std::is_same_v<V, BigDouble>;
template <class V>
constexpr bool IsInt = std::is_same_v<V, int>;

/// An int works in 64 bits, where nothing overflows, and wraps on the way back.
template <class V>
auto Widened(V value)
{
    if constexpr (IsInt<V>)
        return std::int64_t{value};
    else
        return value;
}

template <class V>
V FromDouble(double value)
{
    if constexpr (IsInt<V>)
        return Engine::TruncateToInt(value);
    else
        return static_cast<V>(value);
}

// Reads an int with optional currency sign, commas, and a sign in front, behind or as brackets:
// "(1,234)" loses its comma, then its brackets, and gives -1234.
std::optional<int> ParseWholeNumber(std::string_view input)
{
    const std::string bare = Engine::ReplaceAll(Engine::ReplaceAll(input, "¤", ""), ",", "");
    std::string_view text = Engine::Trim(bare);
    const bool bracketed = text.size() > 1 && text.starts_with('(') && text.ends_with(')');
    const bool negative = bracketed || text.starts_with('-') || text.ends_with('-');
    if (bracketed)
        text = text.substr(1, text.size() - 2);
    else if (text.starts_with('-') || text.starts_with('+'))
        text.remove_prefix(1);
    else if (text.ends_with('-') || text.ends_with('+'))
        text.remove_suffix(1);

    // The sign is already stripped, so -1 can stand for unreadable text. A second sign, as in
    // "--5", leaves a negative magnitude and is refused as well.
    const double magnitude = Engine::ParseDouble(Engine::Trim(text)).value_or(-1);
    const double value = negative ? -magnitude : magnitude;
    // The comparison refuses fractions: "2.5" truncates to 2, which differs from 2.5.
    const int whole = Engine::TruncateToInt(value);
    return magnitude >= 0 && whole == value ? std::optional(whole) : std::nullopt;
}

template <class V>
std::optional<V> TryParse(std::string_view text)
{
    // BigDouble reports bad text by throwing, so the exception is turned into the empty result
    // that the other two types give.
    if constexpr (IsBig<V>) {
        try {
            return BigDouble::Parse(text);
        } catch (const std::invalid_argument&) {
            return std::nullopt;
        }
    } else if constexpr (IsInt<V>) {
        return ParseWholeNumber(text);
    } else {
        return Engine::ParseDouble(text);
    }
}

} // namespace

template <class V>
Evaluator<V> Parser<V>::Compile(const std::string& formula, const ExpressionContext<V>& context, bool reuse)
{
    return Build(*Syntax::Parse(formula, reuse), context);
}

template <class V>
V Parser<V>::Parse(std::string_view text)
{
    if (const std::optional<V> value = TryParse<V>(text))
        return *value;
    throw ExpressionError(fmt::format("'{}' is not a number of the formula's type", text));
}

template <class V>
V Parser<V>::Add(V a, V b)
{
    // For int, 2147483647 + 1 is 2147483648 in 64 bits and comes back as -2147483648.
    return static_cast<V>(Widened(a) + b);
}

template <class V>
V Parser<V>::Sub(V a, V b)
{
    return static_cast<V>(Widened(a) - b);
}

template <class V>
V Parser<V>::Mul(V a, V b)
{
    return static_cast<V>(Widened(a) * b);
}

template <class V>
V Parser<V>::Div(V a, V b)
{
    // Integer division by zero would be undefined, so it yields False(); the other types divide as
    // they are. Integer quotients drop the fraction towards zero, so -7 / 2 is -3.
    return IsInt<V> && !IsTrue(b) ? False() : static_cast<V>(Widened(a) / b);
}

template <class V>
V Parser<V>::Mod(V a, V b)
{
    // The sign of the result depends on the type. For -7 % 2, fmod gives -1, and int gives -7 - 2
    // * -3 = -1, but BigDouble floors -3.5 to -4 and gives 1. An int modulo 0 gives a back, as the
    // product is 0.
    if constexpr (std::is_floating_point_v<V>)
        return std::fmod(a, b);
    else
        return Sub(a, Mul(b, Floor(Div(a, b))));
}

template <class V>
V Parser<V>::Pow(V a, V b)
{
    // The exponent of a BigDouble power is narrowed to a double. For int the result is truncated,
    // so 2 ^ -1 is 0.
    if constexpr (IsBig<V>)
        return BigDouble::Pow(a, b.ToDoubleUnsafe());
    else
        return FromDouble<V>(std::pow(static_cast<double>(a), static_cast<double>(b)));
}

template <class V>
V Parser<V>::Round(V value)
{
    // Halves go to the even neighbour outside BigDouble: 2.5 becomes 2 and 3.5 becomes 4.
    if constexpr (IsBig<V>)
        return BigDouble::Round(value);
    else
        return FromDouble<V>(Engine::RoundHalfEven(value));
}

template <class V>
V Parser<V>::Floor(V value)
{
    if constexpr (IsBig<V>)
        return BigDouble::Floor(value);
    else
        return FromDouble<V>(std::floor(value));
}

template <class V>
V Parser<V>::Ceiling(V value)
{
    if constexpr (IsBig<V>)
        return BigDouble::Ceiling(value);
    else
        return FromDouble<V>(std::ceil(value));
}

template <class V>
V Parser<V>::Log10(V value)
{
    if constexpr (IsBig<V>)
        return BigDouble::Log10(value);
    else
        return FromDouble<V>(std::log10(static_cast<double>(value)));
}

template <class V>
V Parser<V>::Log(V value, V newBase)
{
    if constexpr (IsBig<V>)
        return BigDouble::Log(value, newBase);
    else // In extended precision, or log(125, 5) would fall just short of 3 and be truncated to 2.
        return FromDouble<V>(static_cast<double>(std::log(1.0L * value) / std::log(1.0L * newBase)));
}

template <class V>
Evaluator<V> Parser<V>::Build(const Syntax& node, const ExpressionContext<V>& context)
{
    // The text is parsed once, here, and the closure only returns the stored value.
    if (node.kind == Syntax::Kind::Number)
        return [value = Parse(node.text)] { return value; };
    if (node.kind == Syntax::Kind::Variable) {
        // The name is looked up once, but the evaluator found is called at each evaluation, so a
        // variable may change its value between calls.
        if (Evaluator<V> variable = context.FindVariable(node.text))
            return variable;
        throw ExpressionError(fmt::format("Variable '{}' is not defined", node.text));
    }

    std::vector<Evaluator<V>> operands;
    for (const Syntax& operand : node.operands)
        operands.push_back(Build(operand, context));
    // Stays empty when no operation fits the name and operand count, which the check below
    // reports. "if" evaluates its condition and then only the chosen branch, so if(x > 0, 10 / x,
    // 0) does not divide when x is 0.
    Evaluator<V> result;
    if (operands.size() == 1)
        result = BuildUnary(node.text, std::move(operands[0]));
    else if (operands.size() == 2)
        result = BuildBinary(node.text, std::move(operands[0]), std::move(operands[1]));
    else if (operands.size() == 3 && node.text == "if")
        result = [branches = std::move(operands)] { return branches[IsTrue(branches[0]()) ? 1 : 2](); };
    if (!result)
        throw ExpressionError(
            fmt::format("Function '{}' with {} arguments is not defined", node.text, node.operands.size()));
    return result;
}

template <class V>
Evaluator<V> Parser<V>::BuildUnary(const std::string& name, Evaluator<V> operand)
{
    // "-" is also in the binary table; the operand count decides which one is meant.
    static const std::map<std::string, V (*)(V)> operations{
        {"-", Negate},        {"!", [](V value) { return Truth(!IsTrue(value)); }},
        {"round", Round},     {"floor", Floor},
        {"ceiling", Ceiling}, {"log10", Log10}};
    const auto operation = operations.find(name);
    if (operation == operations.end())
        return nullptr;
    return [apply = operation->second, operand = std::move(operand)] { return apply(operand()); };
}

template <class V>
Evaluator<V> Parser<V>::BuildBinary(const std::string& name, Evaluator<V> left, Evaluator<V> right)
{
    if (name == "&&" || name == "||") {
        // The left side settles the result when it equals decisive, which is true for "||" and
        // false for "&&". A false left side of "&&" therefore gives false without evaluating the
        // right.
        return [decisive = name == "||", left = std::move(left), right = std::move(right)] {
            return Truth(IsTrue(left()) == decisive ? decisive : IsTrue(right()));
        };
    }
    // The table is built once for each number type and shared by its formulas. For min and max,
    // the first operand wins a tie.
    static const std::map<std::string, V (*)(V, V)> operations{{"+", Add},
                                                               {"-", Sub},
                                                               {"*", Mul},
                                                               {"/", Div},
                                                               {"%", Mod},
                                                               {"^", Pow},
                                                               {"log", Log},
                                                               {"==", Equal},
                                                               {"!=", NotEqual},
                                                               {"<", LessThan},
                                                               {"<=", LessThanOrEqual},
                                                               {">", GreaterThan},
                                                               {">=", GreaterThanOrEqual},
                                                               {"min", [](V a, V b) { return b < a ? b : a; }},
                                                               {"max", [](V a, V b) { return b > a ? b : a; }}};
    const auto operation = operations.find(name);
    if (operation == operations.end())
        return nullptr;
    return [apply = operation->second, left = std::move(left), right = std::move(right)] {
        // Evaluated in a statement of its own, since C++ leaves the order of function arguments
        // open, and evaluators may have effects that depend on it.
        const V first = left();
        return apply(first, right());
    };
}

// The member bodies are defined in this source file, so a further number type needs its own
// instantiation here to link.
template class Parser<float>;
template class Parser<int>;
template class Parser<BigDouble>;

} // namespace Quillmore::ExpressionParser
