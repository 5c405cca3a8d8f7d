#include "legacy/core/ModelCreationList.h"

#include "foundation/util/FloatingTextHelper.h"
#include "legacy/core/GameControllerModel.h"
#include "legacy/core/GamePropertiesModel.h"
#include "legacy/core/Initializer.h"
#include "legacy/core/InitializersFactory.h"
#include "legacy/core/TimeModel.h"

#include <map>

namespace Content::Scripts::DataModels::ModelCreationList {

namespace {

using Base::InitializersFactory;
using Maker = std::function<std::shared_ptr<Model>(Initializer&, const Engine::Lifetime&)>;

/// How each model that exists is made; the others of ModelOrder join this table as they are built.
const std::map<std::string_view, Maker>& Makers()
{
    static const std::map<std::string_view, Maker> makers{
        {"GamePropertiesModel",
         [](Initializer& root, const Engine::Lifetime& lifetime) {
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
    };
    return makers;
}

} // namespace

const std::vector<std::string_view>& ModelOrder()
{
    static const std::vector<std::string_view> order{
        "GamePropertiesModel", "TimeModel",       "GameControllerModel", "EnergyModel",    "ShieldModel",
        "CurrenciesModel",     "DropsModel",      "TimedEffectsModel",   "TrainingsModel", "UnitsModel",
        "BuffsModel",          "SkillHitsModel",  "CombosModel",         "ItemsModel",     "UpgradesModel",
        "ConstructionsModel",  "QuestStepsModel", "NpcsModel",           "QuestsModel",    "MapItemsModel",
        "MapsModel",           "LocationsModel",  "ComboSlotsModel",     "ItemSlotsModel",
    };
    return order;
}

std::vector<std::shared_ptr<Model>> CreateModels(Initializer& root, const Engine::Lifetime& lifetime)
{
    std::vector<std::shared_ptr<Model>> models;
    for (const std::string_view name : ModelOrder())
        if (const auto maker = Makers().find(name); maker != Makers().end())
            models.push_back(maker->second(root, lifetime));
    return models;
}

std::vector<std::shared_ptr<Helpers::Base::Helper>> CreateHelpers(Initializer& root, const Engine::Lifetime& lifetime)
{
    return {
        InitializersFactory::Helper<Helpers::FloatingTextHelper>(root.Object(), lifetime, root.defaultFloatingText),
    };
}

std::function<double(const std::string&)> PriceBalanceProvider()
{
    // The wallet joins the creation list with the currencies model; until then no currency is held.
    return [](const std::string&) { return -1.0; };
}

} // namespace Content::Scripts::DataModels::ModelCreationList
