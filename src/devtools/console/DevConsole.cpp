/*
 * Keeps actions and variables in one list under shared names, and finds them by a linear search.
 * An entry is registered with either an action or a variable, and Run and Variable tell the kinds
 * apart by which of the two is filled.
 */
#include "devtools/console/DevConsole.h"

namespace Vardello {

void DevConsole::Initialise()
{
    // The service is filled before the object wakes, so whatever its activation runs can already
    // find the console.
    Service<DevConsole>::Set(this);
    Object().SetActive(true);
}

void DevConsole::RegisterAction(std::string name, std::function<void()> action)
{
    Register({std::move(name), std::move(action), nullptr});
}

void DevConsole::RegisterVariable(std::shared_ptr<ConsoleVariable> variable)
{
    Register({variable->Name(), nullptr, variable});
}

void DevConsole::Register(Entry entry)
{
    // A replaced entry keeps its place in the list. As names are shared, an action can also
    // displace a variable.
    if (const auto known = std::ranges::find(entries, entry.name, &Entry::name); known != entries.end())
        *known = std::move(entry);
    else
        entries.push_back(std::move(entry));
}

void DevConsole::Unregister(std::string_view name)
{
    std::erase_if(entries, [name](const Entry& entry) { return entry.name == name; });
}

void DevConsole::Run(std::string_view actionName) const
{
    const auto entry = std::ranges::find(entries, actionName, &Entry::name);
    // A variable's entry has an empty action, so running it by name throws as well.
    if (entry == entries.end() || !entry->action)
        throw std::invalid_argument(fmt::format("The console has no action '{}'", actionName));
    // A copy, since the action may change the entries.
    const std::function<void()> action = entry->action;
    action();
}

ConsoleVariable& DevConsole::Variable(std::string_view name) const
{
    const auto entry = std::ranges::find(entries, name, &Entry::name);
    if (entry == entries.end() || !entry->variable)
        throw std::invalid_argument(fmt::format("The console has no variable '{}'", name));
    // The console holds only a share of the variable: once its entry is replaced or removed, the
    // reference lives only as long as another owner does.
    return *entry->variable;
}

} // namespace Vardello
