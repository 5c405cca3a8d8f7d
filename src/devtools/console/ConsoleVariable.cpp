/*
 * Holds a value whose type is fixed at construction, and checks a new value fully before storing
 * it, so a Set that throws leaves the old one in place.
 */
#include "devtools/console/ConsoleVariable.h"

namespace Vardello {

// The parameter is copied into the default first and moved into the value last. Members are
// initialised in the order of their declaration, so swapping those two would leave the default
// moved from.
ConsoleVariable::ConsoleVariable(std::string name, Value defaultValue)
    : name(std::move(name)), defaultValue(defaultValue), value(std::move(defaultValue))
{
}

void ConsoleVariable::Set(Value newValue)
{
    if (newValue.index() != value.index())
        throw std::invalid_argument(fmt::format("The console variable '{}' has another type", name));
    const std::vector<std::string> choices = AvailableValues();
    if (!choices.empty() && std::ranges::find(choices, std::get<std::string>(newValue)) == choices.end())
        throw std::invalid_argument(fmt::format("'{}' is no value of '{}'", std::get<std::string>(newValue), name));

    // The exchange stores the new value before the event, so subscribers read the new one; setting
    // 5 over 5 raises nothing.
    if (std::exchange(value, newValue) != newValue)
        OnChanged.Raise();
}

} // namespace Vardello
