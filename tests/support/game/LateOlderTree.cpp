#include "support/game/LateOlderTree.h"

#include "foundation/services/LegacyService.h"
#include "legacy/core/CheatsHelper.h"
#include "legacy/models/energy/EnergyModel.h"
#include "legacy/models/items/ItemsModel.h"
#include "legacy/models/simple/ConstructionsModel.h"
#include "legacy/models/trainings/TrainingsModel.h"
#include "legacy/models/units/UnitsModel.h"
#include "legacy/models/upgrades/UpgradesModel.h"

namespace Testing {

namespace {

namespace Scripts = ::Content::Scripts;
using Cheats = Scripts::Helpers::CheatsHelper;

/// Rounds of building, upgrading and training that make a late game.
constexpr int LateRounds = 10;

/// The older model in its slot; throws when the slot is empty.
template <class Model>
Model& ModelOf()
{
    return Scripts::Utils::Service<Model>::Require();
}

/// Raises every construction and then every upgrade of one, as the construction's window does, a level a round, as
/// far as the wallet, refilled each round, pays for it. The other upgrades rise by their trainings' experience.
void BuildAndUpgrade(int rounds)
{
    for (int round = 0; round < rounds; ++round) {
        Cheats::AllCurrencies();
        for (const auto& construction : ModelOf<Scripts::DataModels::ConstructionsModel>().Values())
            construction->TryUpgrade();
        for (const auto& upgrade : ModelOf<Scripts::DataModels::UpgradesModel>().All())
            if (!upgrade->ConstructionKey().empty())
                upgrade->TryUpgrade();
    }
}

/// Runs every training that may start from its start to its end, so many times, with the energy filled before each
/// run; each run trains its upgrade.
void RunTrainings(int runs)
{
    auto& energy = ModelOf<Scripts::DataModels::EnergyModel>();
    for (int run = 0; run < runs; ++run)
        for (const auto& training : ModelOf<Scripts::DataModels::TrainingsModel>().All()) {
            energy.Gain(energy.Capacity());
            if (!training->CanStart())
                continue;
            training->StartTraining();
            training->SetManualProgress(1);
            training->FinishTraining();
        }
}

/// Puts the player into an item of each slot's type, raised as far as the wallet, refilled for each, pays for it.
void EquipItems()
{
    const std::string wearer = ModelOf<Scripts::DataModels::UnitsModel>().Player().Key();
    const auto& items = ModelOf<Scripts::DataModels::ItemsModel>();
    for (const auto& slot : ModelOf<Scripts::DataModels::ItemSlotsModel>().Values()) {
        const auto item = items.TryFind([&](const auto& each) { return each.SlotType() == slot->Type(); });
        if (!item || !item->TryEquip(wearer))
            continue;
        Cheats::AllCurrencies();
        while (item->TryUpgrade())
            Cheats::AllCurrencies();
    }
}

} // namespace

void MakeTheOlderGameLate(int itemRounds)
{
    Cheats::AllCurrencies();
    Cheats::GiveAllPlayerCombos();
    Cheats::StartAllQuests();
    Cheats::CompleteAllActiveQuests();
    Cheats::StartAllQuests();
    for (int round = 0; round < itemRounds; ++round)
        Cheats::GiveAllItems();
    BuildAndUpgrade(LateRounds);
    RunTrainings(LateRounds);
    EquipItems();
}

} // namespace Testing
