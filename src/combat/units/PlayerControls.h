#pragma once

#include "foundation/Prelude.h"

namespace Vardello {

class PlayerController;

/// Walks and turns the player's fighter by the stick, with its footsteps, and attacks on the space bar.
class PlayerControls {
public:
    enum class AttackState { Idle, Windup, Impact, Recovery };

    /// The locomotion speed at which footsteps have their plain intervals.
    static constexpr float ReferenceLocomotionMult = 3;
    static constexpr float MinFootstepInterval = 0.18f;

    explicit PlayerControls(PlayerController& player) : player(player) {}

    float footstepIntervalNormal = 0.5f;
    float footstepIntervalCombat = 0.55f;
    /// The keyboard attack waits for Idle, and for this game time.
    AttackState attackState = AttackState::Idle;
    float nextAttackReadyTime = 0;

    void Update(float deltaTime);

private:
    bool MustStandStill() const;
    void HandleMovement(float deltaTime);
    void Face(Vec3 walkDirection, float deltaTime);
    void TickFootsteps(float deltaTime);
    void HandleKeyboardAttack();

    PlayerController& player;
    float footstepTimer = 0;
};

} // namespace Vardello
