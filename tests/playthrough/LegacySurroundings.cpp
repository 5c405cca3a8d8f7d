/*
 * Reads the older game's services, models and scene objects anew on each call and keeps no state
 * of its own. Story questions go through the quest list or the first active quest's step, and
 * price questions turn a construction's level into a cost from the balance table before asking a
 * model whether it can be paid. A place asked for by key throws when nothing in the scene bears
 * that key, while questions that may have no answer give null, an empty string or nullopt.
 */
#include "playthrough/LegacySurroundings.h"

#include "engine/physics/Collider.h"
#include "engine/scene/Scenes.h"
#include "foundation/services/LegacyService.h"
#include "legacy/models/balance/Balance.h"
#include "legacy/models/energy/EnergyModel.h"
#include "legacy/models/items/ItemsModel.h"
#include "legacy/models/quests/NpcsModel.h"
#include "legacy/models/quests/QuestsModel.h"
#include "legacy/models/simple/ConstructionsModel.h"
#include "legacy/models/simple/CurrenciesModel.h"
#include "legacy/models/trainings/TrainingsModel.h"
#include "legacy/models/upgrades/UpgradesModel.h"
#include "legacy/ui/trainings/TrainingBase.h"
#include "legacy/ui/trainings/TrainingMiniGameView.h"
#include "legacy/units/CharacterUnitCache.h"
#include "legacy/units/Player.h"
#include "legacy/units/spawners/Spawner.h"
#include "legacy/units/world/Construction.h"
#include "legacy/units/world/Npc.h"

namespace Testing::LegacySurroundings {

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

// The front of the active quests counts as the running one. Both an empty list and a quest without
// an active step give null, so callers test the result before using it.
std::shared_ptr<Models::QuestStepModel> RunningStep()
{
    const auto& running = Quests().ActiveQuests();
    return running.empty() ? nullptr : running.front()->ActiveStep();
}

// Scans the scene's objects of type T and returns the first whose keyOf result equals the key; a
// later duplicate is never reached. It throws rather than returning null, so callers can use the
// reference unchecked.
template <class T>
T& Named(const std::string& key, auto keyOf)
{
    for (T* candidate : Engine::Scenes::FindAll<T>())
        if (keyOf(*candidate) == key)
            return *candidate;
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

// One pass over the cache; accepts is asked about each living enemy, even one farther off than the
// best so far. The strict comparison keeps the earlier of two equally near: of distances 9, 4 and
// 4, the second unit is returned.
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

Vec3 CampOf(const std::string& unitKey)
{
    // The first spawner found that lists the unit wins, which need not be the one nearest to the
    // player.
    for (const auto* camp : Engine::Scenes::FindAll<Scripts::Spawners::Spawner>())
        if (camp->unitsToSpawn.contains(unitKey))
            return camp->Object().Position();
    throw std::runtime_error("No camp keeps " + unitKey);
}

Vec3 DoorOf(const std::string& constructionKey)
{
    // The spot is that of the building's trigger, not of the building object itself.
    const auto& building = Named<Scripts::Constructions::Construction>(
        constructionKey, [](const auto& construction) { return construction.constructionKey; });
    return building.trigger->Object().Position();
}

Vec3 StationOf(const std::string& constructionKey)
{
    return Station(constructionKey).Object().Position();
}

bool QuestStarted(std::size_t index)
{
    // The size test comes first, so an index past the end reads as not started instead of reaching
    // outside the list.
    return index < Quests().All().size() && Quests().All()[index]->Started();
}

bool StoryFinished()
{
    // An empty quest list also counts as finished, since all_of holds for an empty range.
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
    // Casting the pointer gives null for any other kind of step, where casting a reference would
    // throw.
    return step && dynamic_cast<const Scripts::Data::Scripts::QuestStepDialog*>(&step->Step());
}

std::string StepKey()
{
    const auto step = RunningStep();
    return step ? step->Key() : std::string();
}

std::optional<Vec3> NextQuestGiver()
{
    const auto& quests = Quests().All();
    // Takes the first quest in list order that has not started, whether or not the ones before it
    // are completed. Nullopt therefore means that all have started; a quest whose Npc is not in
    // the scene throws in Named instead.
    const auto next = std::ranges::find_if(quests, [](const auto& quest) { return !quest->Started(); });
    if (next == quests.end())
        return std::nullopt;
    return Named<Scripts::Npcs::Npc>((*next)->Key(),
                                     [](const auto& npc) { return npc.Model() ? npc.Model()->QuestKey() : ""; })
        .Position();
}

bool CanRest()
{
    // Resting is paid in energy, at a cost set by the bed's current level.
    return Energy().CanSpend(Table::GetRestCost(LevelOf("bed")));
}

bool CanBuyEnergy()
{
    // Both must hold: at the energy limit the answer is no, however much currency there is.
    return !Energy().IsLimitReached() &&
           Service<Models::CurrenciesModel>::Require().HasEnough(Table::GetDoctorPrice(LevelOf("doctor")));
}

bool NeedsEnergy()
{
    const auto& training = Station("gym").Training();
    // A gym that has no training at the moment gives false, so this does not mean that there is
    // energy enough.
    return training && !Energy().CanSpend(training->PricePerTrainingAmount());
}

bool CanUpgradeHome()
{
    using Availability = Scripts::Upgrades::UpgradeAvailabilityType;
    using Unlock = Scripts::Upgrades::UpgradeUnlockConditionType;
    // One and the same upgrade has to be both available and unlocked; two upgrades that meet one
    // condition each do not add up.
    return std::ranges::any_of(Service<Models::UpgradesModel>::Require().All(), [](const auto& upgrade) {
        return upgrade->ConstructionKey() == "home" && upgrade->Availability().Type == Availability::Available &&
               upgrade->UnlockCondition().Type == Unlock::Unlocked;
    });
}

bool CanTrain(const std::string& constructionKey)
{
    const auto& training = Station(constructionKey).Training();
    return training && training->CanStart();
}

bool HasUnwornItem()
{
    return !Service<Models::ItemsModel>::Require().UnequippedItems().empty();
}

bool IsPointerOnGreen()
{
    const auto games = Engine::Scenes::FindAll<TrainingMiniGameView>();
    // With no mini-game in the scene the answer is false. The green zone is tested before it is
    // dereferenced, and a pointer that is not moving does not count even when it is inside.
    return std::ranges::any_of(games, [](const TrainingMiniGameView* game) {
        return game->IsMoving() && game->greenZone && game->IsInside(*game->greenZone);
    });
}

} // namespace Testing::LegacySurroundings
