#pragma once

#include "foundation/core/ExpressionSyntax.h"
#include "foundation/services/BigDouble.h"

#include <functional>
#include <map>

namespace Quillmore::ExpressionParser {

using Numerics::BigDouble;

/// A compiled formula, or the source of a variable's value.
template <class V>
using Evaluator = std::function<V()>;

/// The variables that a formula may name. They are bound when it is compiled, and read whenever it is evaluated.
template <class V>
class ExpressionContext {
public:
    /// Gives an empty evaluator for a name that it does not know.
    using Resolver = std::function<Evaluator<V>(const std::string& name)>;

    explicit ExpressionContext(std::shared_ptr<const ExpressionContext> parent = nullptr, Resolver resolver = {})
        : parent(std::move(parent)), resolver(std::move(resolver))
    {
    }

    void RegisterVariable(const std::string& name, Evaluator<V> value) { variables[name] = std::move(value); }

    /// Its own variable, else its parent's, else the resolver's answer; empty when nobody knows the name.
    Evaluator<V> FindVariable(const std::string& name) const
    {
        if (const auto own = variables.find(name); own != variables.end())
            return own->second;
        const Evaluator<V> inherited = parent ? parent->FindVariable(name) : nullptr;
        return inherited || !resolver ? inherited : resolver(name);
    }

private:
    std::shared_ptr<const ExpressionContext> parent;
    Resolver resolver;
    std::map<std::string, Evaluator<V>> variables;
};

/// Compiles formulas over one number type (float, int or BigDouble), and is that type's arithmetic. Beside the
/// operators of Syntax there are round, floor, ceiling, log10, log(value, base), min, max and if(test, then, else).
/// Integers wrap, and divide by zero to 0; their powers and logarithms are truncated and saturate.
template <class V>
class Parser {
public:
    Parser() = delete;

    /// Throws ExpressionError.
    static Evaluator<V> Compile(const std::string& formula, const ExpressionContext<V>& context, bool reuse);

    static V False() { return V(0); }
    static V True() { return V(1); }
    static bool IsTrue(V value) { return value != False(); }
    /// Throws ExpressionError. An int may have blanks, a currency sign and commas, a sign at either end or brackets for
    /// one, and a fraction and an exponent that leave it whole.
    static V Parse(std::string_view text);

    static V Negate(V value) { return Sub(False(), value); }
    static V Add(V a, V b);
    static V Sub(V a, V b);
    static V Mul(V a, V b);
    static V Div(V a, V b);
    /// With the sign of b for a BigDouble, and otherwise of a.
    static V Mod(V a, V b);
    static V Pow(V a, V b);
    static V Round(V value);
    static V Floor(V value);
    static V Ceiling(V value);
    static V Log10(V value);
    static V Log(V value, V newBase);

    static V Equal(V a, V b) { return Truth(a == b); }
    static V NotEqual(V a, V b) { return Truth(a != b); }
    static V LessThan(V a, V b) { return Truth(a < b); }
    static V LessThanOrEqual(V a, V b) { return Truth(a <= b); }
    static V GreaterThan(V a, V b) { return Truth(a > b); }
    static V GreaterThanOrEqual(V a, V b) { return Truth(a >= b); }

private:
    static V Truth(bool holds) { return holds ? True() : False(); }
    static Evaluator<V> Build(const Syntax& node, const ExpressionContext<V>& context);
    static Evaluator<V> BuildUnary(const std::string& name, Evaluator<V> operand);
    static Evaluator<V> BuildBinary(const std::string& name, Evaluator<V> left, Evaluator<V> right);
};

using ExpressionParserFloat = Parser<float>;
using ExpressionParserInt = Parser<int>;
using ExpressionParserBigDouble = Parser<BigDouble>;

} // namespace Quillmore::ExpressionParser
