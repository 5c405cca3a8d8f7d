#pragma once

#include "combat/combos/ComboStatType.h"
#include "combat/stats/Stat.h"
#include "combat/stats/StatXP.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/text/TmpTextFormatStyle.h"
#include "foundation/ui/BaseView.h"

namespace Vardello::UI::Stats {

// Inside UI this namespace hides the rules' one of the same name, so it offers their names too.
using namespace Vardello::Stats;

struct StatsInfoItemData {
    MainStatType statType = MainStatType::NONE;
    /// The player's, which outlives every window.
    StatXP* stat = nullptr;
    bool hasBackground = false;
};

/// A row of a list of main stats. It follows its stat while it is bound.
class StatsInfoItemView final : public GridItemView<StatsInfoItemData> {
public:
    Ref<RawImage> icon;
    Ref<Text> nameText;
    /// Has a format per MainStatType.
    Ref<TmpTextFormatStyle> valueFormatStyle;
    Ref<SceneObject> background;

    void Refresh();

private:
    void OnBind(const StatsInfoItemData& record) override;
    void OnUnbind() override { binding.Reset(); }

    StatsInfoItemData data;
    Scope binding;
};

/// The tile of one main stat. It follows the stat until Cleanup.
class StatsItemView final : public BaseView {
public:
    Ref<RawImage> icon;
    Ref<Text> value;
    Ref<Text> statNameText;

    /// The key names the icon, and the text "STAT_NAME_<key>".
    void SetData(const std::string& statKey, StatXP& shownStat);
    void Refresh();
    void Cleanup();

private:
    StatXP* stat = nullptr;
    Scope binding;
};

struct MasteryStatViewData {
    Combat::ComboStatType statType = Combat::ComboStatType::Damage;
    Ref<Stat> stat;
};

/// One stat of a combo, and what the next upgrade makes of it.
class MasteryStatItemView final : public GridItemView<MasteryStatViewData> {
public:
    Ref<RawImage> icon;
    Ref<Text> statNameText;
    /// Has a format per kind of modifier.
    Ref<TmpTextFormatStyle> valueFormatStyle;

    static std::string FormatVal(double value, bool isPercent);

private:
    void OnBind(const MasteryStatViewData& record) override;
};

struct ComboStatViewData {
    std::string statKey;
    std::string value;
    /// May be empty.
    std::string nextValue{};
};

/// One figure of a combo, as a line of "key: value".
class ComboStatView final : public GridItemView<ComboStatViewData> {
public:
    Ref<RawImage> icon;
    Ref<Text> text;
    /// Both have a variant per stat key.
    std::shared_ptr<const ColorStyleAsset> nameColorStyle;
    std::shared_ptr<const TextStyleAsset> valueFormatAsset;

    std::string FormatValue(std::string_view key, std::string_view raw) const;

private:
    void OnBind(const ComboStatViewData& record) override;
};

} // namespace Vardello::UI::Stats
