/*
 * Fills the developer console with the game's cheats. OnCreate finds the console and hides it
 * while it is not initialised; RegisterCheats later initialises it and adds plain actions, actions
 * that read console variables, and slot machine switches. Most actions go through Run, which looks
 * up the needed service at the moment of the click and logs a message if it is absent. Cheats can
 * therefore be registered before their services exist.
 */
#include "devtools/cheats/CheatInitializer.h"

#include "combat/combos/ComboNames.h"
#include "combat/units/PlayerController.h"
#include "devtools/cheats/CStringListVar.h"
#include "devtools/cheats/ConsoleCheats.h"
#include "devtools/cheats/ProgressCheats.h"
#include "devtools/cheats/QuestCheats.h"
#include "economy/loot/PendingRewards.h"
#include "economy/slot_trainer/SlotTrainerCVars.h"
#include "engine/core/TypeName.h"
#include "foundation/services/EnumNames.h"
#include "online/ads/RewardedAdSystem.h"
#include "ui/hud/overlays/LootRewardWindow.h"
#include "ui/screens/minimap/MinimapWindow.h"
#include "ui/screens/settings/RateUsWindow.h"
#include "ui/screens/shop/ShopWindow.h"
#include "world/root/GameManager.h"

namespace Vardello::Cheats {

using namespace ConsoleCheats;
using namespace QuestCheats;
using SlotTrainer::SlotComboType;

namespace {

template <class T>
T* Locate()
{
    // Quest storage is reached through the game manager, whereas the other types come from the
    // service registry.
    if constexpr (std::is_same_v<T, Quests::QuestStorage>)
        return GameManager::FindQuests();
    else
        return Service<T>::Get();
}

/// Calls the cheat with the service that it takes first; without that service it only says so.
template <class T, class... Parameters, class... Args>
void Run(void (*cheat)(T&, Parameters...), const Args&... args)
{
    if (T* service = Locate<T>())
        cheat(*service, args...);
    else
        Log::Info("[Cheat] {} not found", ShortTypeName(typeid(T)));
}

// T is deduced from the cheat's first parameter, so registering a cheat with this signature needs
// no mention of its service. Only the function pointer is captured, never the service, so a
// service replaced between clicks does no harm.
template <class T>
std::function<void()> Action(void (*cheat)(T&))
{
    return [cheat] { Run(cheat); };
}

// Builds the names from the enum values, so that the action below can turn the chosen text back
// into its value through the same EnumNames table.
std::vector<std::string> TrainedStatNames()
{
    std::vector<std::string> names;
    for (const Stats::MainStatType type : TrainedStats)
        names.push_back(EnumNames<Stats::MainStatType>::GetName(type));
    return names;
}

void RegisterPlainCheats(DevConsole& console)
{
    console.RegisterAction("Add 100 Energy", Action(AddEnergy100));
    console.RegisterAction("Add 300 Energy + 10K Gold", Action(AddEnergyAndGold));
    console.RegisterAction("Add All Currency (99999)", Action(AddAllCurrency));
    console.RegisterAction("Add All Jokers (max)", Action(AddAllJokers));
    console.RegisterAction("Clear All Currency", Action(ClearAllCurrency));
    console.RegisterAction("Unlock All Combos", Action(UnlockAllCombos));
    console.RegisterAction("Max All Combos (Level + Tier)", Action(MaxAllCombos));
    console.RegisterAction("Complete Quest Step", Action(CompleteCurrentQuestStep));
    console.RegisterAction("Start All Quests", Action(StartAllQuests));
    console.RegisterAction("Open test_zone_01 + complete to act1_ghost_fighter",
                           Action(OpenTestZoneAndCompleteQuestsToGhostFighter));
    console.RegisterAction("Drop Test Loot", Action(DropTestLoot));
    console.RegisterAction("Enqueue 1 Pending Reward", Action(EnqueueOnePendingReward));
    console.RegisterAction("Enqueue Mixed Pending Rewards", Action(EnqueueMixedPendingRewards));
    console.RegisterAction("Open Rate Us Window", Action(OpenRateUsWindow));
    console.RegisterAction("Reveal All Fog", Action(RevealAllFog));
    console.RegisterAction("Show Rewarded Ad NOW", Action(ShowRewardedAdNow));
    console.RegisterAction("Open Shop", Action(OpenShop));
    console.RegisterAction("Add 1000 GEMS", Action(Add1000Gems));
    console.RegisterAction("Reset Shop Free Cooldown", Action(ResetShopFreeCooldown));
    console.RegisterAction("Reset Shop Refresh", Action(ResetShopRefresh));
}

void RegisterCheatsWithVariables(DevConsole& console)
{
    // The authoring commands look this variable up by the same constant, so it must be registered
    // before their randomiser action runs.
    const auto comboKeyVar =
        std::make_shared<CStringListVar>(CheatInitializer::ComboKeyVariable, ComboNames::GetNames());
    console.RegisterVariable(comboKeyVar);
    // The action shares ownership of the variable and reads it when clicked, so it uses the value
    // chosen by then, not the one at registration.
    console.RegisterAction("Mastery LvlUp", [comboKeyVar] { Run(MasteryLevelUp, comboKeyVar->Get<std::string>()); });

    const auto mainStatKeyVar = std::make_shared<CStringListVar>("Main Stat", TrainedStatNames());
    // One value serves both actions below: setting the selected stat and setting all of them. It
    // is a float because both read it as one.
    const auto mainStatValueVar = std::make_shared<ConsoleVariable>("Main Stat Value", 100.f);
    console.RegisterVariable(mainStatKeyVar);
    console.RegisterVariable(mainStatValueVar);
    console.RegisterAction("Set Selected Main Stat Value", [mainStatKeyVar, mainStatValueVar] {
        Run(SetSelectedMainStatValueCheat, EnumNames<Stats::MainStatType>::GetValue(mainStatKeyVar->Get<std::string>()),
            mainStatValueVar->Get<float>());
    });
    console.RegisterAction("Set All Main Stats Value",
                           [mainStatValueVar] { Run(SetAllMainStatsValueCheat, mainStatValueVar->Get<float>()); });
}

void RegisterSlotCheats(DevConsole& console)
{
    using namespace SlotTrainer::SlotTrainerCVars;
    // The force actions take no service, so they are registered directly rather than through
    // Action.
    console.RegisterAction("Slot: Force JACKPOT", ForceSlotJackpot);
    console.RegisterAction("Slot: Force ENERGY Jackpot", ForceSlotEnergyJackpot);
    console.RegisterAction("Slot: Force Pair", ForceSlotPair);

    // The variable starts from the current setting, so opening the console does not change it.
    const auto skip = std::make_shared<ConsoleVariable>(SkipSlotAnimationName, SkipSlotAnimation());
    // Each change is written back to the setting. The handler holds a plain reference because a
    // shared pointer, stored in the variable's own event, would keep the variable alive through
    // itself.
    skip->OnChanged.Subscribe(console, [&variable = *skip] { SkipSlotAnimation() = variable.Get<bool>(); });
    console.RegisterVariable(skip);
}

} // namespace

void CheatInitializer::OnCreate()
{
    if (!console)
        console = Object().Find<DevConsole>();
    // A console that is already initialised stays as it is, so a RegisterCheats call that came
    // before this one is not undone.
    if (console && !console->IsInitialised())
        console->Object().SetActive(false);
}

void CheatInitializer::RegisterCheats()
{
    if (!console)
        return;
    // The console is brought into use before the first variable or action is added to it.
    console->Initialise();
    RegisterPlainCheats(*console);
    RegisterCheatsWithVariables(*console);
    RegisterSlotCheats(*console);
}

} // namespace Vardello::Cheats
