#pragma once

#include "combat/combos/StrikeTimeline.h"

#include <optional>

namespace Vardello {
class AnimComboController;
class Unit;
} // namespace Vardello

namespace Vardello::Combat {

/// Moves one fighter through its strikes: the player's dash and lunge, and anyone's jump arc and spin.
class StrikeMotion {
public:
    /// The animation driver may be missing.
    void Bind(Unit& fighter, AnimComboController* animation);

    /// Starts the player's dash to a target close by. Returns how long it will take: 0 without a dash.
    float TrySetupDashForCurrentStrike(const Combo::StrikeRef& strikeRef, const Unit* target, double now);
    void UpdateDashPhase(double now);

    /// Forgets the last lunge and frees the aim; remembers the model's height for the arc.
    void BeginStrike();
    /// The player faces the target, locks the aim on it, and lunges if it stands a little too far.
    void LungeAt(const Unit& target, Vec3 stick);
    /// The player's step into empty air, when the stick is held.
    void LungeAlong(Vec3 stick);
    bool IsAimLocked() const { return lungeTargetLocked; }

    /// For each frame of the strike window; progress runs from 0 to 1 over it.
    void UpdateDashMoveXZ(const Combo::StrikeRef& strikeRef, float progress);
    void UpdateArcAndSpinModel(const Combo::StrikeRef& strikeRef, float progress);
    /// Puts the model back on the ground, facing forward and open to attack.
    void Land();
    /// Ends the dash and the lunge.
    void Stop();

    /// Turns the fighter; a direction without horizontal length is ignored.
    void FacePoint(Vec3 direction);

private:
    struct Dash {
        Vec3 from;
        Vec3 to;
        TimeWindow time;
    };

    void ApplyPosition(Vec3 delta, const char* reason);
    void SetAirborne(bool airborne);
    void SetDashLocomotion(bool dashing);

    Ref<Unit> owner;
    Ref<AnimComboController> simpleAnim;
    std::optional<Dash> dash;
    /// The whole displacement of the lunge, and how much of the strike it has followed.
    Vec3 lunge;
    float lungeProgressPrev = 0;
    bool lungeTargetLocked = false;
    bool jumpUntargetableActive = false;
    /// What the model had before the arc and the spin changed it.
    std::optional<float> modelBaseLocalY;
    std::optional<Quat> modelBaseLocalRotation;
};

} // namespace Vardello::Combat
