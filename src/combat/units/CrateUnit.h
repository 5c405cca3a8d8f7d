#pragma once

#include "combat/units/EnemyController.h"

namespace Vardello {

/// A breakable crate. It is spawned, targeted, hit and looted like an enemy, but stands still, blocks the way, and
/// bursts into its pieces: the children of its model root.
class CrateUnit final : public EnemyController {
public:
    /// A piece of this name vanishes instead of flying.
    static constexpr const char* HiddenPieceName = "SM_Prop_Crate_Wall_01.005";
    static constexpr float CrateFlashDuration = hitFlashDuration;

    /// Unless a spawner gives it others.
    float crateHp = 80;
    float targetableRadius = 4.5f;
    /// How the pieces fly, in metres and radians a second.
    float burstSpeedMin = 2;
    float burstSpeedMax = 4;
    float upwardSpeedMin = 2;
    float upwardSpeedMax = 3.5f;
    float spinSpeed = 6;
    float pieceMass = 1;
    float pieceDrag = 1;
    float pieceAngularDrag = 4;
    /// The seconds that a piece lasts, the last of which it spends shrinking.
    float piecesLifetime = 3;
    float shrinkDuration = 0.6f;
    Template destroyVfx;
    float vfxHeightOffset = 0.5f;

    /// Locks its movement and switches its agent off.
    void PinStatic();
    /// Fits a collider and a navigation obstacle around its meshes.
    void SetupSolidObstacle();
    /// Plays the effect and throws the pieces.
    void ExplodePieces();

    void ResetForPool() override;
    float MaxTargetableDistance() const override { return targetableRadius; }
    bool IgnoreLineOfSight() const override { return true; }
    Unit* TryGetCurrentTarget(float) override { return nullptr; }

private:
    void OnCreate() override;
    void OnUpdate() override;
    void OnDeath() override;
    bool IsMovable() const override { return false; }

    void Throw(SceneObject& piece);

    std::vector<Ref<SceneObject>> pieces;
};

} // namespace Vardello
