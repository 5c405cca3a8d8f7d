/*
 * Connects the developer console to the game's models through service slots. SetupInternal makes
 * the two registries and publishes them, and OnInitialize takes them from their slots to register
 * the entries, so setup has to come first. The entries call static functions that look up their
 * model or the player at the moment of use and keep no state in the helper. When the lifetime
 * ends, the slots are emptied again.
 */
#include "legacy/core/CheatsHelper.h"

#include "engine/character/Character.h"
#include "engine/character/CharacterMotion.h"
#include "foundation/services/LegacyService.h"
#include "legacy/core/CoreConstants.h"
#include "legacy/core/GamePropertiesModel.h"
#include "legacy/core/RecordGuids.h"
#include "legacy/models/combos/CombosModel.h"
#include "legacy/models/energy/EnergyModel.h"
#include "legacy/models/items/ItemsModel.h"
#include "legacy/models/quests/QuestsModel.h"
#include "legacy/models/simple/CurrenciesModel.h"
#include "legacy/units/Player.h"
#include "legacy/units/spawners/Spawner.h"
#include "legacy/units/states/CombatState.h"
#include "legacy/units/states/UnitStates.h"

#include <limits>

namespace Content::Scripts::Helpers {

namespace {

using Cheats::ICheatButtonsRegistry;
using Cheats::ICheatGamePropertiesRegistry;
using DataModels::GamePropertiesModel;
namespace Properties = Utils::CoreConstants::GameProperties;

/// How fast the player walks while the speed hack is on.
constexpr float SpeedHackSpeed = 20;

/// The older player; while there is none, the cheats for him do nothing.
Units::Player* ThePlayer()
{
    // Get is used here, not Require, since a missing player is an ordinary case; callers test the
    // result for null.
    return Utils::Service<Units::Player>::Get();
}

} // namespace

void CheatsHelper::RegisterService()
{
    // shared_from_this needs a shared_ptr that already owns the helper, so this cannot run from
    // the constructor. The cast brings the base pointer back to the helper's own type.
    Utils::Service<CheatsHelper>::Set(std::static_pointer_cast<CheatsHelper>(shared_from_this()));
}

void CheatsHelper::SetupInternal()
{
    RegisterService();
    // A null console is passed on as it is: the result is then the ignoring registries, so the
    // slots are still filled and OnInitialize runs unchanged.
    auto registries = Cheats::MakeCheatRegistries(Lifetime(), developerConsole.Get());
    Utils::Service<ICheatButtonsRegistry>::Set(std::move(registries.buttons));
    Utils::Service<ICheatGamePropertiesRegistry>::Set(std::move(registries.properties));
    // The callback captures nothing, so it neither keeps the helper alive nor depends on it when
    // the slots are cleared.
    Lifetime().Register([] {
        Utils::Service<CheatsHelper>::Set(nullptr);
        Utils::Service<ICheatButtonsRegistry>::Set(nullptr);
        Utils::Service<ICheatGamePropertiesRegistry>::Set(nullptr);
    });
}

void CheatsHelper::OnInitialize()
{
    auto& properties = Utils::Service<ICheatGamePropertiesRegistry>::Require();
    const Engine::Lifetime& lifetime = Lifetime();
    // The type of the property name picks the Register overload: these two are floats, the next
    // four bools.
    properties.Register(lifetime, Properties::Floats::HoursOffset);
    properties.Register(lifetime, Properties::Floats::DaysOffset);
    properties.Register(lifetime, Properties::Booleans::DrawUnitDebugStates);
    properties.Register(lifetime, Properties::Booleans::ShowUnitVisibilityGizmo);
    properties.Register(lifetime, Properties::Booleans::ShowStrikersDebugView);
    properties.Register(lifetime, Properties::Booleans::AutoPlay);
    // Registered with its own getter and setter because a change must also reach the player's
    // current speed, not just the stored property. The explicit std::function types choose the
    // bool overload; a bare lambda returning bool would also convert to the int and float getters.
    properties.Register(lifetime, Properties::Booleans::SpeedHack.Name, std::function<bool()>([] {
                            return Utils::Service<GamePropertiesModel>::Require().Get(Properties::Booleans::SpeedHack);
                        }),
                        std::function<void(bool)>(&CheatsHelper::SetSpeedHack));

    auto& buttons = Utils::Service<ICheatButtonsRegistry>::Require();
    // The actions are plain static functions without a captured helper, and they look up their
    // service only when pressed, so a model need not exist yet at this point.
    buttons.RegisterAction(lifetime, "Add All Currencies 1000", &CheatsHelper::AllCurrencies);
    buttons.RegisterAction(lifetime, "Clear currencies", &CheatsHelper::ClearCurrencies);
    buttons.RegisterAction(lifetime, "Immortality", &CheatsHelper::Immortality);
    buttons.RegisterAction(lifetime, "Infinity Mana", &CheatsHelper::InfinityMana);
    buttons.RegisterAction(lifetime, "Reset Current Player Spawner", &CheatsHelper::ResetCurrentPlayerSpawner);
    buttons.RegisterAction(lifetime, "Give all player combos", &CheatsHelper::GiveAllPlayerCombos);
    buttons.RegisterAction(lifetime, "Give preset combos", &CheatsHelper::GivePresetCombos);
    buttons.RegisterAction(lifetime, "Complete All Active Quests", &CheatsHelper::CompleteAllActiveQuests);
    buttons.RegisterAction(lifetime, "Start All Quests", &CheatsHelper::StartAllQuests);
    buttons.RegisterAction(lifetime, "Reset Energy", &CheatsHelper::ResetEnergy);
    buttons.RegisterAction(lifetime, "Give All Items", &CheatsHelper::GiveAllItems);
}

void CheatsHelper::SetSpeedHack(bool on)
{
    // Stored before the player is looked up, so the switch keeps its value even when there is no
    // player to speed up.
    Utils::Service<GamePropertiesModel>::Require().Data().SetBool(Properties::Booleans::SpeedHack, on);
    Units::Player* player = ThePlayer();
    if (!player)
        return;
    const Units::Parameters::UnitParameters& parameters = player->parameters;
    // Worked out from the present state, not remembered from before the switch. With combatSpeed 3
    // and nonCombatSpeed 5, switching off during combat gives 3 and otherwise 5, whatever the
    // speed was when the hack went on.
    const double walking =
        player->StateIs(States::UnitStates::Combat()) ? parameters.combatSpeed : parameters.nonCombatSpeed;
    player->Character().Motion().linearSpeed = on ? SpeedHackSpeed : static_cast<float>(walking);
}

void CheatsHelper::Immortality()
{
    // A toggle, so a second press restores the earlier value; without a player the press is lost.
    if (Units::Player* player = ThePlayer())
        player->IsImmortal = !player->IsImmortal;
}

void CheatsHelper::InfinityMana()
{
    // The flag belongs to the player's combo owner, so it is read from there and written back
    // inverted.
    if (Units::Player* player = ThePlayer())
        player->ComboOwner().SetIsFreeManaCost(!player->ComboOwner().IsFreeManaCost());
}

void CheatsHelper::ResetCurrentPlayerSpawner()
{
    Units::Player* player = ThePlayer();
    // No player and a player without a spawner both end as null here, and the button then does
    // nothing.
    if (Spawners::Spawner* spawner = player ? player->Spawner.Get() : nullptr)
        spawner->ResetByCheat();
}

void CheatsHelper::AllCurrencies()
{
    Utils::Service<DataModels::CurrenciesModel>::Require().AddForAll(1000);
}

void CheatsHelper::ClearCurrencies()
{
    // Each currency is charged exactly what it holds: 250 less 250 leaves 0.
    for (const auto& currency : Utils::Service<DataModels::CurrenciesModel>::Require().All())
        currency->SubtractCurrency(currency->Amount(), true);
}

void CheatsHelper::GiveAllPlayerCombos()
{
    Utils::Service<DataModels::CombosModel>::Require().GiveAllPlayerCombos();
}

void CheatsHelper::GivePresetCombos()
{
    Utils::Service<DataModels::CombosModel>::Require().GivePresetCombos();
}

void CheatsHelper::CompleteAllActiveQuests()
{
    // A copy: each quest that ends leaves the list of active quests.
    const auto active = Utils::Service<DataModels::QuestsModel>::Require().ActiveQuests();
    // Completion is tested when a quest's turn comes, not when the copy is made, so one that was
    // completed in the meantime gets no further progress.
    for (const auto& quest : active)
        if (!quest->IsCompleted())
            quest->AddProgress(std::numeric_limits<float>::max());
}

void CheatsHelper::StartAllQuests()
{
    // Quests already started are passed over, so pressing again does not start them a second time.
    for (const auto& quest : Utils::Service<DataModels::QuestsModel>::Require().All())
        if (!quest->Started())
            quest->StartQuest();
}

void CheatsHelper::ResetEnergy()
{
    auto& energy = Utils::Service<DataModels::EnergyModel>::Require();
    // The amount is read right before it is spent, so the cost equals what is there: 40 less 40
    // leaves 0.
    energy.Spend(energy.Amount());
}

void CheatsHelper::GiveAllItems()
{
    auto& items = Utils::Service<DataModels::ItemsModel>::Require();
    // Every entry gets a fresh guid, so a repeated press asks for new items under new ids instead
    // of reusing the earlier ones.
    for (const auto& entry : items.GetConfig().Entries())
        items.CreateChild(DataModels::NewRecordGuid(), entry.key);
}

} // namespace Content::Scripts::Helpers
