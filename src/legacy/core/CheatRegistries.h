#pragma once

#include "engine/reactive/Lifetime.h"
#include "engine/scene/Component.h"
#include "legacy/core/GamePropertyNames.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace Content::Scripts::Cheats {

/// Puts buttons into the developer console for as long as a lifetime lasts.
class ICheatButtonsRegistry {
public:
    /// A registry is held through this interface.
    virtual ~ICheatButtonsRegistry() = default;
    /// A button of the label that runs the action.
    virtual void RegisterAction(const Engine::Lifetime& lifetime, std::string label, std::function<void()> action) = 0;
};

/// Puts variables bound to game properties into the developer console for as long as a lifetime lasts: the console
/// shows the property's value, and writing the variable stores the property.
class ICheatGamePropertiesRegistry {
public:
    /// A registry is held through this interface.
    virtual ~ICheatGamePropertiesRegistry() = default;
    /// A variable of the property, by its kind.
    virtual void Register(const Engine::Lifetime& lifetime, const DataModels::BoolGamePropertyName& property) = 0;
    virtual void Register(const Engine::Lifetime& lifetime, const DataModels::IntGamePropertyName& property) = 0;
    virtual void Register(const Engine::Lifetime& lifetime, const DataModels::FloatGamePropertyName& property) = 0;
    /// Variables with their own getter, which is required, and setter, which may be empty.
    virtual void Register(const Engine::Lifetime& lifetime, std::string name, std::function<bool()> getter,
                          std::function<void(bool)> setter) = 0;
    virtual void Register(const Engine::Lifetime& lifetime, std::string name, std::function<std::int32_t()> getter,
                          std::function<void(std::int32_t)> setter) = 0;
    virtual void Register(const Engine::Lifetime& lifetime, std::string name, std::function<float()> getter,
                          std::function<void(float)> setter) = 0;
};

/// The two registries that the developer console gives the older game; either may be null.
struct CheatRegistries {
    std::shared_ptr<ICheatButtonsRegistry> buttons;
    std::shared_ptr<ICheatGamePropertiesRegistry> properties;
};

/// Makes the registries over a developer console. Whoever places the console sets it; without one, or without a
/// console, every registration is ignored, so the cheats simply do not appear.
using CheatRegistriesFactory = std::function<CheatRegistries(const Engine::Lifetime&, Engine::Component& console)>;
void SetCheatRegistriesFactory(CheatRegistriesFactory factory);
/// The registries over the console, or ones that ignore everything when there is no console.
CheatRegistries MakeCheatRegistries(const Engine::Lifetime& lifetime, Engine::Component* console);

} // namespace Content::Scripts::Cheats

namespace Content::Scripts {
/// The registries that put the older generation's cheats into the developer console.
namespace ConsoleCheats = Cheats;
} // namespace Content::Scripts
