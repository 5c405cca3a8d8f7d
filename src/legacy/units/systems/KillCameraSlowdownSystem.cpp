/*
 * Plays a slow-motion close-up in three timed phases: StepIn slows the game and turns to the focus
 * camera, Active pulses the slowdown, and StepOut sends the camera back while the speed recovers.
 * Starting saves the brain's blend settings and OnUpdate moves the phases on in that order.
 * Complete then restores the settings and the time scale, and returns to None, the only phase from
 * which a new start is accepted.
 */
#include "legacy/units/systems/KillCameraSlowdownSystem.h"

#include "engine/camera/CameraBrain.h"
#include "engine/core/Math.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneObject.h"
#include "foundation/services/LegacyService.h"
#include "legacy/models/combos/SkillHitsModel.h"
#include "legacy/units/Unit.h"
#include "legacy/units/systems/CameraRig.h"

namespace Content::Scripts::Systems {

namespace {

constexpr float StepInScale = 0.05f;
constexpr float ActiveScale = 0.02f;
constexpr float PulseDepth = 0.03f;

} // namespace

void KillCameraSlowdownSystem::OnCreate()
{
    Utils::Service<KillCameraSlowdownSystem>::Set(this);
}

void KillCameraSlowdownSystem::OnStart()
{
    mainCamera = Utils::Service<Cameras::MainCamera>::Get();
    focusCamera = Utils::Service<Cameras::FocusCamera>::Get();
}

void KillCameraSlowdownSystem::StartKillCamera(Units::Unit* target, const SkillHits::SkillHitModel& hit,
                                               Melee::MeleeStance& stance)
{
    if (!target || phase != KillCameraPhases::None)
        return;
    const Melee::AttackDuration durations = hit.GetAttackDurations(stance);
    StartKillCamera(&target->Object(), durations.Strike, durations.Recovery);
}

void KillCameraSlowdownSystem::StartKillCamera(Engine::SceneObject* target, float strikeSeconds, float recoverySeconds)
{
    // A start during the effect would save the effect's own blend settings as the originals, and
    // Complete would then restore those.
    if (!target || phase != KillCameraPhases::None)
        return;
    attackRecovery = recoverySeconds;
    stepInDuration = STEP_IN;
    // Half the strike, capped at 1, on top of the minimum: a strike of 1 second gives 1.0, and one
    // of 2 or more gives 1.5.
    strikeDuration = MIN_STRIKE + Engine::Clamp01(strikeSeconds * 0.5f);
    recoveryDuration = Engine::SmoothStep(MIN_RECOVERY, MAX_RECOVERY, recoverySeconds * RECOVERY_SCALE);
    Engine::Time::SetTimeScale(TIME_LAYER, StepInScale);
    if (Engine::CameraBrain* brain = mainCamera ? mainCamera->Brain() : nullptr) {
        originalBlendTime = brain->defaultBlend.time;
        originalIgnoreTimeScale = brain->ignoreTimeScale;
        // The blends run in real time while the game crawls.
        brain->defaultBlend.time = STEP_IN;
        brain->ignoreTimeScale = true;
    }
    if (focusCamera && focusCamera->VirtualCamera())
        focusCamera->VirtualCamera()->trackingTarget = target;
    Cameras::MakeFocusLive(focusCamera, mainCamera, true);
    phase = KillCameraPhases::StepIn;
}

void KillCameraSlowdownSystem::OnUpdate()
{
    // Scaled time would stretch the timers along with the game: at a scale of 0.02, half a second
    // would last 25.
    const float dt = Engine::Time::UnscaledDelta();
    switch (phase) {
    case KillCameraPhases::None:
        return;
    case KillCameraPhases::StepIn:
        if ((stepInDuration -= dt) <= 0) {
            // The next phase starts counting in the next frame; time overshot here is not carried
            // over.
            phase = KillCameraPhases::Active;
            Engine::Time::SetTimeScale(TIME_LAYER, ActiveScale);
        }
        return;
    case KillCameraPhases::Active:
        // With PingPong running between 0 and 1, the scale swings between 0.02 and 0.05.
        Engine::Time::SetTimeScale(
            TIME_LAYER, ActiveScale + PulseDepth * Engine::PingPong(Engine::Time::UnscaledNow() * PULSE_SPEED, 1));
        if ((strikeDuration -= dt) <= 0) {
            phase = KillCameraPhases::StepOut;
            // Done as StepOut begins, so that the camera travels while the speed recovers; the
            // real-time blend settings last until Complete.
            ReturnCamera();
        }
        return;
    case KillCameraPhases::StepOut: {
        recoveryDuration -= dt;
        // An attack without a recovery has nothing to ease over: the game is back at full speed.
        const float recovered = attackRecovery > 0 ? Engine::Clamp01(1 - recoveryDuration / attackRecovery) : 1;
        // For an attack recovery of 1 second with 0.25 left on the timer, recovered is 0.75 and
        // the scale 0.05 + 0.95 * 0.75 = 0.7625. While the timer exceeds the attack's recovery,
        // the clamp holds the scale at 0.05.
        Engine::Time::SetTimeScale(TIME_LAYER, StepInScale + (1 - StepInScale) * recovered);
        if (recoveryDuration <= 0)
            Complete();
        return;
    }
    }
}

void KillCameraSlowdownSystem::ForceExit()
{
    // Without a running effect there is nothing to give back, and nothing remembered to give.
    if (phase == KillCameraPhases::None)
        return;
    // During StepOut the camera is already on its way back, and this only sets the same values
    // again.
    ReturnCamera();
    Complete();
}

void KillCameraSlowdownSystem::ReturnCamera()
{
    if (focusCamera && focusCamera->VirtualCamera())
        focusCamera->VirtualCamera()->trackingTarget = nullptr;
    Cameras::MakeFocusLive(focusCamera, mainCamera, false);
}

void KillCameraSlowdownSystem::Complete()
{
    if (Engine::CameraBrain* brain = mainCamera ? mainCamera->Brain() : nullptr) {
        brain->defaultBlend.time = originalBlendTime;
        brain->ignoreTimeScale = originalIgnoreTimeScale;
    }
    Engine::Time::SetTimeScale(TIME_LAYER, 1);
    phase = KillCameraPhases::None;
}

void KillCameraSlowdownSystem::OnDestroy()
{
    // The game must not stay slowed by an effect whose owner is gone.
    if (phase != KillCameraPhases::None)
        Engine::Time::SetTimeScale(TIME_LAYER, 1);
}

} // namespace Content::Scripts::Systems
