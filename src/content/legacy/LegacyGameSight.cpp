/*
 * Answers each question by looking at the running game afresh: models, the player and windows come
 * from service slots, while buildings, camps, dummies and cover come from a search over the scene.
 * No result is kept between calls, so an answer holds just for the moment of asking. The quest
 * questions about the current step all go through one helper that picks the step. A building or
 * station that cannot be found by its key throws, whereas things that may well be absent come back
 * as an empty optional, a null pointer or a shorter list.
 */
#include "content/legacy/LegacyGameSight.h"

#include "content/legacy/LegacyProps.h"

#include "engine/character/Character.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Scenes.h"
#include "foundation/services/LegacyService.h"
#include "legacy/melee/MeleeStance.h"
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
#include "legacy/ui/MainWindow.h"
#include "legacy/ui/inventory/InventoryViews.h"
#include "legacy/ui/inventory/InventoryWindow.h"
#include "legacy/ui/trainings/TrainingBase.h"
#include "legacy/ui/trainings/TrainingMiniGameView.h"
#include "legacy/units/CharacterUnitCache.h"
#include "legacy/units/Enemy.h"
#include "legacy/units/Player.h"
#include "legacy/units/TrainingUnit.h"
#include "legacy/units/spawners/Spawner.h"
#include "legacy/units/states/AttackState.h"
#include "legacy/units/states/UnitStates.h"
#include "legacy/units/world/Construction.h"
#include "legacy/units/world/Npc.h"

