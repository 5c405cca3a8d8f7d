#include "legacy/models/combos/ComboDamage.h"

#include "legacy/core/SerializableCollections.h"

namespace Content::Scripts::DataModels {

using Stats::StatParameters;

namespace {

// The combo damage formula's constants: a hit's base is its limb's stat and this share of the strength; the combo
// term is the strength times the rarity's step and the flat part, of which the finisher takes the last hit's share
// and the other hits split the rest.
constexpr double StrengthShareOfBase = 0.3;
constexpr double StrengthPerRarityStep = 3;
constexpr double FlatComboTerm = 30;
constexpr double LastHitShare = 0.5;

} // namespace

StatParameters ComboDamage::LimbStat(const std::string& limb)
{
    return Utils::EnumNames<StatParameters>::GetValue(limb);
}

double ComboDamage::BaseDamage(const IComboOwner& unit, const std::string& limb)
{
    return unit.GetParameterValueByKey(StatParameters::Strength) * StrengthShareOfBase +
           unit.GetParameterValueByKey(LimbStat(limb));
}

std::int32_t ComboDamage::MaxPossibleHits() const
{
    std::int32_t count = 0;
    for (const auto& hit : hits)
        count += static_cast<std::int32_t>(hit->Limbs().size());
    return count;
}

double ComboDamage::HitShare(bool isLast) const
{
    const std::int32_t count = MaxPossibleHits();
    if (count == 1)
        return 1;
    return isLast ? LastHitShare : (1 - LastHitShare) / (count - 1);
}

double ComboDamage::ByLimb(const IComboOwner& unit, const std::string& limb, std::int32_t hitNumber,
                           double rarity) const
{
    const double strength = unit.GetParameterValueByKey(StatParameters::Strength);
    return BaseDamage(unit, limb) +
           (strength * StrengthPerRarityStep * (rarity + 1) + FlatComboTerm) * HitShare(hitNumber == MaxPossibleHits());
}

double ComboDamage::AllHits(const IComboOwner& unit) const
{
    const double strength = unit.GetParameterValueByKey(StatParameters::Strength);
    const std::string lastKey = hits.empty() ? std::string() : hits.back()->Key();
    double damage = 0;
    for (const auto& hit : hits) {
        const auto& limbs = hit->Limbs();
        for (std::size_t limb = 0; limb < limbs.size(); ++limb) {
            const bool isLast = limb + 1 == limbs.size() && hit->Key() == lastKey;
            damage +=
                BaseDamage(unit, limbs[limb]) + (strength * StrengthPerRarityStep + FlatComboTerm) * HitShare(isLast);
        }
    }
    return damage;
}

} // namespace Content::Scripts::DataModels
