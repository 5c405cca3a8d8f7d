/*
 * Runs a combo through its cycle of use. OnInitialize resets the hit position, registers the base
 * stats and collects the skill hits; OnUseHit then moves the position, and OnPlayHit calls
 * ForceCooldown at the last hit, which resets the position, starts the timer and charges mana.
 * OnUpdate runs the timer down, and while it is above 0 the combo refuses use and ignores hits.
 * Damage figures come from a ComboDamage built for the call over the collected hits.
 */
#include "legacy/models/combos/ComboModel.h"

#include "engine/character/Character.h"
#include "engine/core/Log.h"
#include "legacy/core/SerializableCollections.h"
#include "legacy/models/balance/Balance.h"
#include "legacy/models/combos/ComboDamage.h"
#include "legacy/models/simple/ParameterTargets.h"
#include "legacy/models/units/UnitsModel.h"

#include <algorithm>

namespace Content::Scripts::DataModels {

namespace {

using Stats::StatParameters;

/// The cooldown formula's constants: each point of the owner's intelligence takes this share off the cooldown, which
/// never falls below the floor, in seconds.
constexpr float CooldownCutPerIntelligence = 0.1f;
constexpr float ShortestCooldown = 0.1f;

std::int32_t Wrapped(std::int32_t index, std::size_t count)
{
    // C++'s % keeps the sign of the left side; the hit position wraps like a ring.
    const auto size = static_cast<std::int32_t>(count);
    // With 3 hits, index -1 gives -1 % 3 = -1 and ends as 2, while index 3 gives 0. The count must
    // not be 0, so callers test for an empty list first.
    return ((index % size) + size) % size;
}

} // namespace

// The cooldown lambda reads stats and ownership, which the class declares before maxCooldown, so
// they are built before it and destroyed after it.
ComboModel::ComboModel(Engine::Lifetime lifetime, std::shared_ptr<const ComboEntry> entry,
                       std::shared_ptr<ComboData> data)
    : ChildModel(lifetime, std::move(entry), std::move(data)),
      stats(lifetime, Stats::StatParametersUtils::GetBoostOutputType), cooldownTimer(lifetime, 0.f),
      lastUsedHitIndex(lifetime, START_HIT_INDEX), ownership(lifetime, *this),
      isOwnerTargetValidForCombo(lifetime, true), maxCooldown(lifetime, [this] {
          const auto cooldown = static_cast<float>(stats.GetValue(StatParameters::Cooldown));
          const IComboOwner* owner = OwnerUnit();
          // The intelligence is a plain number of the unit: reading it makes no dependency.
          const Engine::NoWatch plain;
          const float intelligence =
              owner ? static_cast<float>(owner->GetParameterValueByKey(StatParameters::Intelligence)) : 0.f;
          // A cooldown of 5 s with intelligence 3 becomes (1 - 0.3) * 5 = 3.5 s. From intelligence
          // 10 on the factor is no longer positive, and the floor of 0.1 s takes over.
          return std::max((1.f - intelligence * CooldownCutPerIntelligence) * cooldown, ShortestCooldown);
      })
{
}

void ComboModel::OnInitialize()
{
    ChildModel::OnInitialize();
    SetLastUsedHitIndex(START_HIT_INDEX);
    Balance::RegisterBaseStats(stats, Lifetime(), Balance::Balance::Combos::GetCombosBaseStats(ComboKey()));
    const auto& hits = Utils::Service<SkillHits::SkillHitsModel>::Require();
    // A key without a skill hit is passed over: the combo plays the hits that exist.
    for (const std::string& key : Entry().skillHitKeys)
        if (auto hit = hits.TryGet(key))
            skillHits.push_back(std::move(hit));
}

void ComboModel::OnUpdate(float deltaTime)
{
    ChildModel::OnUpdate(deltaTime);
    // The last step can carry the timer a little below 0, which is why readiness is tested as <= 0
    // and not as equality.
    if (CooldownTimer() > 0)
        SetCooldownTimer(CooldownTimer() - deltaTime);
    outOfReachTimer = std::max(0.f, outOfReachTimer - deltaTime);
}

void ComboModel::OnDispose()
{
    ChildModel::OnDispose();
    ownership.Dispose();
}

float ComboModel::ManaCostUsage() const
{
    return Balance::Balance::Combos::GetManaCostUsage(ComboKey());
}

ComboModel::SkillHitPtr ComboModel::CurrentHit() const
{
    const std::int32_t index = LastUsedHitIndex();
    if (index < 0 || skillHits.empty())
        return nullptr;
    return skillHits[Wrapped(index, skillHits.size())];
}

ComboModel::SkillHitPtr ComboModel::NextHit() const
{
    if (skillHits.empty())
        return nullptr;
    // Before the first hit the index is -1, so the sum is 0 and picks the first hit; after the
    // last one the chain wraps to the first again.
    return skillHits[Wrapped(LastUsedHitIndex() + 1, skillHits.size())];
}

std::int32_t ComboModel::MaxPossibleHits() const
{
    return ComboDamage(skillHits).MaxPossibleHits();
}

bool ComboModel::IsAvailableToUse() const
{
    const IComboOwner* owner = OwnerUnit();
    return IsEquipped() && CooldownTimer() <= 0 && owner &&
           (owner->IsFreeManaCost() || owner->Mana() >= ManaCostUsage());
}

Melee::MeleeKey ComboModel::MeleeKey() const
{
    return Utils::EnumNames<Melee::MeleeKey>::GetValue(Data().MeleeKey->Value().value_or("A"));
}

void ComboModel::SetMeleeKey(Melee::MeleeKey key)
{
    Data().MeleeKey->SetValue(Utils::EnumNames<Melee::MeleeKey>::GetName(key));
}

bool ComboModel::IsInTargetGroup(UnitGroupFlags flags) const
{
    const auto wanted = static_cast<std::int32_t>(flags);
    // Every wanted bit must be present: for wanted 3, a combo mask of 1 fails and 7 passes. Zero
    // is refused outright, since the mask test alone would let it through.
    return wanted != 0 && (static_cast<std::int32_t>(TargetGroupFlags()) & wanted) == wanted;
}

bool ComboModel::FitsTarget(ComboTypes type, const IComboOwner* target) const
{
    if (!IsAvailableToUse() || Type() != type)
        return false;
    if (!target)
        return true;
    const UnitModel* kind = target->Model();
    return IsInTargetGroup(kind ? kind->GroupFlags() : UnitGroupFlags::None);
}

bool ComboModel::IsAvailableToAttack(const IComboOwner* target) const
{
    return FitsTarget(ComboTypes::Attack, target) &&
           (!target || !UnAvailableIfTargetInAttack() || !target->IsAttacking());
}

bool ComboModel::IsAvailableToDefend(const IComboOwner* target) const
{
    return FitsTarget(ComboTypes::Defend, target);
}

void ComboModel::ForceCooldown()
{
    SetLastUsedHitIndex(START_HIT_INDEX);
    // Read once, so that the timer and the callback get the same number. The callback runs before
    // the mana is taken, and the cooldown starts even without an owner.
    const float cooldown = MaxCooldown();
    SetCooldownTimer(cooldown);
    if (onCooldown)
        onCooldown(cooldown);
    IComboOwner* owner = OwnerUnit();
    if (owner && !owner->IsFreeManaCost())
        owner->SetMana(owner->Mana() - ManaCostUsage());
    if (owner)
        owner->ClearLastUsedCombo();
}

void ComboModel::NoteTargetOutOfReach()
{
    // Long enough to read on the button, short enough to be gone before the next press.
    constexpr float ShownSeconds = 1.2f;
    outOfReachTimer = ShownSeconds;
}

void ComboModel::OnUseHit(std::int32_t comboId, std::int32_t hitIndex)
{
    if (comboId == ComboId() && CooldownTimer() <= 0)
        SetLastUsedHitIndex(hitIndex);
}

void ComboModel::OnPlayHit(std::int32_t comboId, std::int32_t hitIndex)
{
    // With 3 skill hits, index 2 is the last. Once ForceCooldown has set the timer, a repeated
    // call finds it above 0 and doesn't charge the mana again.
    const bool isLast = hitIndex + 1 == static_cast<std::int32_t>(skillHits.size());
    if (comboId == ComboId() && IsEquipped() && CooldownTimer() <= 0 && isLast)
        ForceCooldown();
}

void ComboModel::RegisterStat(const Engine::Lifetime& lifetime, Stats::StatParameters parameter,
                              Stats::StatModifierValuePtr value, const Stats::StatInfo& info,
                              Stats::EnabledCell enabled)
{
    stats.RegisterStat(lifetime, parameter, std::move(value), info, std::move(enabled));
}

double ComboModel::GetCurrentDamageByLimb(const std::string& limb, std::int32_t hitNumber) const
{
    const IComboOwner* owner = OwnerUnit();
    if (!IsEquipped() || !owner) {
        Engine::Log::Error("Invoke only when equipped");
        return 0;
    }
    // With strength 10, a limb stat of 1, rarity value 0 and three limb hits, the base is 10 * 0.3
    // + 1 = 4 and the combo term 10 * 3 + 30 = 60. The last hit takes half the term and does 34;
    // the other two take a quarter each and do 19.
    return ComboDamage(skillHits).ByLimb(*owner, limb, hitNumber, static_cast<double>(Rarity()));
}

double ComboModel::GetAllComboDamage(const IComboOwner* unit) const
{
    if (!unit) {
        Engine::Log::Error("Unit cannot be null");
        return 0;
    }
    return ComboDamage(skillHits).AllHits(*unit);
}

bool ComboModel::WillKillTarget(const IComboOwner* target, const std::string& limb, std::int32_t hitIndex) const
{
    if (!target || target->IsDead())
        return false;
    // hitIndex counts from 0 and the damage formula from 1, so index 0 asks for hit number 1.
    // Damage equal to the remaining health counts as a kill.
    return GetCurrentDamageByLimb(limb, hitIndex + 1) >= target->Health();
}

void ComboModel::UpgradeByMerge()
{
    Data().Rarity->SetValue(Data().Rarity->Value() + 1);
}

} // namespace Content::Scripts::DataModels
