#pragma once

#include "engine/scene/Component.h"

namespace Melee {
class MeleeStance;
}

namespace Content::Scripts::SkillHits {
class SkillHitModel;
}

namespace Content::Scripts::Units {
class Unit;
}

namespace Content::Scripts::Cameras {
class FocusCamera;
class MainCamera;
} // namespace Content::Scripts::Cameras

namespace Content::Scripts::Systems {

enum class KillCameraPhases { None = 0, StepIn = 1, Active = 2, StepOut = 3 };

/// The kill camera: when the player's blow will finish a camp's last enemy, the focus camera frames the victim while
/// game time slows to a crawl, pulses, and recovers. Its timers run in real seconds. Stores itself in its slot when
/// created.
class KillCameraSlowdownSystem final : public Engine::Component {
public:
    /// The layer of the time scale that it owns.
    static constexpr int TIME_LAYER = 100;
    static constexpr float STEP_IN = 0.6f;
    static constexpr float MIN_STRIKE = 0.5f, MAX_STRIKE = 1.5f;
    static constexpr float MIN_RECOVERY = 0.3f, MAX_RECOVERY = 1.5f;
    static constexpr float RECOVERY_SCALE = 0.8f;
    static constexpr float PULSE_SPEED = 2;

    /// Starts the effect on the victim for a killing attack whose strike and recovery last so many seconds; ignored
    /// for a missing target or while the effect runs.
    void StartKillCamera(Engine::SceneObject* target, float strikeSeconds, float recoverySeconds);
    /// The same for the victim of the killing hit, with the phases that the hit's attack takes on the attacker's
    /// stance.
    void StartKillCamera(Units::Unit* target, const SkillHits::SkillHitModel& hit, Melee::MeleeStance& stance);
    /// Returns the camera and ends the effect at once, whatever its phase.
    void ForceExit();

    KillCameraPhases Phase() const { return phase; }
    float StrikeDuration() const { return strikeDuration; }
    float RecoveryDuration() const { return recoveryDuration; }

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;
    void ReturnCamera();
    void Complete();

    Engine::Ref<Cameras::MainCamera> mainCamera;
    Engine::Ref<Cameras::FocusCamera> focusCamera;
    KillCameraPhases phase = KillCameraPhases::None;
    /// The killing attack's recovery, which the step-out eases over.
    float attackRecovery = 0;
    float stepInDuration = 0;
    float strikeDuration = 0;
    float recoveryDuration = 0;
    float originalBlendTime = 0;
    bool originalIgnoreTimeScale = false;
};

} // namespace Content::Scripts::Systems
