#pragma once

#include "engine/reactive/Atom.h"
#include "legacy/core/Model.h"
#include "legacy/models/stats/StatContainer.h"
#include "legacy/models/stats/StatParameters.h"

#include <memory>
#include <vector>

namespace Content::Scripts::DataModels {

class ShieldModel;

/// One charge of the player's shield: ready while its cooldown timer is at 0.
class ShieldCharge {
public:
    /// The shield outlives its charges.
    explicit ShieldCharge(const ShieldModel& shield);
    virtual ~ShieldCharge() = default;

    /// The owning shield's lifetime, to which the timer is bound.
    virtual const Engine::Lifetime& Lifetime() const;
    /// Seconds of cooldown left; a tracked read.
    float CooldownTimer() const { return cooldownTimer.Value(); }
    /// An equal value changes nothing.
    void SetCooldownTimer(float seconds) { cooldownTimer.SetValue(seconds); }
    bool InCooldown() const { return CooldownTimer() > 0; }
    /// The owning shield's ChargeCooldown.
    float MaxCooldown() const;

private:
    const ShieldModel& shield;
    Engine::Atom<float> cooldownTimer;
};

/// The older player's active guard: a press raises the guard for a second at defence 99 and spends one of a few
/// charges, each of which recharges on its own. Charges live in memory only: every start begins with all of them
/// ready.
class ShieldModel final : public Model {
public:
    using Charge = std::shared_ptr<ShieldCharge>;

    explicit ShieldModel(Engine::Lifetime lifetime);

    Stats::StatContainer<Stats::StatParameters>& Stats() { return stats; }
    /// The ShieldCharges stat, rounded half to even.
    std::int32_t MaxCharges() const { return maxCharges.Value(); }
    float ParryTime() const { return parryTime.Value(); }
    float ChargeCooldown() const { return chargeCooldown.Value(); }
    /// Oldest first; a tracked read that follows the list's length.
    const std::vector<Charge>& Charges() const;
    /// Some charge is ready.
    bool CanActivate() const;
    /// Raises the player's guard on the first ready charge; false, touching nothing, without a ready charge, a
    /// player with a target, or while he already blocks.
    bool TryActivate();
    /// Lowers the guard and gives back the defence it had, when the player blocks; otherwise nothing.
    void Deactivate();

    void OnInitialize() override;
    /// Cools the charges, and lowers the guard once its second is over.
    void OnUpdate(float deltaTime) override;
    void RegisterService() override { StoreIn<ShieldModel>(); }

private:
    /// Grows the list with ready charges, or cuts it from the end.
    void Resize(std::int32_t count);
    void CoolDown(float deltaTime);

    Stats::StatContainer<Stats::StatParameters> stats;
    std::vector<Charge> charges;
    Engine::Atom<std::int32_t> chargesVersion;
    float initialDefence = 0;
    float shieldActiveTimer = 0;
    Engine::Computed<std::int32_t> maxCharges;
    Engine::Computed<float> parryTime;
    Engine::Computed<float> chargeCooldown;
};

} // namespace Content::Scripts::DataModels
