#pragma once

#include "devtools/console/ConsoleVariable.h"

#include <functional>
#include <memory>

namespace Vardello {

/// The developer console's actions and variables, in the order of their registration. ConsoleWindow shows them.
class DevConsole : public Component {
public:
    /// An action or a variable.
    struct Entry {
        std::string name;
        std::function<void()> action;
        std::shared_ptr<ConsoleVariable> variable;
    };

    /// Brings a hidden console into use: activates its object and fills Service<DevConsole>, which until then is empty.
    void Initialise();
    bool IsInitialised() const { return Service<DevConsole>::Get() == this; }

    /// Both replace an entry of the same name.
    void RegisterAction(std::string name, std::function<void()> action);
    void RegisterVariable(std::shared_ptr<ConsoleVariable> variable);
    void Unregister(std::string_view name);

    /// Both throw for an unknown name.
    void Run(std::string_view actionName) const;
    ConsoleVariable& Variable(std::string_view name) const;
    const std::vector<Entry>& Entries() const { return entries; }

    /// Raised when code that writes a variable on the game's behalf tells the console of its new value. The console's
    /// window needs no telling, since it reads every variable each frame.
    Event<ConsoleVariable&> OnVariableUpdated;

private:
    void Register(Entry entry);

    std::vector<Entry> entries;
};

} // namespace Vardello
