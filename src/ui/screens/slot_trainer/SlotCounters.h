#pragma once

#include "foundation/ui/BaseView.h"
#include "ui/screens/slot_trainer/SlotSymbols.h"

#include <map>

namespace Vardello {
class PlayerController;
}

namespace Vardello::UI::Header {
class HeaderCurrencyView;
class HeaderEnergyView;
class HeaderMainStatView;
} // namespace Vardello::UI::Header

namespace Vardello::UI::SlotTrainer {

class SlotReels;

/// The screen's own counters of energy, gold and the trained stats, and the rewards that fly into them.
class SlotCounters final : public Component {
public:
    Ref<RectTransform> energyHolder;
    Ref<RectTransform> goldHolder;
    Ref<RectTransform> statsHolder;
    Template headerMainStatViewTemplate;
    Template headerEnergyViewTemplate;
    Template headerCurrencyViewTemplate;
    /// Carries a FlyingView.
    Template flyingViewTemplate;
    Ref<RectTransform> flyingViewContainer;

    /// Replaces the counters; of the stats, those among the symbols get one.
    void Spawn(PlayerController& player, const std::vector<std::string>& symbols);
    /// Also lands what is still in the air, so that nothing reaches a counter that has since been reused.
    void Cleanup();

    /// Before the result is paid: freezes each counter that will gain, until its reward has flown in.
    void PrepareDeferredStatGains(const SlotSpinResult& result);
    /// Sends each symbol's reward off from the first reel that shows it.
    void PlayRewardAnimations(const SlotSpinResult& result, const SlotReels& reels);

private:
    /// Null for a symbol without one.
    Header::HeaderMainStatView* GetStatViewForSymbol(std::string_view symbol) const;
    BaseView* GetTargetForSymbol(std::string_view symbol) const;
    void AnimateExpFly(std::string_view symbol, float value, const RectTransform& source, const RectTransform& target,
                       float delay);

    std::map<std::string, Ref<Header::HeaderMainStatView>, std::less<>> statViews;
    Ref<Header::HeaderEnergyView> energyView;
    Ref<Header::HeaderCurrencyView> goldView;
};

} // namespace Vardello::UI::SlotTrainer
