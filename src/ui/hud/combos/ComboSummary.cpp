#include "ui/hud/combos/ComboSummary.h"

#include "combat/units/PlayerController.h"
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

const std::string& RarityName(const RuntimeCombo& combo)
{
    return EnumNames<ComboRarity>::GetName(combo.def->Rarity());
}

const MainStatsXP& PlayerStats()
{
    return Service<PlayerController>::Require().stats;
}

} // namespace

void ComboDamageContributionView::Setup(std::string_view statKey, float value, bool showSeparator)
{
    RawImageExtensions::ApplyIconByKey(*icon, statKey);
    valueText->SetText((value > 0 ? "+" : "") + FormatUtils::Format(value));
    separator->SetActive(showSeparator);
}

void ComboEmblem::Show(const RuntimeCombo& combo) const
{
    if (icon)
        RawImageExtensions::ApplyIconByKey(*icon, combo.def->icon);
    if (frameStyle)
        frameStyle->Apply(RarityName(combo));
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

    const auto [hands, legs, spin, jump] = combo.GetDamageBreakdown(stats);
    std::vector<std::pair<const char*, float>> shares{{"hands", hands}, {"legs", legs}, {"spin", spin}, {"jump", jump}};
    std::erase_if(shares, [](const auto& share) { return share.second <= 0; });

    Clear();
    for (const auto& [statKey, value] : shares) {
        badges.emplace_back(
            SpawnView<ComboDamageContributionView>(damageContributionPrefab, *damageContributionContainer));
        badges.back()->Setup(statKey, value, badges.size() < shares.size());
    }
    if (noContributionHint)
        noContributionHint->SetActive(shares.empty());
}

void ComboSummary::ShowDamageLine(const RuntimeCombo& combo, float damage) const
{
    std::string value = FormatUtils::Format(damage);
    if (combo.Level() < combo.MaxLevel())
        value = Localize("COMBO_DAMAGE_PREVIEW_FORMAT", value, FormatUtils::Format(combo.GetNextDamage(PlayerStats())));
    damageText->SetText(StatLine("Damage", "COMBO_DAMAGE_LABEL", value));
}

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
