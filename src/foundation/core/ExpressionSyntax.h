#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace Quillmore::ExpressionParser {

/// A formula that is malformed, or names a variable or function that does not exist.
class ExpressionError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A formula as a tree. Its text has numbers, variables, brackets, calls and, from the loosest binding to the tightest,
/// the operators  ||  &&  == !=  < <= > >=  + -  * / %  unary - + !  and  ^  which groups to the right.
struct Syntax {
    enum class Kind { Number, Variable, Operation };

    Kind kind = Kind::Number;
    /// A number's digits, a variable's name, an operator, or a function's name in lower case.
    std::string text;
    std::vector<Syntax> operands;

    /// Throws ExpressionError. With reuse, a text is parsed only once in a run.
    static std::shared_ptr<const Syntax> Parse(const std::string& formula, bool reuse);
};

} // namespace Quillmore::ExpressionParser
