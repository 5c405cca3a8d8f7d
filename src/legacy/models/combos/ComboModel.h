#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Tracked.h"
#include "legacy/core/GameData.h"
#include "legacy/models/combos/ComboOwnership.h"
#include "legacy/models/combos/IComboOwner.h"
#include "legacy/models/combos/SkillHitsModel.h"
#include "legacy/models/stats/StatContainer.h"

#include <functional>

namespace Content::Scripts::DataModels {

using Data::Scripts::ComboEntry;
using Data::Scripts::ComboTypes;
using Units::UnitGroupFlags;

/// A saved instance of a combo kind: the skill hits that a unit plays once the combo holds one of its melee keys. It
/// runs its cooldown, follows which of its hits the unit's stance plays, charges the owner's mana when it finishes,
/// answers whether it may be used against a target and estimates its damage. How it comes on and goes off a unit is
/// its Ownership().
class ComboModel final : public ChildModel<ComboEntry, ComboData> {
public:
    static constexpr std::int32_t NOT_EQUIPPED_ID = -1;
    static constexpr std::int32_t START_HIT_INDEX = -1;
    using SkillHitPtr = std::shared_ptr<SkillHits::SkillHitModel>;

    ComboModel(Engine::Lifetime lifetime, std::shared_ptr<const ComboEntry> entry, std::shared_ptr<ComboData> data);

    Stats::StatContainer<Stats::StatParameters>& Stats() { return stats; }
    /// The hits in playing order.
    const std::vector<SkillHitPtr>& SkillHits() const { return skillHits; }
    const std::string& Guid() const { return Data().Guid(); }
    std::string ComboKey() const { return Data().ComboKey->Value().value_or(""); }
    Data::Scripts::Rarity Rarity() const { return Data::Scripts::SavedRarity(Data().Rarity->Value()); }
    bool IsPlayerOwner() const { return Data().IsPlayerOwner->Value(); }
    float ManaCostUsage() const;
    /// The cooldown stat shortened by a tenth per point of the owner's intelligence, at least 0.1 s. It follows the
    /// stat and the owner, not a change of the owner's intelligence alone.
    float MaxCooldown() const { return maxCooldown.Value(); }
    float Cooldown() const { return CooldownTimer(); }
    /// The hit last used; null before the first hit and for a combo without hits.
    SkillHitPtr CurrentHit() const;
    /// The hit after the last one used, the first before any; null for a combo without hits.
    SkillHitPtr NextHit() const;
    /// One hit per limb of every skill hit.
    std::int32_t MaxPossibleHits() const;
    /// Equipped, ready, and its owner can pay the mana.
    bool IsAvailableToUse() const;
    ComboTypes Type() const { return Entry().type; }
    bool IsAvailableForPlayer() const { return Entry().availableForPlayer; }
    UnitGroupFlags TargetGroupFlags() const { return Entry().targetGroupFlags; }
    const std::string& DevelopComboWeight() const { return Entry().developComboWeight; }
    bool UnAvailableIfTargetInAttack() const { return Entry().unAvailableIfTargetInAttack; }
    bool RequiresContinuousInput() const { return Entry().requiresContinuousInput; }

