/*
 * Answers questions about a combo definition: its strikes by index, how its damage is split and,
 * through ComboBalance, its rarity and limits.
 */
#include "combat/combos/Combo.h"

#include "combat/Balance/ComboBalance.h"
#include "world/root/GameManager.h"

namespace Vardello {

const Combo::StrikeRef* Combo::GetStrikeRef(int index) const
{
    return index >= 0 && index < StrikeCount() ? &strikes[index] : nullptr;
}

const Combat::Strike* Combo::GetStrike(int index) const
{
    const StrikeRef* strikeRef = GetStrikeRef(index);
    if (!strikeRef)
        return nullptr;
    // Fills the mutable cache from inside a const method. Without a game manager it stays unset,
    // and the next call tries again.
    if (const GameManager* game = strikeData ? nullptr : GameManager::Instance())
        strikeData = game->strikeData;
    return strikeData ? strikeData->GetByKey(strikeRef->key) : nullptr;
}

float Combo::GetStrikeDamageNormalizedWeight(int index) const
{
    const StrikeRef* strikeRef = GetStrikeRef(index);
    if (!strikeRef)
        return 0;
    float sum = 0;
    for (const StrikeRef& other : strikes)
        sum += std::max(other.damageWeight, 0.f);
    // Weights 1, 3 and -2 give shares 0.25, 0.75 and 0. If no weight is positive, the strikes
    // share equally; the index check above rules out a count of zero.
    return sum > 0 ? std::max(strikeRef->damageWeight, 0.f) / sum : 1.f / StrikeCount();
}

float Combo::GetBaseDmg(int level) const
{
    return dmgCurve.Evaluate(static_cast<float>(level)) * skillDmgMult;
}

ComboRarity Combo::Rarity() const
{
    return Balance::ComboBalance::GetComboRarity(this);
}

int Combo::MaxTier() const
{
    return Balance::ComboBalance::GetComboMaxTier(this);
}

int Combo::GetMaxLevelForTier(int tier) const
{
    return Balance::ComboBalance::GetComboMaxLevel(this, tier);
}

} // namespace Vardello
