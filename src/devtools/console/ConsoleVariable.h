#pragma once

#include "foundation/Prelude.h"

#include <string>
#include <variant>
#include <vector>

namespace Vardello {

/// A named value that a developer edits in the console. It keeps the type of its default, and is never saved.
class ConsoleVariable {
public:
    using Value = std::variant<bool, int, float, std::string>;

    ConsoleVariable(std::string name, Value defaultValue);
    ConsoleVariable(const ConsoleVariable&) = delete;
    ConsoleVariable& operator=(const ConsoleVariable&) = delete;
    virtual ~ConsoleVariable() = default;

    const std::string& Name() const { return name; }
    const Value& Current() const { return value; }
    const Value& DefaultValue() const { return defaultValue; }

    /// Throws when the variable holds another type.
    template <class T>
    const T& Get() const
    {
        return std::get<T>(value);
    }

    /// Throws for a value of another type, and for a text that is not among the available ones.
    void Set(Value newValue);
    /// The texts to choose from; with none, any text will do.
    virtual std::vector<std::string> AvailableValues() const { return {}; }

    /// Raised by a Set that changed the value, whoever called it. The console needs no telling: it reads every frame.
    Event<> OnChanged;

private:
    std::string name;
    Value defaultValue;
    Value value;
};

} // namespace Vardello