    /// Seconds of cooldown left; ready at or below 0.
    float CooldownTimer() const { return cooldownTimer.Value(); }
    void SetCooldownTimer(float seconds) { cooldownTimer.SetValue(seconds); }
    /// The place of the last used hit in the chain; START_HIT_INDEX before the first.
    std::int32_t LastUsedHitIndex() const { return lastUsedHitIndex.Value(); }
    void SetLastUsedHitIndex(std::int32_t index) { lastUsedHitIndex.SetValue(index); }
    /// The unit it is equipped on; null when not equipped, not yet re-equipped after loading, or destroyed. Its
    /// readers learn of its destruction too.
    IComboOwner* OwnerUnit() const { return ownership.OwnerUnit(); }
    /// Equipping on a unit and taking off again.
    ComboOwnership& Ownership() { return ownership; }
    const ComboOwnership& Ownership() const { return ownership; }
    /// Written by the owner as it checks its target; read by the combo screens.
    bool IsOwnerTargetValidForCombo() const { return isOwnerTargetValidForCombo.Value(); }
    void SetIsOwnerTargetValidForCombo(bool valid) { isOwnerTargetValidForCombo.SetValue(valid); }
    // Saved: a write reaches the file at the next save.
    bool IsEquipped() const { return Data().IsEquipped->Value(); }
    void SetIsEquipped(bool equipped) { Data().IsEquipped->SetValue(equipped); }
    /// The root id of its chain in the owner's combo tree; NOT_EQUIPPED_ID when not equipped.
    std::int32_t ComboId() const { return Data().ComboId->Value(); }
    void SetComboId(std::int32_t id) { Data().ComboId->SetValue(id); }
    Melee::MeleeKey MeleeKey() const;
    void SetMeleeKey(Melee::MeleeKey key);

    /// Usable, an attack, and fit for the target's group and state; true without a target.
    bool IsAvailableToAttack(const IComboOwner* target) const;
    /// Usable, a defence, and fit for the target's group; true without a target.
    bool IsAvailableToDefend(const IComboOwner* target) const;
    /// The flags are not None and every one of them is a target group of the combo.
    bool IsInTargetGroup(UnitGroupFlags flags) const;
    /// Starts the cooldown from the first hit again and charges the owner its mana.
    void ForceCooldown();
    /// A press of the combo fell short because its target stood beyond the owner's reach: the combo says so for a
    /// moment, so that the player sees what the press waits for.
    void NoteTargetOutOfReach();
    /// Whether a press fell short for want of reach a moment ago.
    bool WaitsForReach() const { return outOfReachTimer > 0; }
    /// The owner's stance entered a strike: follows the hit while ready.
    void OnUseHit(std::int32_t comboId, std::int32_t hitIndex);
    /// The owner's stance entered a recovery: the last hit's puts the combo on cooldown.
    void OnPlayHit(std::int32_t comboId, std::int32_t hitIndex);
    /// Counts the modifier on the combo's stat while the lifetime lasts, and while the enabled cell, if any, holds.
    void RegisterStat(const Engine::Lifetime& lifetime, Stats::StatParameters parameter,
                      Stats::StatModifierValuePtr value, const Stats::StatInfo& info,
                      Stats::EnabledCell enabled = nullptr);
    /// The owner's damage with that limb at the hit number (1 for the first); 0, with a logged error, when not
    /// equipped.
    double GetCurrentDamageByLimb(const std::string& limb, std::int32_t hitNumber) const;
    /// The unit's damage over every limb of every hit, without the rarity; 0, with a logged error, without a unit.
    double GetAllComboDamage(const IComboOwner* unit) const;
    /// Whether the hit after the one at hitIndex (0 for the first) would take the target's last hit points.
    bool WillKillTarget(const IComboOwner* target, const std::string& limb, std::int32_t hitIndex) const;
    /// One rarity up, without a bound.
    void UpgradeByMerge();

    void OnInitialize() override;
    void OnUpdate(float deltaTime) override;
    void OnDispose() override;

    /// Told the new cooldown when the combo goes on cooldown.
    std::function<void(float)> onCooldown;

private:
    /// Usable, of the type, and fit for the target's group; true without a target.
    bool FitsTarget(ComboTypes type, const IComboOwner* target) const;

    Stats::StatContainer<Stats::StatParameters> stats;
    std::vector<SkillHitPtr> skillHits;
    Engine::Atom<float> cooldownTimer;
    /// Counts down the moment for which a press that fell short for want of reach is shown.
    float outOfReachTimer = 0;
    Engine::Atom<std::int32_t> lastUsedHitIndex;
    ComboOwnership ownership;
    Engine::Atom<bool> isOwnerTargetValidForCombo;
    Engine::Computed<float> maxCooldown;
};

} // namespace Content::Scripts::DataModels
