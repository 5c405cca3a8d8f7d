#pragma once

#include "legacy/models/combos/IComboOwner.h"
#include "legacy/models/combos/SkillHitsModel.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Content::Scripts::DataModels {

/// How much damage a combo's hits do with a unit's parameters: each hit a base of the unit's strength and the limb's
/// parameter, and a share of the combo term, all of it for a combo of one hit, half for the finisher and the rest
/// split evenly among the others.
class ComboDamage {
public:
    using SkillHitPtr = std::shared_ptr<SkillHits::SkillHitModel>;

    /// Over the combo's hits in playing order, which outlive it.
    explicit ComboDamage(const std::vector<SkillHitPtr>& hits) : hits(hits) {}

    /// The stat that a limb's name names; throws std::out_of_range for a name that is no stat's.
    static Stats::StatParameters LimbStat(const std::string& limb);

    /// One hit per limb of every skill hit.
    std::int32_t MaxPossibleHits() const;
    /// The unit's damage with that limb at the hit number (1 for the first), for a combo of the rarity.
    double ByLimb(const IComboOwner& unit, const std::string& limb, std::int32_t hitNumber, double rarity) const;
    /// The unit's damage over every limb of every hit, without the rarity. Every occurrence of the last hit's kind
    /// counts its last limb as the finisher.
    double AllHits(const IComboOwner& unit) const;

private:
    /// A hit's damage before its share of the combo term.
    static double BaseDamage(const IComboOwner& unit, const std::string& limb);
    /// The share of the combo term that a hit gets.
    double HitShare(bool isLast) const;

    const std::vector<SkillHitPtr>& hits;
};

} // namespace Content::Scripts::DataModels
