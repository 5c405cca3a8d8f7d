#pragma once

#include "legacy/models/PlayerCharacter.h"
#include "legacy/units/IPlayer.h"
#include "legacy/units/Unit.h"

namespace Engine {
class CameraImpulseSource;
}

namespace Content::Scripts::Units {

/// The player's fighter, one per scene: it comes back where the save left it, takes up its saved combos (and the
/// first session's presets), picks the nearest target outside an attack, leaves a fight that it walks away from,
/// scales its attack-range marker and comes back to life through Revive. Stores itself in its slots when created.
class Player final : public Unit, public IPlayer, public IPlayerCharacter {
public:
    /// How far a marker of scale 1 reaches beyond the attack distance it shows, and how wide it is.
    static constexpr float AttackRangeOffset = 1.2f, AttackRangeSize = 10;

    /// The ground marker of the attack distance.
    Engine::Ref<Engine::SceneObject> attackRange;
    /// Shaken by the player's hits.
    Engine::Ref<Engine::CameraImpulseSource> cameraShakeImpulse;
    /// Seconds of movement input while in "Combat".
    float escapeTimer = 0;

    Engine::CameraImpulseSource* CameraShakeImpulse() const { return cameraShakeImpulse; }
    /// The player's "Move" action: the on-screen stick, the keys or a gamepad, through the engine's one input path.
    static Engine::Vec2 PlayerInput();
    /// Whether the "Move" action is pushed.
    bool HasInput() const;
    /// Whether the character did not step this frame; the crowd reads it.
    bool IsStaying() const;

    /// Whole again at home, registered and idle.
    void Revive() override;
    using Unit::Character;
    Engine::Character& Character() override { return Unit::Character(); }
    double MaxHealth() const override { return Unit::MaxHealth(); }
    double Health() const override { return Unit::Health(); }
    /// Kept within 0 and MaxHealth, as every change of his health is.
    void SetHealth(double value) override { Unit::SetHealth(value); }
    Engine::Vec3 Position() const override { return Unit::Position(); }

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;

    void RestoreSavedPosition(DataModels::UnitsModel& units);
    void EquipSavedCombos();
    void LeaveFightWhenWalkingAway();
    void ScaleAttackRange() const;
};

} // namespace Content::Scripts::Units