namespace Vardello::Content {

namespace {

namespace Scripts = ::Content::Scripts;
namespace Models = Scripts::DataModels;
using Scripts::States::UnitStates;
using Scripts::Utils::Service;
using Table = Scripts::Balance::Balance::Constructions;

const Scripts::Units::Player& Player()
{
    return Service<Scripts::Units::Player>::Require();
}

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

// Looks at the front of the active quests alone: with two running, the second one's step is not
// seen. Null when no quest runs, so callers test the result before they read the step.
std::shared_ptr<Models::QuestStepModel> RunningStep()
{
    const auto& running = Quests().ActiveQuests();
    return running.empty() ? nullptr : running.front()->ActiveStep();
}

// Goes through the live objects of the type and returns the first whose key, as given by keyOf,
// equals the one sought; null when none does. Keys shared by several objects therefore resolve by
// the order of the search.
template <class T>
T* Find(const std::string& key, auto keyOf)
{
    const auto all = Engine::Scenes::FindAll<T>();
    const auto found = std::ranges::find_if(all, [&](const T* each) { return keyOf(*each) == key; });
    return found == all.end() ? nullptr : *found;
}

// Turns a missing station into an exception that names the key, so that callers can chain straight
// on the reference.
TrainingBase& Station(const std::string& constructionKey)
{
    TrainingBase* station = TrainingBase::Get(constructionKey);
    if (!station)
        throw std::runtime_error("No station of " + constructionKey);
    return *station;
}

// Takes a reference that may be unset and tests it before the dereference, so an unwired button
// becomes a null object.
SceneObject* ObjectOf(const auto& component)
{
    return component ? &component->Object() : nullptr;
}

} // namespace

// Reads nothing of the game yet, which is why the scene can install the sight before its root and
// its player exist.
void LegacyGameSight::Install()
{
    Vardello::Service<LegacyBot::ILegacyGameSight>::Set(std::make_shared<LegacyGameSight>());
}

Vec3 LegacyGameSight::PlayerPosition() const
{
    return Player().Position();
}

bool LegacyGameSight::PlayerIsDead() const
{
    return Player().IsDead();
}

bool LegacyGameSight::PlayerIsAttacking() const
{
    // A charge that fills shows on its button as much as a combo that plays.
    const Melee::MeleeStance* stance = Player().MeleeStance();
    // The stance pointer may be null, so it is tested before its phase is read; without a stance
    // the unit's state alone decides.
    return Player().StateIs(UnitStates::Attack()) || (stance && stance->CurrentPhase() == Melee::MeleePhase::Charge);
}

float LegacyGameSight::Health() const
{
    // A share of the maximum, not a number of points.
    return static_cast<float>(Player().Health() / Player().MaxHealth());
}

std::vector<LegacyBot::SeenEnemy> LegacyGameSight::LivingEnemies() const
{
    using Scripts::Units::Unit;
    std::vector<LegacyBot::SeenEnemy> enemies;
    // Walks the cache of units rather than the scene, so a unit missing from the cache is not
    // reported. One without a model still counts as an enemy, but never as a heavy one.
    for (const Unit* unit : Scripts::Utils::CharacterUnitCache::Cache().Values())
        if (unit->UnitType() == Unit::UnitTypes::Enemy && !unit->IsDead())
            enemies.push_back({unit->Position(), unit->StateIs(UnitStates::Attack()),
                               unit->Model() && unit->Model()->IsInGroup(Scripts::Units::UnitGroupFlags::Heavy)});
    return enemies;
}

// One heavy kind among those a camp spawns is enough to make it a candidate; the candidate with
// the highest possible number of enemies wins. The comparison is strict, so a tie keeps the camp
// found first: of heavy camps with 3, 5 and 5 enemies, the second is returned.
std::optional<Vec3> LegacyGameSight::HeavyCamp() const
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

// The position is that of the building's trigger, where a visitor has to stand, not the building's
// own origin.
Vec3 LegacyGameSight::DoorOf(const std::string& constructionKey) const
{
    const auto* building = Find<Scripts::Constructions::Construction>(
        constructionKey, [](const auto& construction) { return construction.constructionKey; });
    if (!building)
        throw std::runtime_error("Nothing in the scene is called " + constructionKey);
    return building->trigger->Object().Position();
}

std::optional<Vec3> LegacyGameSight::TrainingDummy() const
{
    for (const auto* dummy : Scenes::FindAll<Scripts::Units::TrainingUnit>())
        if (dummy->Object().IsActiveInHierarchy())
            return dummy->Position();
    return std::nullopt;
}

// Returns the middle of the nearest sight blocker, put at height 0, and the radius of the circle
// round its base. The distance runs to the middle, not to the nearest side, and must be less than
// the given limit: a box exactly that far away is left out.
std::optional<std::pair<Vec3, float>> LegacyGameSight::CoverNear(Vec3 point, float within) const
{
    std::optional<std::pair<Vec3, float>> nearest;
    float nearestDistance = within;
    for (const auto* box : Scenes::FindAll<BoxCollider>()) {
        const SceneObject& object = box->Object();
        // The layer keeps out every other box collider; switched-off blockers hide nobody and are
        // passed over as well.
        if (object.Layer() != LegacySightBlockingLayer() || !object.IsActiveInHierarchy())
            continue;
        const Vec3 middle = object.Position();
        const float distance = Length(Flat(middle - point));
        if (distance < nearestDistance) {
            nearestDistance = distance;
            // Half the diagonal of the base, so the circle encloses the box however it is turned:
            // a base of 3 by 4 gives 2.5.
            nearest = {{middle.x, 0, middle.z}, 0.5f * Length(Vec2(box->size.x, box->size.z))};
        }
    }
    return nearest;
}

Vec3 LegacyGameSight::StationOf(const std::string& constructionKey) const
{
    return Station(constructionKey).Object().Position();
}

// True as soon as one quest is completed, whichever place it has in the list.
bool LegacyGameSight::FirstQuestDone() const
{
    return std::ranges::any_of(Quests().All(), [](const auto& quest) { return quest->IsCompleted(); });
}

// An empty list of quests also counts as finished, since nothing in it is left to complete.
bool LegacyGameSight::StoryFinished() const
{
    return std::ranges::all_of(Quests().All(), [](const auto& quest) { return quest->IsCompleted(); });
}

// Empty both when no step runs and when the running step has no place to point at.
std::optional<Vec3> LegacyGameSight::StepTarget() const
{
    const auto step = RunningStep();
    return step ? step->Step().TargetLocator() : std::nullopt;
}

// The kind of a step is told by the runtime type of its definition.
bool LegacyGameSight::IsDialogStep() const
{
    const auto step = RunningStep();
    return step && dynamic_cast<const Scripts::Data::Scripts::QuestStepDialog*>(&step->Step());
}

std::optional<Vec3> LegacyGameSight::StepCamp() const
{
    const auto step = RunningStep();
    const auto* kill = step ? dynamic_cast<const Scripts::Data::Scripts::QuestStepKillEnemy*>(&step->Step()) : nullptr;
    if (!kill)
        return std::nullopt;
    // The search compares one key per object, yet a camp spawns several kinds. The lambda
    // therefore answers with the sought key itself when the camp's table contains it. The first
    // such camp is taken, not the nearest.
    const auto* camp = Find<Scripts::Spawners::Spawner>(kill->unitKey, [&](const auto& spawner) {
        return spawner.unitsToSpawn.contains(kill->unitKey) ? kill->unitKey : std::string();
    });
    return camp ? std::optional(camp->Object().Position()) : std::nullopt;
}

std::string LegacyGameSight::StepKey() const
{
    const auto step = RunningStep();
    return step ? step->Key() : std::string();
}

std::vector<Vec3> LegacyGameSight::QuestGivers() const
{
    // Each giver comes out once the quest before his is done.
    std::vector<Vec3> givers;
    for (const auto* npc : Engine::Scenes::FindAll<Scripts::Npcs::Npc>())
        if (npc->Object().IsActiveInHierarchy() && npc->Model() && npc->Model()->IsAvailableToStartQuest())
            givers.push_back(npc->Position());
    return givers;
}

double LegacyGameSight::Coins() const
{
    return Service<Models::CurrenciesModel>::Require().Coin().Amount();
}

bool LegacyGameSight::CanRest() const
{
    // Rest is paid for in energy, at a cost that follows the bed's level.
    return Energy().CanSpend(Table::GetRestCost(LevelOf("bed")));
}

bool LegacyGameSight::CanBuyEnergy() const
{
    // At the energy limit the answer is no, however many coins there are.
    return !Energy().IsLimitReached() &&
           Service<Models::CurrenciesModel>::Require().HasEnough(Table::GetDoctorPrice(LevelOf("doctor")));
}

// Measured against the price of the gym's current training alone. With no training there the
// answer is false, so false does not mean that a training can start.
bool LegacyGameSight::NeedsEnergy() const
{
    const auto& training = Station("gym").Training();
    return training && !Energy().CanSpend(training->PricePerTrainingAmount());
}

bool LegacyGameSight::CanTrain(const std::string& constructionKey) const
{
    // A training without end, such as the gym's push-ups after its bar, would take every point of energy.
    const auto& training = Station(constructionKey).Training();
    return training && training->CanStart() && !training->IsUnlimited();
}

std::vector<std::string> LegacyGameSight::UnwornItems() const
{
    std::vector<std::string> guids;
    for (const auto& item : Service<Models::ItemsModel>::Require().UnequippedItems())
        guids.push_back(item->Guid());
    return guids;
}

bool LegacyGameSight::IsPointerOnGreen() const
{
    // A pointer that has stopped on the green does not count, and a game whose zone is unset is
    // passed over.
    const auto games = Engine::Scenes::FindAll<TrainingMiniGameView>();
    return std::ranges::any_of(games, [](const TrainingMiniGameView* game) {
        return game->IsMoving() && game->greenZone && game->IsInside(*game->greenZone);
    });
}

SceneObject* LegacyGameSight::ShieldButton() const
{
    return ObjectOf(Service<Scripts::UI::New::MainWindow>::Require().shieldBtn);
}

SceneObject* LegacyGameSight::InventoryButton() const
{
    return ObjectOf(Service<Scripts::UI::New::MainWindow>::Require().inventoryBtn);
}

std::vector<SceneObject*> LegacyGameSight::ComboButtons() const
{
    const auto& window = Service<Scripts::UI::New::MainWindow>::Require();
    std::vector<SceneObject*> buttons;
    // Unset slots are dropped rather than left as null, so an index does not name a slot: without
    // the c slot, index 1 is b.
    for (const Ref<RectTransform>& slot : {window.dSlotRoot, window.cSlotRoot, window.bSlotRoot, window.aSlotRoot})
        if (SceneObject* button = ObjectOf(slot))
            buttons.push_back(button);
    return buttons;
}

std::vector<LegacyBot::SeenItemTile> LegacyGameSight::ItemTiles() const
{
    std::vector<LegacyBot::SeenItemTile> tiles;
    // The inventory window may be absent, which gives an empty list. The guid is the same kind of
    // key that UnwornItems returns, so a tile can be matched to its item; the tile's button may be
    // null.
    if (const auto* inventory = Service<Scripts::UI::New::Inventory::InventoryWindow>::Get())
        for (const auto& view : inventory->ItemViews())
            if (view)
                tiles.push_back({view->Data()->Guid(), ObjectOf(view->button)});
    return tiles;
}

} // namespace Vardello::Content
