#pragma once

#include "foundation/core/ExpressionParser.h"

#include <optional>

namespace Quillmore::ExpressionParser {

/// Thrown when a formula or a formula list without any text is evaluated.
class EmptyFormulaError : public std::logic_error {
public:
    EmptyFormulaError() : std::logic_error("Has no formula or formula invalid") {}
};

/// A context that compiles each formula once, at its first evaluation there.
template <class V>
class FormulaContext : public ExpressionContext<V> {
public:
    using ExpressionContext<V>::ExpressionContext;

    /// A text that fails to compile throws, and is tried again the next time.
    const Evaluator<V>& GetCompiled(const std::string& expression)
    {
        auto compiled = compiledExpressions.find(expression);
        if (compiled == compiledExpressions.end())
            compiled = compiledExpressions.emplace(expression, Parser<V>::Compile(expression, *this, true)).first;
        return compiled->second;
    }

private:
    std::map<std::string, Evaluator<V>> compiledExpressions;
};

/// A tuning value written as text, whose variables come from the context that it is evaluated in.
template <class V>
class Formula {
public:
    Formula() = default;
    explicit Formula(std::string expression) : expression(std::move(expression)) {}
    static Formula Zero() { return Formula("0"); }

    bool IsValid() const { return !expression.empty(); }
    const std::string& Expression() const { return expression; }

    V Calc(FormulaContext<V>& context) const
    {
        if (!IsValid())
            throw EmptyFormulaError();
        return context.GetCompiled(expression)();
    }

private:
    std::string expression;
};

/// A condition written as text; it holds when its value is not zero.
class FormulaPredicate {
public:
    FormulaPredicate() = default;
    explicit FormulaPredicate(std::string expression) : expression(std::move(expression)) {}

    const std::string& Expression() const { return expression; }
    bool Calc(FormulaContext<BigDouble>& context) const { return context.GetCompiled(expression)() != BigDouble::Zero; }

private:
    std::string expression;
};

/// One formula per level, with the level as the variable n; the last formula serves every level beyond the list.
/// A level's value is computed once.
template <class V>
class FormulaList {
public:
    FormulaList()
    {
        context.RegisterVariable("n", [level = currentN] { return *level; });
    }

    /// Evaluates every listed level at once, so that a bad text fails here.
    explicit FormulaList(std::vector<std::string> texts) : FormulaList()
    {
        expressions = std::move(texts);
        for (int level = 0; level < std::ssize(expressions); ++level)
            (*this)[level];
    }

    bool IsValid() const { return !expressions.empty(); }
    /// A change leaves the levels alone that have been evaluated.
    std::vector<std::string>& Expressions() { return expressions; }

    V operator[](int index)
    {
        if (index < 0)
            throw std::out_of_range("index must be positive");
        if (const auto known = values.find(index); known != values.end())
            return known->second;
        if (!IsValid())
            throw EmptyFormulaError();
        *currentN = static_cast<V>(index);
        const V value = context.GetCompiled(expressions[std::min<std::size_t>(index, expressions.size() - 1)])();
        return values[index] = value;
    }

private:
    std::vector<std::string> expressions;
    /// Shared with the compiled formulas, so that the list can be copied and moved.
    std::shared_ptr<V> currentN = std::make_shared<V>();
    FormulaContext<V> context;
    std::map<int, V> values;
};

using FormulaBigDouble = Formula<BigDouble>;
using FormulaFloat = Formula<float>;
using FormulaInt = Formula<int>;
using FormulaBigDoubleList = FormulaList<BigDouble>;
using FormulaFloatList = FormulaList<float>;
using FormulaIntList = FormulaList<int>;

} // namespace Quillmore::ExpressionParser
