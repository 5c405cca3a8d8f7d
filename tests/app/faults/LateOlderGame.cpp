/*
 * Drives the running older game through its cheats and models until its data resembles a long
 * play. The order matters: currencies and combos come first, then quests, loot and items, and only
 * then the upgrades that may need them, with the developer properties last. The caller's random
 * stream decides how far each thing goes, so the same seed and starting state ask for the same
 * operations.
 */
#include "app/faults/LateOlderGame.h"

#include "foundation/services/LegacyService.h"
#include "legacy/core/CheatsHelper.h"
#include "legacy/core/CoreConstants.h"
#include "legacy/core/GamePropertiesModel.h"
#include "legacy/models/energy/EnergyModel.h"
#include "legacy/models/items/ItemsModel.h"
#include "legacy/models/quests/QuestServices.h"
#include "legacy/models/quests/QuestStepsModel.h"
#include "legacy/models/quests/QuestsModel.h"
#include "legacy/models/simple/ConstructionsModel.h"
#include "legacy/models/simple/DropsModel.h"
#include "legacy/models/trainings/TrainingsModel.h"
#include "legacy/models/units/UnitsModel.h"
#include "legacy/models/upgrades/UpgradesModel.h"

namespace Testing {

namespace {

namespace Scripts = ::Content::Scripts;
namespace Models = Scripts::DataModels;
using Cheats = Scripts::Helpers::CheatsHelper;

// Shortens the lookup of the older game's services, which must be running before any helper here
// is called.
template <class T>
T& Require()
{
    return Scripts::Utils::Service<T>::Require();
}

/// Each quest goes on by a few of its steps, and may stop half way through the next.
void StepQuests(Engine::RandomStream& random)
{
    Cheats::StartAllQuests();
    // The upper bound is exclusive, so steps starts at 0 to 3. Starting at 2, a quest gets two
    // full steps and then, at 0, half of the next; a quest that completes sooner stops there.
    for (const auto& quest : Require<Models::QuestsModel>().All())
        for (int steps = random.Range(0, 4); steps >= 0 && !quest->IsCompleted(); --steps)
            if (const auto step = quest->ActiveStep())
                quest->AddProgress(steps > 0 ? step->RequiredToComplete() : step->RequiredToComplete() / 2);
}

/// Every drop pays out, as the loot of fallen enemies and ended steps does, and the inventory fills.
void LootAndEquip(Engine::RandomStream& random)
{
    for (const auto& drop : Require<Models::DropsModel>().GetConfig().Entries())
        Require<Scripts::ILootSpawnSystem>().CollectImmediate(drop.key);
    Cheats::GiveAllItems();
    // The list is shuffled after the items are given, so the seed decides which is put on and
    // upgraded first.
    auto items = Require<Models::ItemsModel>().All();
    random.Shuffle(items);
    const std::string player = Require<Models::UnitsModel>().Player().Key();
    for (const auto& item : items) {
        // The results are ignored: an item that cannot be worn or upgraded is simply passed over.
        item->TryEquip(player);
        for (int level = random.Range(0, 3); level > 0; --level)
            item->TryUpgrade();
    }
}

void LevelUp(Engine::RandomStream& random)
{
    for (const auto& construction : Require<Models::ConstructionsModel>().Values())
        for (int level = random.Range(0, 3); level > 0; --level)
            construction->TryUpgrade();
    // The limit is asked before each level here, while constructions leave the refusal to
    // TryUpgrade.
    for (const auto& upgrade : Require<Models::UpgradesModel>().All())
        for (int level = random.Range(0, 4); level > 0 && !upgrade->AtMaxLevel(); --level)
            upgrade->DoLevelUp(false);
    auto& energy = Require<Models::EnergyModel>();
    for (const auto& training : Require<Models::TrainingsModel>().All())
        for (int run = random.Range(1, 4); run > 0; --run) {
            // Refilled before each run, so that earlier runs do not leave too little energy to
            // start. Each training runs one to three times.
            energy.Gain(energy.Capacity());
            training->StartTraining();
            training->SetManualProgress(random.Range(0.1f, 1.f));
            training->FinishTraining();
        }
}

/// Switched on and off again, so that each is stored, and play goes on as it would without them.
void SetProperties()
{
    namespace Properties = Scripts::Utils::CoreConstants::GameProperties;
    // Immortality and InfinityMana take no argument and switch over at each call, so the number of
    // passes must stay even to leave them as they were.
    for (bool on : {true, false}) {
        Cheats::SetSpeedHack(on);
        Cheats::Immortality();
        Cheats::InfinityMana();
    }
    auto& properties = Require<Models::GamePropertiesModel>().Data();
    properties.SetBool(Properties::Booleans::AutoPlay, false);
    properties.SetFloat(Properties::Floats::HoursOffset, 0);
}

} // namespace

void PlayTheOlderGameFarOn(Engine::RandomStream& random)
{
    // Repeated to build up funds for the upgrades that follow.
    for (int round = 0; round < 3; ++round)
        Cheats::AllCurrencies();
    Cheats::GiveAllPlayerCombos();
    StepQuests(random);
    LootAndEquip(random);
    LevelUp(random);
    SetProperties();
}

} // namespace Testing
