#include "content/legacy/ConsoleCheatRegistries.h"

#include "devtools/console/DevConsole.h"
#include "engine/reactive/Reaction.h"
#include "foundation/services/LegacyService.h"
#include "legacy/core/GamePropertiesModel.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <type_traits>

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

/// Tells the enabled console that the variable has a new value; without a console, nobody.
void RefreshVariableInConsole(ConsoleVariable& variable)
{
    if (DevConsole* enabled = Vardello::Service<DevConsole>::Get())
        enabled->OnVariableUpdated.Raise(variable);
}

/// Whether a variable's new value is worth telling the console of: floats that differ only by rounding are equal.
template <class T>
bool Differs(T before, T after)
{
    if constexpr (std::is_floating_point_v<T>) {
        const T scale = std::max(std::abs(before), std::abs(after));
        return std::abs(before - after) >= std::max(T(0.000001) * scale, 8 * std::numeric_limits<T>::denorm_min());
    } else {
        return before != after;
    }
}

/// A console variable that follows the game's value through a getter and hands a developer's edit to a setter. It is
/// made with the type's zero; the game's value is copied in at once.
template <class T>
class BoundVariable final : public ConsoleVariable {
public:
    BoundVariable(std::string name, std::function<T()> getter, std::function<void(T)> setter)
        : ConsoleVariable(std::move(name), T{}), getter(std::move(getter)), setter(std::move(setter))
    {
        OnChanged.Subscribe(owner, [this] { TakeEdit(); });
    }

    /// Shows the game's value without taking it for an edit.
    void Follow() { SetWithoutNotify(getter()); }

private:
    /// An edit in the console goes to the game, and the console then shows what the game made of it.
    void TakeEdit()
    {
        if (ignoreChanged)
            return;
        if (setter)
            setter(Get<T>());
        SetWithoutNotify(getter());
    }

    void SetWithoutNotify(T value)
    {
        const T remembered = Get<T>();
        ignoreChanged = true;
        Set(value);
        ignoreChanged = false;
        if (Differs(remembered, value))
            RefreshVariableInConsole(*this);
    }

    std::function<T()> getter;
    std::function<void(T)> setter;
    /// Set while the variable writes itself, so that its own writes are not taken for edits.
    bool ignoreChanged = false;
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
    void Register(const Engine::Lifetime& lifetime, const DataModels::IntGamePropertyName& property) override
    {
        Bind<std::int32_t>(
            lifetime, property.Name, [property] { return Properties().Get(property); },
            [property](std::int32_t value) { Properties().Data().SetInt(property, value); });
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
    void Register(const Engine::Lifetime& lifetime, std::string name, std::function<std::int32_t()> getter,
                  std::function<void(std::int32_t)> setter) override
    {
        Bind<std::int32_t>(lifetime, std::move(name), std::move(getter), std::move(setter));
    }
    void Register(const Engine::Lifetime& lifetime, std::string name, std::function<float()> getter,
                  std::function<void(float)> setter) override
    {
        Bind<float>(lifetime, std::move(name), std::move(getter), std::move(setter));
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
        auto variable = std::make_shared<BoundVariable<T>>(name, std::move(getter), std::move(setter));
        Engine::React(lifetime, [variable] { variable->Follow(); });
        target->RegisterVariable(variable);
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
