/*
 * Compares the player's primary combat target with the pointer at hand on each update, and
 * releases, moves or spawns the pointer to match. The pointer is a pooled object held by
 * reference, with an endless scale tween running on it, so the tween is stopped before the object
 * goes back to the pool.
 */
#include "legacy/units/systems/PlayerTargetHighlightSystem.h"

#include "engine/character/Character.h"
#include "engine/character/CharacterCombat.h"
#include "engine/character/CombatTargets.h"
#include "engine/scene/ObjectPool.h"
#include "engine/scene/SceneObject.h"

namespace Content::Scripts::Systems {

namespace {

constexpr int PointerPoolSize = 1;

Engine::SceneObject* PlayerTarget()
{
    const Engine::Character* player = Engine::Character::Player();
    return player ? player->Combat().Targets().Primary() : nullptr;
}

} // namespace

void PlayerTargetHighlightSystem::OnUpdate()
{
    if (!Engine::Character::Player())
        return;
    Engine::SceneObject* target = PlayerTarget();
    if (pointer && !target)
        ReleasePointer();
    else if (pointer)
        pointer->SetPosition(SpotUnder(*target));
    else if (target)
        SpawnPointer(*target);
}

Engine::Vec3 PlayerTargetHighlightSystem::SpotUnder(const Engine::SceneObject& target) const
{
    const Engine::Vec3 position = target.Position();
    // Only x and z follow the target: with the default height, a target at (3, 2, 5) puts the
    // pointer at (3, 0.1, 5).
    return {position.x, fixedYPosition, position.z};
}

void PlayerTargetHighlightSystem::SpawnPointer(const Engine::SceneObject& target)
{
    Engine::SceneObject& spawned =
        Engine::ObjectPool::Pick(pointerTemplate, SpotUnder(target), Engine::Quat(1, 0, 0, 0), PointerPoolSize);
    // A reused object may still have the scale at which its last pulse was killed, so the pulse
    // starts again from 1.
    spawned.SetLocalScale(Engine::Vec3(1));
    scaleTween = Engine::Tweens::Scale(spawned, pulseTargetScale, pulseDuration)
                     .SetEase(pulseEase)
                     .SetLoops(Engine::Tween::Forever, Engine::LoopType::Yoyo);
    pointer = &spawned;
}

void PlayerTargetHighlightSystem::ReleasePointer()
{
    scaleTween.Kill();
    if (pointer)
        Engine::ObjectPool::Release(*pointer, pointerTemplate);
    pointer = nullptr;
}

void PlayerTargetHighlightSystem::OnDestroy()
{
    scaleTween.Kill();
}

} // namespace Content::Scripts::Systems
