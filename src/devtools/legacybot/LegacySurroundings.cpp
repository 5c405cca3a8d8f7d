#include "devtools/legacybot/LegacySurroundings.h"

#include "engine/physics/Collider.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Text.h"
#include "foundation/services/LegacyService.h"
#include "legacy/models/balance/Balance.h"
#include "legacy/models/energy/EnergyModel.h"
#include "legacy/models/items/ItemsModel.h"
#include "legacy/models/quests/NpcsModel.h"
#include "legacy/models/quests/QuestStepKinds.h"
#include "legacy/models/quests/QuestsModel.h"
#include "legacy/models/simple/ConstructionsModel.h"
#include "legacy/models/simple/CurrenciesModel.h"
#include "legacy/models/trainings/TrainingsModel.h"
#include "legacy/models/units/UnitsModel.h"
#include "legacy/ui/trainings/TrainingBase.h"
#include "legacy/ui/trainings/TrainingMiniGameView.h"
#include "legacy/units/CharacterUnitCache.h"
#include "legacy/units/Enemy.h"
#include "legacy/units/Player.h"
#include "legacy/units/spawners/Spawner.h"
#include "legacy/units/world/Construction.h"
#include "legacy/units/world/Npc.h"

#include <regex>

namespace Vardello::LegacyBot::LegacySurroundings {

namespace {

namespace Scripts = ::Content::Scripts;
namespace Models = Scripts::DataModels;
using Scripts::Utils::Service;
using Table = Scripts::Balance::Balance::Constructions;

const Models::QuestsModel& Quests()
{
    return Service<Models::QuestsModel>::Require();
}

Models::EnergyModel& Energy()
{
    return Service<Models::EnergyModel>::Require();
}

std::int32_t LevelOf(const std::string& constructionKey)
{
    return Service<Models::ConstructionsModel>::Require().Get(constructionKey).Level();
}

std::shared_ptr<Models::QuestStepModel> RunningStep()
{
    const auto& running = Quests().ActiveQuests();
    return running.empty() ? nullptr : running.front()->ActiveStep();
}

template <class T>
T* Find(const std::string& key, auto keyOf)
{
    const auto all = Engine::Scenes::FindAll<T>();
    const auto found = std::ranges::find_if(all, [&](const T* each) { return keyOf(*each) == key; });
    return found == all.end() ? nullptr : *found;
}

template <class T>
T& Named(const std::string& key, auto keyOf)
{
    if (T* found = Find<T>(key, keyOf))
        return *found;
    throw std::runtime_error("Nothing in the scene is called " + key);
}

TrainingBase& Station(const std::string& constructionKey)
{
    TrainingBase* station = TrainingBase::Get(constructionKey);
    if (!station)
        throw std::runtime_error("No station of " + constructionKey);
    return *station;
}

} // namespace

const Scripts::Units::Player& Player()
{
    return Service<Scripts::Units::Player>::Require();
}

float Health()
{
    return static_cast<float>(Player().Health() / Player().MaxHealth());
}

float DistanceTo(Vec3 place)
{
    return Length(Flat(place - Player().Position()));
}

const Unit* Enemy(const std::function<bool(const Unit&)>& accepts)
{
    const Unit* nearest = nullptr;
    for (const Unit* unit : Scripts::Utils::CharacterUnitCache::Cache().Values())
        if (unit->UnitType() == Unit::UnitTypes::Enemy && !unit->IsDead() && accepts(*unit) &&
            (!nearest || DistanceTo(unit->Position()) < DistanceTo(nearest->Position())))
            nearest = unit;
    return nearest;
}

std::string KindOf(const Unit& unit)
{
    return unit.Model() ? unit.Model()->Key() : std::string();
}

std::optional<Vec3> HeavyCamp()
{
    const auto& units = Service<Models::UnitsModel>::Require();
    const Scripts::Spawners::Spawner* biggest = nullptr;
    for (const auto* camp : Engine::Scenes::FindAll<Scripts::Spawners::Spawner>()) {
        const bool heavy = std::ranges::any_of(camp->unitsToSpawn, [&](const auto& kept) {
            return units.Get(kept.first).IsInGroup(Scripts::Units::UnitGroupFlags::Heavy);
        });
        if (heavy && (!biggest || camp->CalculateMaxEnemies() > biggest->CalculateMaxEnemies()))
            biggest = camp;
    }
    return biggest ? std::optional(biggest->Object().Position()) : std::nullopt;
}

Vec3 DoorOf(const std::string& constructionKey)
{
    const auto& building = Named<Scripts::Constructions::Construction>(
        constructionKey, [](const auto& construction) { return construction.constructionKey; });
    return building.trigger->Object().Position();
}

Vec3 StationOf(const std::string& constructionKey)
{
    return Station(constructionKey).Object().Position();
}

bool FirstQuestDone()
{
    return std::ranges::any_of(Quests().All(), [](const auto& quest) { return quest->IsCompleted(); });
}

bool StoryFinished()
{
    return std::ranges::all_of(Quests().All(), [](const auto& quest) { return quest->IsCompleted(); });
}

std::optional<Vec3> StepTarget()
{
    const auto step = RunningStep();
    return step ? step->Step().TargetLocator() : std::nullopt;
}

bool IsDialogStep()
{
    const auto step = RunningStep();
    return step && dynamic_cast<const Scripts::Data::Scripts::QuestStepDialog*>(&step->Step());
}

std::optional<Vec3> StepCamp()
{
    const auto step = RunningStep();
    const auto* kill = step ? dynamic_cast<const Scripts::Data::Scripts::QuestStepKillEnemy*>(&step->Step()) : nullptr;
    const auto* camp = kill ? Find<Scripts::Spawners::Spawner>(kill->unitKey,
                                                               [&](const auto& spawner) {
                                                                   return spawner.unitsToSpawn.contains(kill->unitKey)
                                                                              ? kill->unitKey
                                                                              : std::string();
                                                               })
                            : nullptr;
    return camp ? std::optional(camp->Object().Position()) : std::nullopt;
}

std::string StepKey()
{
    const auto step = RunningStep();
    return step ? step->Key() : std::string();
}

std::optional<Vec3> NextQuestGiver()
{
    // Each giver comes out once the quest before his is done.
    std::optional<Vec3> nearest;
    for (const auto* npc : Engine::Scenes::FindAll<Scripts::Npcs::Npc>())
        if (npc->Object().IsActiveInHierarchy() && npc->Model() && npc->Model()->IsAvailableToStartQuest() &&
            (!nearest || DistanceTo(npc->Position()) < DistanceTo(*nearest)))
            nearest = npc->Position();
    return nearest;
}

std::vector<std::string> UnwornItems()
{
    std::vector<std::string> guids;
    for (const auto& item : Service<Models::ItemsModel>::Require().UnequippedItems())
        guids.push_back(item->Guid());
    return guids;
}

bool CanRest()
{
    return Energy().CanSpend(Table::GetRestCost(LevelOf("bed")));
}

bool CanBuyEnergy()
{
    return !Energy().IsLimitReached() &&
           Service<Models::CurrenciesModel>::Require().HasEnough(Table::GetDoctorPrice(LevelOf("doctor")));
}

bool NeedsEnergy()
{
    const auto& training = Station("gym").Training();
    return training && !Energy().CanSpend(training->PricePerTrainingAmount());
}

double Coins()
{
    return Service<Models::CurrenciesModel>::Require().Coin().Amount();
}

std::optional<double> ShownPrice(const Engine::SceneObject& element)
{
    // The tags of icons and spacing carry numbers of their own.
    static const std::regex tags("<[^>]*>"), amount(R"(([0-9]+(?:\.[0-9]+)?)\s*([KMB]?))");
    for (const auto* text : element.FindAllInChildren<Engine::Text>()) {
        const std::string shown = std::regex_replace(text->GetText(), tags, " ");
        std::smatch match;
        if (!std::regex_search(shown, match, amount))
            continue;
        const std::string suffix = match[2].str();
        const double scale = suffix == "K" ? 1e3 : suffix == "M" ? 1e6 : suffix == "B" ? 1e9 : 1;
        return std::stod(match[1].str()) * scale;
    }
    return std::nullopt;
}

bool CanTrain(const std::string& constructionKey)
{
    // A training without end, such as the gym's push-ups after its bar, would take every point of energy.
    const auto& training = Station(constructionKey).Training();
    return training && training->CanStart() && !training->IsUnlimited();
}

bool IsPointerOnGreen()
{
    const auto games = Engine::Scenes::FindAll<TrainingMiniGameView>();
    return std::ranges::any_of(games, [](const TrainingMiniGameView* game) {
        return game->IsMoving() && game->greenZone && game->IsInside(*game->greenZone);
    });
}

} // namespace Vardello::LegacyBot::LegacySurroundings
