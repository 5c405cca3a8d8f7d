/*
 * Starts the root once and checks the whole set of models against a hand-written table of names
 * and types. The list of models that the root made and the name list of ModelCreationList must
 * both match that table position by position, and each model must be the very object that its
 * service slot returns. With the models up, the test reads children of two keyed models and asks
 * the price balance provider for amounts. It ends the root last, because the slots it then expects
 * to be empty are the ones the earlier checks read through.
 */
#include "legacy/core/GameControllerModel.h"
#include "legacy/core/GamePropertiesModel.h"
#include "legacy/core/ModelCreationList.h"
#include "legacy/core/Price.h"
#include "legacy/core/TimeModel.h"
#include "legacy/models/LegacyModelsTest.h"
#include "legacy/models/combos/ComboSlotsModel.h"
#include "legacy/models/combos/CombosModel.h"
#include "legacy/models/combos/SkillHitsModel.h"
#include "legacy/models/effects/BuffsModel.h"
#include "legacy/models/effects/TimedEffectsModel.h"
#include "legacy/models/energy/EnergyModel.h"
#include "legacy/models/items/ItemsModel.h"
#include "legacy/models/quests/NpcsModel.h"
#include "legacy/models/shield/ShieldModel.h"
#include "legacy/models/simple/ConstructionsModel.h"
#include "legacy/models/simple/CurrenciesModel.h"
#include "legacy/models/simple/DropsModel.h"
#include "legacy/models/simple/MinimapModels.h"
#include "legacy/models/trainings/TrainingsModel.h"
#include "legacy/models/units/UnitsModel.h"
#include "legacy/models/upgrades/UpgradesModel.h"

namespace Content::Scripts::DataModels {
namespace {

using ModelCreationListTest = Testing::LegacyModelsTest;

/// Whether the model is a T and sits in the slot of T.
using SlotCheck = bool (*)(const Model&);
// Each instantiation has the same signature, so checks for unrelated types fit in one table of
// plain function pointers. A model of another type makes the cast null and the check false; a
// second T that is not the registered one fails the comparison.
template <class T>
bool InSlot(const Model& model)
{
    const auto* typed = dynamic_cast<const T*>(&model);
    return typed && Utils::Service<T>::Get() == typed;
}

TEST_F(ModelCreationListTest, TheTwentyFourModelsAreMadeInOrderEachInItsSlot)
{
    // The position in the table is the expected creation order, so a model that is added or moved
    // needs the same change here.
    const std::vector<std::pair<std::string_view, SlotCheck>> expected{
        {"GamePropertiesModel", InSlot<GamePropertiesModel>},
        {"TimeModel", InSlot<TimeModel>},
        {"GameControllerModel", InSlot<GameControllerModel>},
        {"EnergyModel", InSlot<EnergyModel>},
        {"ShieldModel", InSlot<ShieldModel>},
        {"CurrenciesModel", InSlot<CurrenciesModel>},
        {"DropsModel", InSlot<DropsModel>},
        {"TimedEffectsModel", InSlot<TimedEffectsModel>},
        {"TrainingsModel", InSlot<TrainingsModel>},
        {"UnitsModel", InSlot<UnitsModel>},
        {"BuffsModel", InSlot<BuffsModel>},
        {"SkillHitsModel", InSlot<SkillHits::SkillHitsModel>},
        {"CombosModel", InSlot<CombosModel>},
        {"ItemsModel", InSlot<ItemsModel>},
        {"UpgradesModel", InSlot<UpgradesModel>},
        {"ConstructionsModel", InSlot<ConstructionsModel>},
        {"QuestStepsModel", InSlot<QuestStepsModel>},
        {"NpcsModel", InSlot<NpcsModel>},
        {"QuestsModel", InSlot<QuestsModel>},
        {"MapItemsModel", InSlot<MapItemsModel>},
        {"MapsModel", InSlot<MapsModel>},
        {"LocationsModel", InSlot<LocationsModel>},
        {"ComboSlotsModel", InSlot<ComboSlotsModel>},
        {"ItemSlotsModel", InSlot<ItemSlotsModel>},
    };
    const auto& models = StartRoot().Models();
    // These two stop the test on a mismatch, since the loop below indexes both lists up to the
    // size of the table.
    ASSERT_EQ(models.size(), expected.size());
    ASSERT_EQ(ModelCreationList::ModelOrder().size(), expected.size());
    for (std::size_t index = 0; index < expected.size(); ++index) {
        const auto& [name, inSlot] = expected[index];
        EXPECT_EQ(ModelCreationList::ModelOrder()[index], name);
        EXPECT_TRUE(inSlot(*models[index])) << name << " at " << index;
    }

    // Every model is up and listening: the keyed ones hold the children of the small configuration.
    EXPECT_EQ(Model<ComboSlotsModel>().SlotA().Key(), "combo_slot_a");
    EXPECT_EQ(Model<ShieldModel>().Charges().size(), 3u);

    // Prices read their balances from the wallet once the models are up.
    auto& coin = Model<CurrenciesModel>().Coin();
    // Adding the difference brings the balance to 250 whatever the wallet started with: from 40 it
    // adds 210.
    coin.AddCurrency(250 - coin.Amount(), false);
    EXPECT_EQ(Utils::Price::BalanceProvider()("coin"), 250);
    // An unknown currency gives -1, which can't be confused with an empty balance of 0.
    EXPECT_EQ(Utils::Price::BalanceProvider()("no such currency"), -1);
    EndRoot();
    EXPECT_EQ(Utils::Service<ShieldModel>::Get(), nullptr) << "the slots end with the root";
    EXPECT_EQ(Utils::Service<ComboSlotsModel>::Get(), nullptr);
}

} // namespace
} // namespace Content::Scripts::DataModels
