/*
 * Writes a combo's identity and damage into a window's texts, icons and badges, with damage worked
 * out from the player's current stats. ShowDamage does the line and replaces all badges, while
 * ShowDamageLine changes the text alone and spawns nothing. The badges are pooled views that this
 * object holds until Clear, which ShowDamage also calls before it spawns new ones.
 */
#include "ui/hud/combos/ComboSummary.h"

#include "combat/units/PlayerController.h"
#include "engine/core/Strings.h"
#include "foundation/services/EnumNames.h"
#include "foundation/text/FormatUtils.h"
#include "foundation/text/IconUtils.h"
#include "foundation/text/LocalizationUtils.h"
#include "foundation/text/StyleColorExtensions.h"
#include "foundation/ui/PooledViews.h"

namespace Vardello::UI::Combos {

using Combat::RuntimeCombo;
using LocalizationUtils::Localize;

namespace {

// Serves both as the style variant and as the ending of the COMBO_RARITY_ text key, so a renamed
// rarity needs both to follow.
const std::string& RarityName(const RuntimeCombo& combo)
{
    return EnumNames<ComboRarity>::GetName(combo.def->Rarity());
}

const MainStatsXP& PlayerStats()
{
    return Service<PlayerController>::Require().stats;
}

float ShareOf(const Balance::ComboBalance::TechniqueBreakdown& breakdown, Stats::MainStatType stat)
{
    switch (stat) {
    case Stats::MainStatType::Hands:
        return breakdown.hands;
    case Stats::MainStatType::Legs:
        return breakdown.legs;
    case Stats::MainStatType::Spin:
        return breakdown.spin;
    case Stats::MainStatType::Jump:
        return breakdown.jump;
    // Any other stat has no share, and so gets no badge.
    default:
        return 0;
    }
}

} // namespace

void ComboDamageContributionView::Setup(std::string_view statKey, float value, bool showSeparator)
{
    RawImageExtensions::ApplyIconByKey(*icon, statKey);
    // Zero gets no plus sign.
    valueText->SetText((value > 0 ? "+" : "") + FormatUtils::Format(value));
    separator->SetActive(showSeparator);
}

void ComboEmblem::Show(const RuntimeCombo& combo) const
{
    if (icon)
        RawImageExtensions::ApplyIconByKey(*icon, combo.def->icon);
    if (comboBackgroundSpriteStyle)
        comboBackgroundSpriteStyle->Apply(RarityName(combo));
}

void ComboSummary::ShowIdentity(const RuntimeCombo& combo) const
{
    emblem.Show(combo);
    comboNameText->SetText(combo.def->name);
    comboRarityText->SetText(Localize("COMBO_RARITY_" + RarityName(combo)));
    comboRarityColorStyle->Apply(RarityName(combo));
}

void ComboSummary::ShowDamage(const RuntimeCombo& combo)
{
    const MainStatsXP& stats = PlayerStats();
    ShowDamageLine(combo, combo.GetDamage(stats));

    const auto breakdown = combo.GetDamageBreakdown(stats);
    // Gathered before any badge is spawned, because the separators depend on the final number.
    // Techniques without a positive share are left out.
    std::vector<std::pair<std::string, float>> shares;
    for (const Stats::MainStatType stat : DamageBadgeStats)
        if (const float share = ShareOf(breakdown, stat); share > 0)
            shares.emplace_back(ToLower(EnumNames<Stats::MainStatType>::GetName(stat)), share);

    Clear();
    for (const auto& [statKey, value] : shares) {
        badges.emplace_back(
            SpawnView<ComboDamageContributionView>(damageContributionPrefab, *damageContributionContainer));
        // The new badge is already counted here: with three shares the sizes are 1, 2 and 3, so
        // the first two get a separator and the last none.
        badges.back()->Setup(statKey, value, badges.size() < shares.size());
    }
    if (noContributionHint)
        noContributionHint->SetActive(shares.empty());
}

void ComboSummary::ShowDamageLine(const RuntimeCombo& combo, float damage) const
{
    std::string value = FormatUtils::Format(damage);
    // Below the top level the text also carries the next damage. That figure comes from the combo
    // and the player's stats, so it stays the same whatever damage the caller passes in.
    if (combo.Level() < combo.MaxLevel())
        value = Localize("COMBO_DAMAGE_PREVIEW_FORMAT", value, FormatUtils::Format(combo.GetNextDamage(PlayerStats())));
    damageText->SetText(StatLine("Damage", "COMBO_DAMAGE_LABEL", value));
}

// The colour wraps only the label; the value is added as it was given.
std::string ComboSummary::StatLine(std::string_view style, std::string_view labelKey, std::string_view value) const
{
    return fmt::format("{} {}", StyleColorExtensions::WrapColor(comboStatColorStyle.get(), style, Localize(labelKey)),
                       value);
}

void ComboSummary::Clear()
{
    ReleaseViews(badges);
}

} // namespace Vardello::UI::Combos
