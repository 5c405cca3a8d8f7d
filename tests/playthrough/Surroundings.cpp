/*
 * Answers where the player stands, what the story asks for now and which object of a kind is
 * nearest, looking it all up again on every call and keeping no state of its own. CurrentStep
 * feeds both RequiredCombo and Station, so their answers change as the story moves on. Campfires
 * and stations are ranked by the length of the walk, while quest givers and enemies go through
 * NearestToPlayer with a filter.
 */
#include "playthrough/Surroundings.h"

#include "combat/units/UnitCache.h"
#include "economy/slot_trainer/SlotTrainerCache.h"
#include "engine/navigation/NavMesh.h"
#include "engine/scene/Scenes.h"
#include "world/npc/Npc.h"
#include "world/quests/actions/CombatActions.h"
#include "world/root/GameManager.h"
#include "world/systems/FirecampSystem.h"
#include "world/systems/NearestToPlayer.h"

namespace Testing::Surroundings {

namespace {

/// By the length of the walk, among those to which there is a way.
template <class T>
T* NearestOnFoot(const std::vector<T*>& candidates)
{
    T* nearest = nullptr;
    float shortest = std::numeric_limits<float>::max();
    for (T* candidate : candidates) {
        const Vec3 place = candidate->Object().Position();
        const NavPath path = NavMesh::CalculatePath(Player().Position(), NavMesh::Sample(place, 3).value_or(place));
        // A path that is not complete is turned down however short it is, so a place out of reach
        // cannot win. If no candidate has a complete path, the result stays null.
        if (path.status == NavPathStatus::Complete && path.Length() < shortest) {
            nearest = candidate;
            shortest = path.Length();
        }
    }
    return nearest;
}

} // namespace

const PlayerController& Player()
{
    return Service<PlayerController>::Require();
}

float Health()
{
    return static_cast<float>(Player().Hp() / Player().hpMax.Value());
}

float DistanceTo(const SceneObject& object)
{
    return Length(Flat(object.Position() - Player().Position()));
}

const Quests::RuntimeQuestStep* CurrentStep()
{
    // The first running quest in the list decides; later ones are not looked at.
    for (const auto& quest : GameManager::FindQuests()->Quests())
        if (quest->IsRunning())
            return quest->ActiveStep();
    return nullptr;
}

Combat::RuntimeCombo* RequiredCombo()
{
    const Quests::RuntimeQuestStep* step = CurrentStep();
    // The cast gives null for a step with another kind of action as well as for none, so one check
    // below covers both.
    const auto* action =
        step ? dynamic_cast<const Quests::Actions::QuestStepActionKilledByCombo*>(step->Action()) : nullptr;
    return action ? Player().combos.Get(action->comboKey) : nullptr;
}

SceneObject* QuestGiver()
{
    return ObjectOf(NearestToPlayer(NpcCache::Instance().Values(),
                                    [](const Npc& npc) { return npc.SignState() == QuestSignState::Exclamation; }));
}

SceneObject* Campfire()
{
    return ObjectOf(NearestOnFoot(Scenes::FindAll<Systems::FirecampSystem>()));
}

SlotTrainer::SlotTrainerStation* Station()
{
    const Quests::RuntimeQuestStep* step = CurrentStep();
    // A target that holds no station falls through to the search for the nearest one.
    if (SceneObject* target = step ? step->TargetLocator() : nullptr)
        if (auto* required = target->Find<SlotTrainer::SlotTrainerStation>())
            return required;
    const auto& stations = SlotTrainerCache::Instance().Values();
    return NearestOnFoot(std::vector<SlotTrainer::SlotTrainerStation*>(stations.begin(), stations.end()));
}

EnemyController* Enemy(const std::function<bool(const EnemyController&)>& accepts)
{
    return dynamic_cast<EnemyController*>(NearestToPlayer(UnitCache::Instance().Values(), [&](const Unit& unit) {
        const auto* enemy = dynamic_cast<const EnemyController*>(&unit);
        return enemy && enemy->CanBeTargeted() && accepts(*enemy);
    }));
}

} // namespace Testing::Surroundings
