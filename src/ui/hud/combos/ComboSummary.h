#pragma once

#include "combat/stats/MainStatType.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/ui/BaseView.h"
#include "foundation/ui/Style.h"

namespace Vardello::Combat {
class RuntimeCombo;
}

namespace Vardello::UI::Combos {

/// What one technique adds to a combo's damage.
class ComboDamageContributionView final : public BaseView {
public:
    Ref<RawImage> icon;
    Ref<Text> valueText;
    /// Stands between it and the next badge.
    Ref<SceneObject> separator;

    void Setup(std::string_view statKey, float value, bool showSeparator);
};

/// A combo's icon in the frame of its rarity.
struct ComboEmblem {
    Ref<Image> icon;
    /// Has a variant per rarity.
    Ref<Style> comboBackgroundSpriteStyle;

    /// Skips a part that is missing.
    void Show(const Combat::RuntimeCombo& combo) const;
};

/// What every window says of the combo that it is about: which it is, and how hard the player hits with it.
class ComboSummary {
public:
    /// The techniques that may get a damage badge, in the order of the badges.
    static constexpr std::array DamageBadgeStats{Stats::MainStatType::Hands, Stats::MainStatType::Legs,
                                                 Stats::MainStatType::Spin, Stats::MainStatType::Jump};

    ComboEmblem emblem;
    Ref<Text> comboNameText;
    /// The window words this one.
    Ref<Text> comboLevelText;
    Ref<Text> comboRarityText;
    Ref<Style> comboRarityColorStyle;
    Ref<Text> damageText;
    /// Has the variants "Damage" and "Cooldown".
    std::shared_ptr<const ColorStyleAsset> comboStatColorStyle;
    Template damageContributionPrefab;
    Ref<RectTransform> damageContributionContainer;
    /// Optional; shown in place of the badges while no technique adds anything.
    Ref<SceneObject> noContributionHint;

    void ShowIdentity(const Combat::RuntimeCombo& combo) const;
    /// The damage line and the technique badges.
    void ShowDamage(const Combat::RuntimeCombo& combo);
    /// The damage line alone, with another number for the present damage.
    void ShowDamageLine(const Combat::RuntimeCombo& combo, float damage) const;
    /// A label in its stat's colour, and then the value.
    std::string StatLine(std::string_view style, std::string_view labelKey, std::string_view value) const;
    /// Returns the badges to the pool.
    void Clear();

private:
    std::vector<Ref<ComboDamageContributionView>> badges;
};

} // namespace Vardello::UI::Combos
