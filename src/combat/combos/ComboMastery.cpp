/*
 * Stores a combo's total uses and its level, and derives the progress within the level from both.
 */
#include "combat/combos/ComboMastery.h"

#include "combat/Balance/Balance.h"
#include "foundation/analytics/AnalyticsEvents.h"

#include <limits>

namespace Vardello::Combat {

namespace {
/// Leaves room to count one more.
constexpr int MaxUses = std::numeric_limits<int>::max() - 1;
} // namespace

ComboMastery::ComboMastery(std::string key)
    : comboKey(std::move(key)), uses("combo_" + comboKey + "_mastery_uses", 0),
      level("combo_" + comboKey + "_mastery_level", 0)
{
}

int ComboMastery::Level() const
{
    // The upper bound keeps the level times the uses per level within the range of int.
    return Clamp(level.Value(), 0, MaxUses / UsesPerLevel());
}

int ComboMastery::Uses() const
{
    return Clamp(uses.Value(), 0, MaxUses);
}

int ComboMastery::UsesPerLevel() const
{
    return Balance::MasteryBalance::GetUsesPerLevel(comboKey);
}

int ComboMastery::UsesInCurrentLevel() const
{
    // Uses are never reset: with 10 per level, 27 uses at level 2 leave 7.
    return Clamp(Uses() - Level() * UsesPerLevel(), 0, UsesPerLevel());
}

float ComboMastery::Progress() const
{
    return static_cast<float>(UsesInCurrentLevel()) / static_cast<float>(UsesPerLevel());
}

void ComboMastery::AddUse()
{
    uses.SetValue(Uses() + 1);
    // At level 2 the 30th use fills the level. Raising it to 3 brings the count within the level
    // back to 0.
    if (RemainingUses() > 0)
        return;
    level.SetValue(Level() + 1);
    Analytics::Send(Analytics::Events::ComboUpgradeEvent(comboKey, Level()));
    OnLevelUp.Raise();
}

} // namespace Vardello::Combat
