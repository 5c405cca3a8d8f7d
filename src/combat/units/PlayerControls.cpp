/*
 * Turns stick and keyboard input into walking, turning, footstep sounds and attacks, once per
 * frame through Update. Movement is handled first, then the attack. Positions, combos and targets
 * belong to the player, whom this class only directs; its own state is the footstep timer and the
 * fields that gate the keyboard attack.
 */
#include "combat/units/PlayerControls.h"

#include "combat/combos/AnimComboController.h"
#include "combat/combos/ComboExecutor.h"
#include "combat/units/CombatListeners.h"
#include "combat/units/EnemyController.h"
#include "combat/units/PlayerController.h"
#include "engine/input/Inputs.h"
#include "world/sound/SoundManager.h"

namespace Vardello {

void PlayerControls::Update(float deltaTime)
{
    HandleMovement(deltaTime);
    HandleKeyboardAttack();
}

bool PlayerControls::MustStandStill() const
{
    const IComboButtons* buttons = Service<IComboButtons>::Get();
    return player.IsPlayingCombo() || player.IsMovementBlocked() || Inputs::IsHeld(Key::Space) ||
           (buttons && buttons->IsComboButtonPressed());
}

void PlayerControls::HandleMovement(float deltaTime)
{
    // Clamped so that a diagonal of (1, 1) is no faster than straight ahead, while half a
    // deflection still walks at half speed.
    const Vec3 direction = MustStandStill() ? Vec3() : ClampLength(PlayerController::ReadInputWorldDir(), 1);
    if (direction != Vec3()) {
        const IMoveSpeedCheat* cheat = Service<IMoveSpeedCheat>::Get();
        const float speed = player.MoveSpeed() * (cheat ? cheat->GetMoveSpeedMultiplier() : 1);
        player.ChangePosition(direction * speed * deltaTime, "PlayerController.HandleMovement");
        TickFootsteps(deltaTime);
    }
    // Called when standing still too, so that the fighter keeps turning towards its target.
    Face(direction, deltaTime);
}

void PlayerControls::Face(Vec3 walkDirection, float deltaTime)
{
    const Unit* target = player.LookTarget();
    const Vec3 look = target ? target->Object().Position() - player.Position() : walkDirection;
    if (player.IsPlayingCombo())
        player.Face(look);
    else
        player.TurnTowards(look, deltaTime);
}

void PlayerControls::TickFootsteps(float deltaTime)
{
    // Runs down only while walking. It starts at 0, so the very first step sounds at once.
    footstepTimer -= deltaTime;
    if (footstepTimer > 0)
        return;
    Sound::PlayOneShot(Sound::SoundNames::MOVE_FOOTSTEP);

    const AnimComboController* animation = player.AnimationDriver();
    const float pace = animation ? animation->LocomotionSpeedMult() : ReferenceLocomotionMult;
    const float interval = player.AggroTarget() ? footstepIntervalCombat : footstepIntervalNormal;
    // A faster animation shortens the interval: 0.5 at pace 6 gives 0.5 * 3 / 6 = 0.25, and at
    // pace 12 the result of 0.125 is raised to 0.18. The floor of 0.01 prevents division by zero.
    footstepTimer = std::max(interval * ReferenceLocomotionMult / std::max(pace, 0.01f), MinFootstepInterval);
}

void PlayerControls::HandleKeyboardAttack()
{
    const bool isReady = attackState == AttackState::Idle && Time::Now() >= nextAttackReadyTime;
    if (!Inputs::WasPressed(Key::Space) || !isReady || player.IsMovementBlocked() || !player.comboExecutor)
        return;

    const auto& combos = player.combos.Items();
    const auto first = std::ranges::find_if(combos, &Combat::RuntimeCombo::IsUnlocked);
    // Takes the first unlocked combo in list order, aimed at the closest enemy within 2 * 4 = 8.
    // The target may be null.
    if (first != combos.end())
        player.comboExecutor->StartCombo(first->get(), player.FindClosestEnemy(2 * player.AttackRadius()));
}

} // namespace Vardello
