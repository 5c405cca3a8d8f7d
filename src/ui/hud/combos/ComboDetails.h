#pragma once

#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "ui/hud/combos/ComboSummary.h"
#include "ui/hud/combos/StrikeViews.h"

namespace Vardello {
class Cost;
}

namespace Vardello::UI::Combos {

/// Whether the combo window sells levels of this combo: it is unlocked, and no base combo.
bool OffersUpgrade(const Combat::RuntimeCombo& combo);

/// A price in a combo's own shards, as "held/needed". Every part is optional.
struct ShardPrice {
    Ref<Text> text;
    ComboEmblem emblem;
    /// What is shown and hidden; the text's object when empty.
    Ref<SceneObject> holder;

    void Show(const Combat::RuntimeCombo& combo, const Cost& cost, bool visible) const;
};

/// The combo window's panel about its selection. It shows the buttons; the window handles them.
class ComboDetails {
public:
    static constexpr float DamageCountUpDuration = 0.35f;

    ComboSummary summary;
    Ref<Text> cooldownText;
    Template strikeTechniqueViewPrefab;
    Ref<RectTransform> strikeTechniqueViewContainer;

    Ref<Button> upgradeButton;
    /// Has the variants "available" and "unavailable".
    Ref<Style> upgradeButtonSpriteStyle;
    Ref<SceneObject> upgradesAvailable;
    ShardPrice upgradePrice;

    Ref<Button> unlockButton;
    /// Has the variants "can_unlock" and "cant_unlock".
    Ref<Style> unlockButtonSpriteStyle;
    ShardPrice unlockPrice;

    Ref<Button> equipButton;
    Ref<Text> equipButtonText;
    /// Has the variants "equip" and "unequip".
    Ref<Style> equipButtonSpriteStyle;

    void Show(const Combat::RuntimeCombo& combo);
    /// Damage, technique badges and cooldown alone.
    void ShowFigures(const Combat::RuntimeCombo& combo);
    /// Counts the damage up to its new value, and makes the figures jump.
    void PlayUpgrade(Combat::RuntimeCombo& combo, float oldDamage);
    void StopCountUp() { damageCountUpTween.Kill(); }
    /// Returns what it has spawned to the pool.
    void Clear();

private:
    void ShowMoves(const Combat::RuntimeCombo& combo);
    void ShowButtons(const Combat::RuntimeCombo& combo) const;

    std::vector<Ref<Strikes::StrikeTechniqueView>> strikeTechniqueViews;
    Tween damageCountUpTween;
};

} // namespace Vardello::UI::Combos
