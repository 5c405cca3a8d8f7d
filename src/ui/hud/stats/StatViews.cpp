/*
 * Fills the rows and tiles that show stats: each turns an enum name or a key into an icon, a label
 * and a formatted value. The two views of main stats also subscribe to OnChangeExp and redraw
 * their value until the binding is reset. The two combo views draw once per bind, so a changed
 * figure needs a new bind.
 */
#include "ui/hud/stats/StatViews.h"

#include "foundation/services/EnumNames.h"
#include "foundation/text/FormatUtils.h"
#include "foundation/text/IconUtils.h"
#include "foundation/text/LocalizationUtils.h"
#include "foundation/text/StyleColorExtensions.h"

namespace Vardello::UI::Stats {

using LocalizationUtils::Localize;
using RawImageExtensions::ApplyIconByKey;

void StatsInfoItemView::OnBind(const StatsInfoItemData& record)
{
    data = record;
    const std::string& name = EnumNames<MainStatType>::GetName(data.statType);
    ApplyIconByKey(*icon, name);
    nameText->SetText(Localize("STAT_" + name));
    background->SetActive(data.hasBackground);
    Refresh();

    // Drops the subscription of an earlier bind, so that a reused row does not go on redrawing for
    // a stat that it no longer shows.
    binding.Reset();
    data.stat->OnChangeExp.Subscribe(binding, [this] { Refresh(); });
}

void StatsInfoItemView::Refresh()
{
    valueFormatStyle->Apply(EnumNames<MainStatType>::GetName(data.statType), FormatUtils::Format(data.stat->Value()));
}

void StatsItemView::SetData(const std::string& statKey, StatXP& shownStat)
{
    // Cleanup has to come before the new stat is stored, since it nulls the pointer as well as
    // ending the old subscription.
    Cleanup();
    stat = &shownStat;
    ApplyIconByKey(*icon, statKey);
    statNameText->SetText(Localize("STAT_NAME_" + statKey));
    Refresh();
    stat->OnChangeExp.Subscribe(binding, [this] { Refresh(); });
}

void StatsItemView::Refresh()
{
    value->SetText(stat ? FormatUtils::Format(stat->Exp()) : "");
}

void StatsItemView::Cleanup()
{
    binding.Reset();
    stat = nullptr;
}

std::string MasteryStatItemView::FormatVal(double value, bool isPercent)
{
    // Percent stats are held as fractions: 0.25 is shown as 25.
    return FormatUtils::Format(isPercent ? value * 100 : value);
}

void MasteryStatItemView::OnBind(const MasteryStatViewData& record)
{
    const std::string& name = EnumNames<Combat::ComboStatType>::GetName(record.statType);
    ApplyIconByKey(*icon, name);
    statNameText->SetText(Localize("COMBO_STAT_" + name));

    const Stat& stat = *record.stat;
    // The last modifier alone picks the format for the whole value; a stat without modifiers uses
    // that of Base.
    const StatType kind = stat.Modifiers().empty() ? StatType::Base : stat.Modifiers().back()->value.type;
    const auto format = [&](double amount) {
        return valueFormatStyle->Format(EnumNames<StatType>::GetName(kind),
                                        FormatVal(amount, stat.OutputType() == StatOutputType::Percent));
    };
    std::string text = format(stat.Value());
    // Only a gain is shown: 10 with an upgraded 12 reads "10 > 12", while an equal or lower
    // upgraded value leaves just "10".
    if (stat.UpgradedValue() > stat.Value())
        text += fmt::format(" > <color=#6CFC61>{}</color>", format(stat.UpgradedValue()));
    valueFormatStyle->SetText(text);
}

std::string ComboStatView::FormatValue(std::string_view key, std::string_view raw) const
{
    return FormatWithStyle(valueFormatAsset.get(), key, raw);
}

void ComboStatView::OnBind(const ComboStatViewData& record)
{
    const std::string& key = record.statKey;
    ApplyIconByKey(*icon, key);
    std::string line =
        StyleColorExtensions::WrapColor(nameColorStyle.get(), key, key + ":") + " " + FormatValue(key, record.value);
    if (!record.nextValue.empty())
        line += fmt::format(" > <color=#00FF00>{}</color>", FormatValue(key, record.nextValue));
    text->SetText(line);
}

} // namespace Vardello::UI::Stats
