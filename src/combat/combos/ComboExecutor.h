#pragma once

#include "combat/combos/StrikeMotion.h"
#include "combat/hits/StrikeEffect.h"

#include <set>

namespace Vardello {

namespace Combat {
class IStrikeInterceptor;
class RuntimeCombo;
} // namespace Combat

/// Plays a fighter's combos strike by strike, on scaled time: aim, motion, animation, effects, the hit and its
/// feedback.
class ComboExecutor : public Component {
public:
    /// Starts the combo, after its preview if it has one. Silently refuses while another runs, or when this one is
    /// missing, empty or cooling down. The player may leave the enemy out; anyone else needs a living one.
    void StartCombo(Combat::RuntimeCombo* runtimeCombo, Unit* enemy = nullptr);
    /// Stops the running combo at once.
    void Cancel();

    /// Whether a combo is running.
    bool IsActive() const { return state == State::Running; }
    /// Also true for a moment after the last impact, while the pose recovers.
    bool IsExecuting() const { return state != State::Idle; }
    /// Whether the current strike needs no target, or has one that can be hit.
    bool HasTarget() const;

    Unit* OwnerUnit() const { return ownerUnit; }
    Unit* CurrentTarget() const { return target; }
    /// The combo being played, or else the last one offered to StartCombo, even if it was refused.
    Combat::RuntimeCombo* CurrentCombo() const { return combo; }
    /// One past the last strike once the combo has run to its end.
    int CurrentStrikeIndex() const { return strikeIndex; }
    /// The current combo's entry at the current index; null when there is none.
    const Combo::StrikeRef* GetStrikeRef() const;
    /// The animation record of the strike begun last; may be null.
    const Combat::Strike* CurrentStrike() const { return strike; }
    float CurrentStrikeDamage() const { return perStrikeDamage; }

    /// The player's reach with a targeted hit, and how far the player's aim looks.
    static float GetEffectiveHitRadius();
    static float GetEffectiveDetectRadius();

    /// Interceptors are only listed: no strike waits for them, since previews play before the whole combo.
    void RegisterInterceptor(Combat::IStrikeInterceptor* interceptor);
    void UnregisterInterceptor(const Combat::IStrikeInterceptor* interceptor);

    /// Both are found on the object when unset; the animation driver may stay missing.
    Ref<AnimComboController> simpleAnim;
    Ref<Unit> ownerUnit;

    /// When a strike's animation starts, and after its impact.
    Event<ComboExecutor&> OnStrikeStart;
    Event<ComboExecutor&> OnStrikeEnd;
    /// When the combo finishes or is cancelled.
    Event<> OnFinish;

private:
    enum class State { Idle, Running, FinishingTail };
    /// How far the current strike has got.
    enum class Phase { Waiting, Begun, Animating };

    void OnCreate() override;
    void OnUpdate() override;
    void OnDisable() override;

    void StartExecution();
    void UpdatePlayerAim(const Combo::StrikeRef& strikeRef);
    void BeginStrike(const Combo::StrikeRef& strikeRef, double now);
    /// The player lunges at the target, or along the stick; anyone else only turns to the target.
    void ResolveLungeForStrike();
    void ResolveLungeForEnemy();
    float ComputeStrikeDamage() const;
    void Retarget();
    void PlayStrikeWindow(const Combo::StrikeRef& strikeRef, double now);
    void StartStrikeAnimation(const Combo::StrikeRef& strikeRef);
    void Impact(const Combo::StrikeRef& strikeRef);
    int ApplyHit(const Combo::StrikeRef& strikeRef);
    void RewardPlayerHit(int victims);
    void EndStrike();
    void Finish();
    void BecomeIdle();

    Ref<Unit> target;
    Ref<Combat::RuntimeCombo> combo;
    /// Held for the whole run: an enemy's RuntimeCombo may be given another definition meanwhile.
    std::shared_ptr<const Combo> definition;
    const Combat::Strike* strike = nullptr;
    State state = State::Idle;
    Phase phase = Phase::Waiting;
    bool ownerIsPlayer = false;
    bool awaitingPreview = false;
    int strikeIndex = 0;
    float perStrikeDamage = 0;
    Combat::StrikeTimeline timeline;
    Combat::StrikeMotion motion;
    Combat::Hits::StrikeEffects effects;
    /// The main targets struck so far in this run, by instance id.
    std::set<int> hitEnemies;
    std::vector<Ref<Combat::IStrikeInterceptor>> strikeInterceptors;
    /// Owns the pending end of the finishing tail.
    Scope tail;
};

} // namespace Vardello
