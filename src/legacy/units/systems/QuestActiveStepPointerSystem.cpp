/*
 * Drains the step guids that wait for an arrow in the update, then turns the arrows toward their
 * targets in the late update. Step arrows are kept in a map by guid, while the giver's arrow is
 * held apart and used only while that map is empty. PlaceToward positions both kinds and decides
 * when they hide. Both come from the pool under the same template and are given back under it.
 */
#include "legacy/units/systems/QuestActiveStepPointerSystem.h"

#include "engine/character/Character.h"
#include "engine/render/Camera.h"
#include "engine/scene/ObjectPool.h"
#include "engine/scene/SceneObject.h"
#include "foundation/services/LegacyService.h"
#include "legacy/models/quests/NpcsModel.h"
#include "legacy/models/quests/QuestStepsModel.h"
#include "legacy/units/CharacterUnitCache.h"
#include "legacy/units/systems/CameraCalcBoundsSystem.h"
#include "legacy/units/world/Npc.h"

#include <vector>

namespace Content::Scripts::Systems {

using Signs::QuestStepPointer;

namespace {

Engine::SceneObject* PlayerObject()
{
    Engine::Character* player = Engine::Character::Player();
    return player ? &player->Object() : nullptr;
}

} // namespace

void QuestActiveStepPointerSystem::OnCreate()
{
    Utils::Service<QuestActiveStepPointerSystem>::Set(this);
    Utils::Service<IQuestPointers>::Set(this);
}

void QuestActiveStepPointerSystem::OnUpdate()
{
    ProcessPointerCreationQueue();
}

void QuestActiveStepPointerSystem::OnLateUpdate()
{
    // The arrows hang under the player: placed before he has walked and turned this frame, they would swing with his
    // turn and point off their targets.
    Engine::SceneObject* player = PlayerObject();
    if (!player)
        return;
    for (const auto& [guid, pointer] : pointers)
        if (pointer)
            Place(*pointer, *player);
    PointToGiver(*player);
}

void QuestActiveStepPointerSystem::PointToGiver(Engine::SceneObject& player)
{
    std::optional<Engine::Vec3> giver;
    // The map counts entries, not visible arrows: a step whose arrow is hidden still keeps the
    // giver's arrow away.
    if (pointers.empty()) {
        const Engine::Vec3 here = player.Position();
        // The strict comparison keeps the first of two equally near NPCs: with talkers 7, 4 and 4
        // away, in that order, the second one is chosen.
        for (const Npcs::Npc* npc : Utils::NpcsCache::Cache().Values())
            if (npc->Model() && npc->Model()->CanTalk() &&
                (!giver || glm::distance(npc->Position(), here) < glm::distance(*giver, here)))
                giver = npc->Position();
    }
    // Once a step has an arrow, or nobody can talk, the arrow goes back to the pool. Clearing the
    // reference makes a later call pick a new one.
    if (!giver) {
        if (giverPointer)
            Engine::ObjectPool::Release(giverPointer->Object(), pointerTemplate);
        giverPointer = nullptr;
        return;
    }
    if (!giverPointer)
        giverPointer =
            Engine::ObjectPool::Pick<QuestStepPointer>(pointerTemplate, player.Position(), Engine::Quat(1, 0, 0, 0),
                                                       PoolSize, Engine::ObjectPool::Forever, &player);
    if (giverPointer)
        PlaceToward(*giverPointer, player, giver);
}

void QuestActiveStepPointerSystem::ProcessPointerCreationQueue()
{
    DataModels::QuestStepsModel* steps = Utils::Service<DataModels::QuestStepsModel>::Get();
    // The guids stay queued until both are there. One taken out earlier would be lost, because
    // CreatePointerImmediately returns without putting it back.
    if (!steps || !PlayerObject())
        return;
    std::string guid;
    while (steps->TryDequeuePointerCreation(guid))
        CreatePointerImmediately(guid);
}

void QuestActiveStepPointerSystem::CreatePointerImmediately(const std::string& stepGuid)
{
    const DataModels::QuestStepsModel* steps = Utils::Service<DataModels::QuestStepsModel>::Get();
    Engine::SceneObject* player = PlayerObject();
    // Checked before the pool is asked, so a guid that was queued twice takes only one arrow.
    if (pointers.contains(stepGuid) || !steps || !player)
        return;
    const auto step = steps->TryGetByGuid(stepGuid);
    if (!step)
        return;
    auto* pointer = Engine::ObjectPool::Pick<QuestStepPointer>(
        pointerTemplate, player->Position(), Engine::Quat(1, 0, 0, 0), PoolSize, Engine::ObjectPool::Forever, player);
    if (!pointer)
        throw std::logic_error("The quest pointer template has no QuestStepPointer: " + pointerTemplate.Name());
    pointer->StepModel = step;
    pointers.emplace(stepGuid, pointer);
}

void QuestActiveStepPointerSystem::Place(QuestStepPointer& pointer, const Engine::SceneObject& player) const
{
    // A pointer without a step model passes on no target, just like a step without a locator, and
    // PlaceToward then hides the arrow.
    PlaceToward(pointer, player, pointer.StepModel ? pointer.StepModel->Step().TargetLocator() : std::nullopt);
}

bool QuestActiveStepPointerSystem::ShowsOnScreen(Engine::Vec3 point)
{
    // A hair inside the edges: a giver cut by the edge is still to be pointed at.
    constexpr float Inset = 0.03f;
    const Engine::Camera* camera = Engine::Camera::Main();
    if (!camera)
        return true;
    const Engine::Vec3 seen = camera->WorldToViewportPoint(point);
    // The depth must be positive because a point behind the camera can also project into the
    // screen's range. With the inset, x and y must both lie from 0.03 to 0.97.
    return seen.z > 0 && seen.x >= Inset && seen.x <= 1 - Inset && seen.y >= Inset && seen.y <= 1 - Inset;
}

void QuestActiveStepPointerSystem::PlaceToward(QuestStepPointer& pointer, const Engine::SceneObject& player,
                                               std::optional<Engine::Vec3> target) const
{
    const CameraCalcBoundsSystem* bounds = Utils::Service<CameraCalcBoundsSystem>::Get();
    // The bounds test answers true for a target in view. It takes the box around the four corners' ground points,
    // which reaches far past the screen beside a tilted camera's near edge: a giver there stood off the screen with
    // his arrow hidden, so the target must also show on the screen itself.
    const bool inView = target && bounds && bounds->IsBoxOutsideCameraBounds(*target, targetLocatorBoundsSize) &&
                        ShowsOnScreen(*target);
    Engine::SceneObject& arrow = pointer.Object();
    // Hiding only deactivates the arrow. It stays out of the pool and shows again as soon as its
    // target leaves the view.
    arrow.SetActive(target && !inView);
    if (!target || inView)
        return;
    const Engine::Vec3 origin = player.Position();
    const Engine::Vec3 toTarget = *target - origin;
    // A target almost on top of the player gives no usable direction, so the arrow then sits
    // straight above him and keeps its last rotation. Otherwise, with the defaults, a player at
    // the origin and a target at (0, 0, 10) put the arrow at (0, 0.4, 1).
    const Engine::Vec3 along = glm::length(toTarget) > 1e-5f ? glm::normalize(toTarget) : Engine::Vec3(0);
    arrow.SetPosition(origin + along * distanceFromPlayer + Engine::Vec3(0, 1, 0) * yOffsetModificator);
    if (glm::length(toTarget) > 1e-5f)
        arrow.SetRotation(Engine::LookRotation(toTarget));
}

void QuestActiveStepPointerSystem::RemovePointer(const std::string& stepGuid)
{
    const auto found = pointers.find(stepGuid);
    if (found == pointers.end())
        return;
    // Copied first, because the erase destroys the reference that the map holds.
    const Engine::Ref<QuestStepPointer> pointer = found->second;
    pointers.erase(found);
    if (pointer)
        Engine::ObjectPool::Release(pointer->Object(), pointerTemplate);
}

QuestStepPointer* QuestActiveStepPointerSystem::Pointer(const std::string& stepGuid) const
{
    const auto found = pointers.find(stepGuid);
    return found == pointers.end() ? nullptr : found->second.Get();
}

void QuestActiveStepPointerSystem::OnDestroy()
{
    if (giverPointer)
        Engine::ObjectPool::Release(giverPointer->Object(), pointerTemplate);
    giverPointer = nullptr;
    // RemovePointer erases from the map, which would break a loop running over it, so the guids
    // are gathered first.
    std::vector<std::string> guids;
    for (const auto& [guid, pointer] : pointers)
        if (pointer)
            guids.push_back(guid);
    for (const std::string& guid : guids)
        RemovePointer(guid);
}

} // namespace Content::Scripts::Systems
