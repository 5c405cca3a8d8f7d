#pragma once

#include "legacy/core/GameData.h"
#include "legacy/melee/ComboItem.h"
#include "legacy/models/config/ModelConfigs.h"
#include "legacy/models/simple/AutoConfiguredParentModel.h"

#include <array>

namespace Melee {
class MeleeStance;
class Striker;
} // namespace Melee

namespace Content::Scripts::SkillHits {

using Data::Scripts::Config;
using Data::Scripts::SkillHitEntry;
using Units::Parameters::AttackTypes;

/// One strike of a combo: a combo item copied for each melee key that a combo may occupy, with the game's rules of
/// the hit. The copies have their own combo items and share their skills with the configured one.
class SkillHitModel final : public DataModels::ChildModel<SkillHitEntry, SkillHitData> {
public:
    /// The keys that a unit hands out to its combos, in this order.
    static constexpr std::array<Melee::MeleeKey, 4> AvailableMeleeKeys{Melee::MeleeKey::A, Melee::MeleeKey::B,
                                                                       Melee::MeleeKey::C, Melee::MeleeKey::D};

    SkillHitModel(Engine::Lifetime lifetime, std::shared_ptr<const SkillHitEntry> entry,
                  std::shared_ptr<SkillHitData> data);

    /// The copy made for the key; null for a key outside A to D, and without a configured combo item.
    std::shared_ptr<Melee::ComboItem> GetComboItem(Melee::MeleeKey key) const;
    /// The configured combo item itself, not a copy; null when none is configured.
    std::shared_ptr<const Melee::ComboItem> OriginalAsset() const;
    /// The copy of the interrupt combo item, keyed A; null when the hit has none.
    std::shared_ptr<Melee::ComboItem> InterruptComboItem() const;
    /// Seconds of each phase of the hit's skill at the speeds that the stance's arguments give; zero without a skill.
    Melee::AttackDuration GetAttackDurations(Melee::MeleeStance& stance) const;
    /// The first shape configuration of the striker's key, in list order; null when there is none.
    std::shared_ptr<Melee::TStrikerShapeConfig> TryGetStrikerShapeConfig(const Melee::Striker& striker) const;

    Melee::MeleeMode MeleeMode() const { return Entry().meleeMode; }
    AttackTypes AttackType() const { return Entry().attackType; }
    float AutoReleaseTimeout() const { return Entry().autoReleaseTimeout; }
    float InterruptComboTime() const { return Entry().interruptComboTime; }
    const std::vector<std::string>& Limbs() const { return Entry().limbs; }
    float CameraShakeImpulse() const { return Entry().cameraShakeImpulse; }
    float RagdollForceMultiplier() const { return Entry().ragdollForceMultiplier; }
    bool NonTarget() const { return Entry().nonTarget; }
    bool PureHit() const { return Entry().pureHit; }
    bool CanFallback() const { return Entry().canFallback; }
    bool UseReactionStateOnTarget() const { return Entry().useReactionStateOnTarget; }
    bool StopPlaybackWhenTargetDie() const { return Entry().stopPlaybackWhenTargetDie; }
    bool OwnerCantFallbackWhenUse() const { return Entry().ownerCantFallbackWhenUse; }
    bool IgnoreTargetCantFallbackWhenUse() const { return Entry().ignoreTargetCantFallbackWhenUse; }
    float ReactionStateOnTargetDuration() const { return Entry().reactionStateOnTargetDuration; }

    /// Makes the four keyed copies and the interrupt copy.
    void OnInitialize() override;

private:
    /// A copy of the asset whose combo item is set up for the key with the hit's mode, timeout and skill flags.
    std::shared_ptr<Utils::ComboItemAsset> CopyFor(const Utils::ComboItemAsset& asset, Melee::MeleeKey key) const;

    std::vector<std::shared_ptr<Utils::ComboItemAsset>> comboItemAssets;
    std::shared_ptr<Utils::ComboItemAsset> interruptComboItemAsset;
};

/// Every configured skill hit, one child per key.
class SkillHitsModel final
    : public DataModels::AutoConfiguredParentModel<SkillHitModel, SkillHitEntry, SkillHitData, SkillHitsModel> {
public:
    SkillHitsModel(Engine::Lifetime lifetime, std::shared_ptr<const Config<SkillHitEntry>> config,
                   DataModels::GameData& data)
        : AutoConfiguredParentModel(std::move(lifetime), std::move(config), data.SkillHits->Lookup())
    {
    }

    const std::vector<std::shared_ptr<SkillHitModel>>& All() const { return Values(); }
};

} // namespace Content::Scripts::SkillHits
