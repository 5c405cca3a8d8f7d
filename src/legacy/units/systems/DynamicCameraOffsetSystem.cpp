/*
 * Checks every frame whether the player roams and, when the answer flips, tweens the main camera's
 * follow offset towards the other preset. Every change goes through Write, which also records the
 * offset, so a tween broken off midway leaves its successor an exact starting point.
 */
#include "legacy/units/systems/DynamicCameraOffsetSystem.h"

#include "engine/camera/VirtualCamera.h"
#include "engine/character/Character.h"
#include "engine/character/CharacterCombat.h"
#include "engine/character/CombatTargets.h"
#include "engine/input/Inputs.h"
#include "engine/scene/SceneObject.h"
#include "foundation/services/LegacyService.h"
#include "legacy/units/systems/CameraRig.h"

namespace Content::Scripts::Systems {

namespace {

/// The smallest squared length of the move input that counts as input.
constexpr float InputEpsilon = 9.9999994e-11f;

} // namespace

bool DynamicCameraOffsetSystem::IsMoving()
{
    const Engine::Character* player = Engine::Character::Player();
    const Engine::Vec2 move = Engine::Inputs::Move();
    return player && glm::dot(move, move) >= InputEpsilon && !player->Combat().Targets().HasPrimary();
}

void DynamicCameraOffsetSystem::OnStart()
{
    mainCamera = Utils::Service<Cameras::MainCamera>::Get();
    lastMovementState = IsMoving();
    // The first offset is set at once, without an ease.
    Write(lastMovementState ? nonCombatOffset : combatOffset);
}

void DynamicCameraOffsetSystem::OnUpdate()
{
    const bool moving = IsMoving();
    if (moving != lastMovementState) {
        // The old tween must stop first, or both would write the offset.
        offsetTween.Kill();
        // Starts from the recorded offset, not from a preset: halfway between the default presets
        // that is (0, 2.5, -6), so a change of mind makes no jump.
        const Engine::Vec3 from = currentOffset;
        const Engine::Vec3 to = moving ? nonCombatOffset : combatOffset;
        offsetTween = Engine::Tweens::Float(*this, 0, 1, moving ? toNonCombatTransitionTime : toCombatTransitionTime,
                                            [this, from, to](float progress) { Write(glm::mix(from, to, progress)); })
                          .SetEase(moving ? nonCombatEase : combatEase);
    }
    lastMovementState = moving;
}

void DynamicCameraOffsetSystem::Write(Engine::Vec3 offset)
{
    // Recorded even without a camera to write to.
    currentOffset = offset;
    Engine::VirtualCamera* camera = mainCamera ? mainCamera->VirtualCamera() : nullptr;
    if (Engine::CameraFollow* follow = camera ? camera->Object().Find<Engine::CameraFollow>() : nullptr)
        follow->followOffset = offset;
}

void DynamicCameraOffsetSystem::OnDestroy()
{
    // The tween's callback holds this component's pointer and must not run after it is gone.
    offsetTween.Kill();
}

} // namespace Content::Scripts::Systems
