#pragma once

#include "engine/core/Ref.h"
#include "foundation/util/Helper.h"
#include "legacy/core/CheatRegistries.h"

namespace Content::Scripts::Helpers {

/// Puts the older generation's developer cheats into the developer console: switches and numbers bound to game
/// properties, and buttons. They last as long as the helper's lifetime, and appear only where the console is enabled.
class CheatsHelper final : public Base::Helper {
public:
    /// The helper of the lifetime over the console, which may be missing.
    CheatsHelper(Engine::Lifetime lifetime, Engine::Ref<Engine::Component> developerConsole)
        : Helper(std::move(lifetime)), developerConsole(std::move(developerConsole))
    {
    }

    /// The console that the cheats go into; the helper keeps no service slot of its own.
    const Engine::Ref<Engine::Component>& DeveloperConsole() const { return developerConsole; }
    void RegisterService() override;
    /// Makes the two registries over the console and stores them in their slots.
    void SetupInternal() override;
    /// Registers the console entries, in their order.
    void OnInitialize() override;

    /// The "Speed Hack" switch: stores the property, which the units' states read on entry, and sets the player's
    /// speed to 20, or back to that of his state.
    static void SetSpeedHack(bool on);

    // The buttons. Each takes its model from its slot when it runs.
    /// Adds 1000 to every currency, each up to its cap and saved at once.
    static void AllCurrencies();
    /// Takes every currency's whole amount away, saving each that held some.
    static void ClearCurrencies();
    /// Flips whether the player can be hurt.
    static void Immortality();
    /// Flips whether the player's combos cost mana.
    static void InfinityMana();
    /// Makes the camp that the player stands in refill at its next check; nothing outside a camp.
    static void ResetCurrentPlayerSpawner();
    /// Gives an unsaved combo of every configured kind.
    static void GiveAllPlayerCombos();
    /// Gives an unsaved combo of each kind of the preset set.
    static void GivePresetCombos();
    /// Pours the largest progress into every running quest, so that each ends.
    static void CompleteAllActiveQuests();
    /// Starts every quest that has not started.
    static void StartAllQuests();
    /// Spends the whole energy amount.
    static void ResetEnergy();
    /// Gives one new item of every kind of the inventory's configuration, in its order.
    static void GiveAllItems();

private:
    Engine::Ref<Engine::Component> developerConsole;
};

} // namespace Content::Scripts::Helpers
