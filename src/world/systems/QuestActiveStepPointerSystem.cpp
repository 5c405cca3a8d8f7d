/*
 * Places an arrow near the player that points to the next quest goal, and writes the distance on
 * it. The goal is looked up afresh in each late update: the step in progress comes first, then the
 * next quest giver. Without a player, a goal or a reason to show it, the arrow is only
 * deactivated, so the same object is used again.
 */
#include "world/systems/QuestActiveStepPointerSystem.h"

#include "engine/core/Strings.h"
#include "engine/render/Camera.h"
#include "engine/ui/Text.h"
#include "foundation/services/SceneObjectPool.h"
#include "world/npc/Npc.h"
#include "world/root/GameManager.h"
#include "world/systems/NearestToPlayer.h"

namespace Vardello::Systems {

void QuestStepPointer::UpdateView(float distance, const Camera* camera)
{
    if (!distanceText)
        return;
    distanceText->SetText(FormatNumber(distance, "0") + "m");
    // The parent is turned rather than the text, so the label faces the same way as the camera.
    if (camera)
        distanceText->Object().Parent()->SetRotation(camera->Object().Rotation());
}

void QuestStepPointer::OnAfterCamera()
{
    // The label gives way by its screen rectangle, which is right only once the camera has its
    // final pose for the frame.
    if (distanceText)
        distanceNudge.GiveWay(distanceText->Rt(), distanceText->Rt().ScreenRect(), ScreenLabelBoard());
}

void QuestActiveStepPointerSystem::OnCreate()
{
    Service<QuestActiveStepPointerSystem>::Set(this);
}

Quests::RuntimeQuestStep* QuestActiveStepPointerSystem::FindPriorityStep()
{
    // The first quest in storage order wins. One whose step has no locator is passed over and does
    // not block those after it.
    if (const Quests::QuestStorage* storage = GameManager::FindQuests())
        for (const auto& quest : storage->Quests())
            if (Quests::RuntimeQuestStep* step = quest->StepInProgress(); step && step->TargetLocator())
                return step;
    return nullptr;
}

SceneObject* QuestActiveStepPointerSystem::FindTarget()
{
    if (Quests::RuntimeQuestStep* step = FindPriorityStep())
        return step->TargetLocator();
    return ObjectOf(Npc::NextQuestGiver());
}

void QuestActiveStepPointerSystem::HidePointer()
{
    if (pointer)
        pointer->Object().SetActive(false);
}

void QuestActiveStepPointerSystem::OnLateUpdate()
{
    const SceneObject* player = FindPlayerObject();
    const SceneObject* goal = player ? FindTarget() : nullptr;
    if (!goal) {
        HidePointer();
        return;
    }
    const Vec3 target = goal->Position();
    const Vec3 toTarget = target - player->Position();
    if (!rule.ShouldShow(target, Length(toTarget))) {
        HidePointer();
        return;
    }

    if (!pointer)
        pointer = SceneObjectPool::Instantiate(pointerTemplate, {}, {}).Get<QuestStepPointer>();
    // This is null when the arrow leads to a quest giver.
    pointer->step = FindPriorityStep();
    pointer->Object().SetActive(true);
    // The arrow sits at a fixed distance however far the goal is: with distanceFromPlayer at 2 and
    // a goal 10 away, it stands 2 along the way and still reads 10m.
    pointer->Object().SetPositionAndRotation(player->Position() + Normalized(toTarget) * distanceFromPlayer +
                                                 Axis::Up * yOffsetModificator,
                                             LookRotation(toTarget));
    pointer->UpdateView(Length(toTarget), Camera::Main());
}

} // namespace Vardello::Systems
