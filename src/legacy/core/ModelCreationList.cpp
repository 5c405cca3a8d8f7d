/*
 * Keeps one table that pairs each model's name with the function that makes it, and walks it both
 * to create the models and to report their order, so the two cannot differ. The first five models
 * are made directly; the rest are keyed models that fetch their configuration from the root by
 * type. The root asks for the fixed record keys before it loads the game data, and runs the makers
 * only afterwards, since they read that data. The helpers and the price balance provider are also
 * made here, once the models exist.
 */
#include "legacy/core/ModelCreationList.h"

#include "foundation/util/FloatingTextHelper.h"
#include "legacy/core/CheatsHelper.h"
#include "legacy/core/GameControllerModel.h"
#include "legacy/core/GamePropertiesModel.h"
#include "legacy/core/Initializer.h"
#include "legacy/core/InitializersFactory.h"
#include "legacy/core/TimeModel.h"
#include "legacy/models/combos/ComboSlotsModel.h"
#include "legacy/models/config/ModelConfigs.h"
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

#include <utility>

namespace Content::Scripts::DataModels::ModelCreationList {

namespace {

using Base::InitializersFactory;
using Maker = std::function<std::shared_ptr<Model>(Initializer&, const Engine::Lifetime&)>;

/// A keyed model made from the root's configuration of its entries and the game data. Without that configuration the
/// model logs it and has no entries.
template <class TModel, class TConfig>
Maker KeyedMaker()
{
    // Captures nothing: the root, its configuration and its game data are read when the maker
    // runs, not when the table is built, so the table holds no state of a particular root.
    return [](Initializer& root, const Engine::Lifetime& lifetime) -> std::shared_ptr<Model> {
        // The first configuration of the type wins; a null one is passed on to the model as it is.
        const auto config = root.GetConfig<TConfig>();
        // The model to make is the last template argument. The child type before it only names the
        // marker object, so the scene tree shows the child's type, not the model's.
        return InitializersFactory::ParentModel<typename TModel::EntryType, typename TModel::RecordType,
                                                typename TModel::ChildType, TModel>(root.Object(), lifetime, config,
                                                                                    root.GetGameData());
    };
}

/// Every model with how it is made, in creation order.
const std::vector<std::pair<std::string_view, Maker>>& Makers()
{
    // Built at the first call and then kept. The position in the table matters beyond creation:
    // the root sets up, initialises and updates the models in this same order, so TimeModel, for
    // example, is updated before EnergyModel in every frame.
    static const std::vector<std::pair<std::string_view, Maker>> makers{
        {"GamePropertiesModel",
         [](Initializer& root, const Engine::Lifetime& lifetime) {
             // The model shares ownership of the property data, so the data lives at least as long
             // as the model.
             return InitializersFactory::Model<GamePropertiesModel>(root.Object(), lifetime,
                                                                    root.GetGameData().Properties);
         }},
        {"TimeModel",
         [](Initializer& root, const Engine::Lifetime& lifetime) {
             return InitializersFactory::Model<TimeModel>(root.Object(), lifetime);
         }},
        {"GameControllerModel",
         [](Initializer& root, const Engine::Lifetime& lifetime) {
             return InitializersFactory::Model<GameControllerModel>(root.Object(), lifetime);
         }},
        {"EnergyModel",
         [](Initializer& root, const Engine::Lifetime& lifetime) {
             // The energy record is dereferenced here, so the game data must be loaded before this
             // maker runs.
             return InitializersFactory::Model<EnergyModel>(root.Object(), lifetime, *root.GetGameData().Energy);
         }},
        {"ShieldModel",
         [](Initializer& root, const Engine::Lifetime& lifetime) {
             return InitializersFactory::Model<ShieldModel>(root.Object(), lifetime);
         }},
        {"CurrenciesModel", KeyedMaker<CurrenciesModel, Data::Scripts::CurrenciesModelConfig>()},
        {"DropsModel", KeyedMaker<DropsModel, Data::Scripts::DropsModelConfig>()},
        {"TimedEffectsModel", KeyedMaker<TimedEffectsModel, Data::Scripts::TimedEffectsModelConfig>()},
        {"TrainingsModel", KeyedMaker<TrainingsModel, Data::Scripts::TrainingsModelConfig>()},
        {"UnitsModel", KeyedMaker<UnitsModel, Data::Scripts::UnitsModelConfig>()},
        {"BuffsModel", KeyedMaker<BuffsModel, Data::Scripts::BuffsModelConfig>()},
        {"SkillHitsModel", KeyedMaker<SkillHits::SkillHitsModel, Data::Scripts::SkillHitsModelConfig>()},
        {"CombosModel", KeyedMaker<CombosModel, Data::Scripts::CombosModelConfig>()},
        {"ItemsModel", KeyedMaker<ItemsModel, Data::Scripts::ItemsModelConfig>()},
        {"UpgradesModel", KeyedMaker<UpgradesModel, Data::Scripts::UpgradesModelConfig>()},
        {"ConstructionsModel", KeyedMaker<ConstructionsModel, Data::Scripts::ConstructionsModelConfig>()},
        {"QuestStepsModel", KeyedMaker<QuestStepsModel, Data::Scripts::QuestStepsModelConfig>()},
        {"NpcsModel", KeyedMaker<NpcsModel, Data::Scripts::NpcsModelConfig>()},
        {"QuestsModel", KeyedMaker<QuestsModel, Data::Scripts::QuestsModelConfig>()},
        {"MapItemsModel", KeyedMaker<MapItemsModel, Data::Scripts::MapItemsModelConfig>()},
        {"MapsModel", KeyedMaker<MapsModel, Data::Scripts::MapsModelConfig>()},
        {"LocationsModel", KeyedMaker<LocationsModel, Data::Scripts::LocationsModelConfig>()},
        {"ComboSlotsModel", KeyedMaker<ComboSlotsModel, Data::Scripts::ComboSlotsModelConfig>()},
        {"ItemSlotsModel", KeyedMaker<ItemSlotsModel, Data::Scripts::ItemSlotsModelConfig>()},
    };
    return makers;
}

/// The keys of the entries of the root's configuration of that type; none without it.
template <class TConfig>
std::vector<std::string> EntryKeys(const Initializer& root)
{
    std::vector<std::string> keys;
    if (const auto config = root.GetConfig<TConfig>())
        for (const auto& entry : config->Entries())
            keys.push_back(entry.key);
    return keys;
}

} // namespace

std::map<std::string, std::vector<std::string>, std::less<>> FixedRecordKeys(const Initializer& root)
{
    // Rests on the configurations alone, because the game data is not loaded yet when the root
    // asks. All five names are present even without their configuration: a root that has only a
    // CurrenciesModelConfig with entries "a" and "b" gives "currencies" those two keys and the
    // other four names empty lists.
    return {
        {"currencies", EntryKeys<Data::Scripts::CurrenciesModelConfig>(root)},
        {"constructions", EntryKeys<Data::Scripts::ConstructionsModelConfig>(root)},
        {"trainings", EntryKeys<Data::Scripts::TrainingsModelConfig>(root)},
        {"upgrades", EntryKeys<Data::Scripts::UpgradesModelConfig>(root)},
        {"quests", EntryKeys<Data::Scripts::QuestsModelConfig>(root)},
    };
}

const std::vector<std::string_view>& ModelOrder()
{
    // Collected once from the table. The views point at string literals, so they stay valid for
    // the whole run.
    static const std::vector<std::string_view> order = [] {
        std::vector<std::string_view> names;
        for (const auto& [name, maker] : Makers())
            names.push_back(name);
        return names;
    }();
    return order;
}

std::vector<std::shared_ptr<Model>> CreateModels(Initializer& root, const Engine::Lifetime& lifetime)
{
    std::vector<std::shared_ptr<Model>> models;
    // Only constructs the models. The caller still has to run SetupInternal on all of them and
    // then OnInitialize, so a constructor cannot count on finding another model of this list in
    // its service slot.
    for (const auto& [name, maker] : Makers())
        models.push_back(maker(root, lifetime));
    return models;
}

std::vector<std::shared_ptr<Helpers::Base::Helper>> CreateHelpers(Initializer& root, const Engine::Lifetime& lifetime)
{
    // A braced list is evaluated from left to right, so CheatsHelper and its marker are made
    // before FloatingTextHelper. The console passed to the first may be null, where it is not
    // enabled.
    return {
        InitializersFactory::Helper<Helpers::CheatsHelper>(root.Object(), lifetime, root.developerConsole),
        InitializersFactory::Helper<Helpers::FloatingTextHelper>(root.Object(), lifetime, root.defaultFloatingText),
    };
}

std::function<double(const std::string&)> PriceBalanceProvider()
{
    // -1 tells a price's text that the wallet cannot say.
    return [](const std::string& currency) {
        // Looked up at each call instead of being captured, since the slot is emptied when the
        // model's lifetime ends; a price asked for after that gets -1, not a dangling wallet.
        const auto* wallet = Utils::Service<CurrenciesModel>::Get();
        const auto child = wallet ? wallet->TryGet(currency) : nullptr;
        // A child's amount is passed through unchanged, so a balance of 0 stays distinct from the
        // -1 given for an unknown currency or a missing wallet.
        return child ? child->Amount() : -1.0;
    };
}

} // namespace Content::Scripts::DataModels::ModelCreationList
