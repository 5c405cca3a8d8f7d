#include "content/legacy/ConsoleCheatRegistries.h"

#include "devtools/console/DevConsole.h"
#include "engine/reactive/Reaction.h"
#include "foundation/services/LegacyService.h"
#include "legacy/core/GamePropertiesModel.h"

namespace Content::Scripts::Cheats {

namespace {

using DataModels::GamePropertiesModel;
using Vardello::ConsoleVariable;
using Vardello::DevConsole;

/// Removes the entry when the lifetime ends, if the console is still there.
void UnregisterWith(const Engine::Lifetime& lifetime, DevConsole& console, std::string name)
{
    lifetime.Register([console = Engine::Ref<DevConsole>(console), name = std::move(name)] {
        if (DevConsole* alive = console.Get())
            alive->Unregister(name);
    });
}

class ConsoleCheatButtonsRegistry final : public ICheatButtonsRegistry {
public:
    explicit ConsoleCheatButtonsRegistry(DevConsole& console) : console(console) {}

    void RegisterAction(const Engine::Lifetime& lifetime, std::string label, std::function<void()> action) override
    {
        DevConsole* target = console.Get();
        if (!target || lifetime.IsDisposed())
            return;
        target->RegisterAction(label, std::move(action));
        UnregisterWith(lifetime, *target, std::move(label));
    }

private:
    Engine::Ref<DevConsole> console;
};

/// A console variable that shows a value read from elsewhere and hands every change to a setter.
class BoundVariable final : public ConsoleVariable {
public:
    BoundVariable(std::string name, Value initial, std::function<void(const Value&)> setter)
        : ConsoleVariable(std::move(name), std::move(initial))
    {
        OnChanged.Subscribe(owner, [this, setter = std::move(setter)] { setter(Current()); });
    }

private:
    Engine::Scope owner;
};

class ConsoleCheatGamePropertiesRegistry final : public ICheatGamePropertiesRegistry {
public:
    explicit ConsoleCheatGamePropertiesRegistry(DevConsole& console) : console(console) {}

    void Register(const Engine::Lifetime& lifetime, const DataModels::BoolGamePropertyName& property) override
    {
        Bind<bool>(
            lifetime, property.Name, [property] { return Properties().Get(property); },
            [property](bool on) { Properties().Data().SetBool(property, on); });
    }
    void Register(const Engine::Lifetime& lifetime, const DataModels::FloatGamePropertyName& property) override
    {
        Bind<float>(
            lifetime, property.Name, [property] { return Properties().Get(property); },
            [property](float value) { Properties().Data().SetFloat(property, value); });
    }
    void Register(const Engine::Lifetime& lifetime, std::string name, std::function<bool()> getter,
                  std::function<void(bool)> setter) override
    {
        Bind<bool>(lifetime, std::move(name), std::move(getter), std::move(setter));
    }

private:
    static GamePropertiesModel& Properties() { return Utils::Service<GamePropertiesModel>::Require(); }

    /// The variable follows the getter while the lifetime lasts; a developer's edit goes to the setter.
    template <class T>
    void Bind(const Engine::Lifetime& lifetime, std::string name, std::function<T()> getter,
              std::function<void(T)> setter)
    {
        DevConsole* target = console.Get();
        if (!target || lifetime.IsDisposed())
            return;
        auto variable = std::make_shared<BoundVariable>(
            name, getter(), [setter](const ConsoleVariable::Value& value) { setter(std::get<T>(value)); });
        target->RegisterVariable(variable);
        Engine::React(lifetime, [variable, getter] { variable->Set(getter()); });
        UnregisterWith(lifetime, *target, std::move(name));
    }

    Engine::Ref<DevConsole> console;
};

} // namespace

void UseDeveloperConsole()
{
    SetCheatRegistriesFactory([](const Engine::Lifetime&, Engine::Component& component) -> CheatRegistries {
        auto* console = dynamic_cast<DevConsole*>(&component);
        if (!console || !console->IsInitialised())
            return MakeCheatRegistries({}, nullptr);
        return {std::make_shared<ConsoleCheatButtonsRegistry>(*console),
                std::make_shared<ConsoleCheatGamePropertiesRegistry>(*console)};
    });
}

} // namespace Content::Scripts::Cheats
