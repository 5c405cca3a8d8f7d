#include "engine/character/CombatTargets.h"

#include "engine/character/Character.h"
#include "engine/scene/SceneObject.h"

#include <algorithm>

namespace Engine {

namespace {

/// A fallen fighter is no target, whatever list it is still on.
bool IsDead(const SceneObject& candidate)
{
    const Character* character = Character::Owning(candidate);
    return character && character->IsDead();
}

} // namespace

void CombatTargets::SetPrimary(SceneObject* target)
{
    // A target destroyed since reads as none, but its loss is still news.
    if (target == Primary() && (target || !hadPrimary))
        return;
    primary = target;
    hadPrimary = target != nullptr;
    EventChangeTarget.Raise(target);
}

void CombatTargets::AddCandidate(SceneObject& candidate)
{
    std::erase_if(candidates, [](const Ref<SceneObject>& each) { return !each; });
    if (std::ranges::find(candidates, &candidate, &Ref<SceneObject>::Get) == candidates.end())
        candidates.emplace_back(&candidate);
}

void CombatTargets::RemoveCandidate(const SceneObject& candidate)
{
    std::erase_if(candidates, [&](const Ref<SceneObject>& each) { return !each || each == &candidate; });
}

std::vector<SceneObject*> CombatTargets::Candidates() const
{
    std::vector<SceneObject*> living;
    for (const Ref<SceneObject>& candidate : candidates)
        if (candidate)
            living.push_back(candidate);
    return living;
}

void CombatTargets::SelectClosest()
{
    const Vec3 from = owner.Object().Position();
    SceneObject* closest = nullptr;
    float closestDistance = 0;
    // Called every frame for the player, so it walks the list as it stands.
    for (SceneObject* candidate : candidates) {
        if (!candidate || !candidate->IsActiveInHierarchy() || IsDead(*candidate))
            continue;
        const float distance = SqrLength(candidate->Position() - from);
        if (!closest || distance < closestDistance) {
            closest = candidate;
            closestDistance = distance;
        }
    }
    SetPrimary(closest);
}

} // namespace Engine
