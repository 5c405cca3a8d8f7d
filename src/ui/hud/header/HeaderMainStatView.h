#pragma once

#include "combat/stats/MainStatType.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/ui/BaseView.h"
#include "foundation/ui/Style.h"

namespace Vardello {
class StatXP;
}

namespace Vardello::UI::Header {

/// One main stat of the player with its experience, which can be held back and then counted up.
class HeaderMainStatView final : public BaseView {
public:
    Ref<RawImage> icon;
    Ref<Image> progress;
    Ref<Image> radialProgress;
    Ref<Text> level;
    Ref<Text> expCounterText;
    Ref<Text> valueText;
    /// Each has a variant per stat key.
    Ref<Style> progressColorStyle;
    Ref<Style> coloredBgStyle;
    Ref<Style> coloredFillingStyle;
    Ref<Style> expCounterColorStyle;
    /// Both are optional.
    Ref<Style> backgroundColorStyle;
    Ref<Text> statNameText;

    float gainCountUpDuration = 0.3f;
    float gainPunchScale = 0.25f;
    float gainPunchDuration = 0.35f;
    int gainPunchVibrato = 8;
    float gainPunchElasticity = 0.6f;

    /// Follows one of the player's stats whenever it is shown. An empty icon key is the stat key.
    void SetData(std::string_view statKey, StatXP& statXp, bool showExp = false, std::string_view iconKey = {});
    void RefreshData();

    /// Freezes the number shown, until CommitDeferredGain counts it up to the real one.
    void BeginDeferredGain() { deferDisplay = true; }
    void CommitDeferredGain();
    void AnimateGain(float from, float to);

private:
    void OnEnable() override { Follow(); }
    void OnDisable() override;

    /// Null before SetData.
    StatXP* Stat() const;
    void Follow();
    void ShowExp(float exp);
    void StopAnimation();

    /// Not the stat itself: a pooled view outlives the scene, and so the player.
    Vardello::Stats::MainStatType statType = Vardello::Stats::MainStatType::NONE;
    bool deferDisplay = false;
    float displayedExp = 0;
    Tween countUpTween;
    Tween punchTween;
    Scope binding;
};

} // namespace Vardello::UI::Header
