/*
 * Spawns pooled counters for the trained stats, energy and gold, and lets rewards fly from the
 * reels into them. For each result PrepareDeferredStatGains has to come first, then
 * PlayRewardAnimations, whose flights commit the stat counters as they arrive. Both steps find a
 * counter through statViews, keyed by symbol, so a symbol without an entry there is neither frozen
 * nor committed.
 */
#include "ui/screens/slot_trainer/SlotCounters.h"

#include "combat/units/PlayerController.h"
#include "economy/wallet/CurrencyNames.h"
#include "foundation/services/EnumNames.h"
#include "foundation/ui/PooledViews.h"
#include "ui/hud/header/HeaderCurrencyView.h"
#include "ui/hud/header/HeaderEnergyView.h"
#include "ui/hud/header/HeaderMainStatView.h"
#include "ui/screens/slot_trainer/FlyingView.h"
#include "ui/screens/slot_trainer/SlotReels.h"

namespace Vardello::UI::SlotTrainer {

using namespace Header;
using Trainings::FlyingView;

void SlotCounters::Spawn(PlayerController& player, const std::vector<std::string>& symbols)
{
    Cleanup();
    // Walks the fixed stat list rather than the symbols, so the counters keep one order whatever
    // the station, and a symbol listed twice still gets one counter.
    for (const char* stat : StatSymbols) {
        if (std::ranges::count(symbols, stat) == 0)
            continue;
        auto& view = SpawnView<HeaderMainStatView>(headerMainStatViewTemplate, *statsHolder, ViewSize::Fixed(250, 64));
        StatXP& experience = *player.stats.GetByType(EnumNames<Stats::MainStatType>::GetValue(stat));
        view.SetData(stat, experience, /*showExp=*/true, SlotStatIconNames::Get(stat));
        statViews[stat] = view;
    }
    energyView = SpawnView<HeaderEnergyView>(headerEnergyViewTemplate, *energyHolder, ViewSize::Stretch());
    goldView = HeaderCurrencyView::Spawn(headerCurrencyViewTemplate, *goldHolder, CurrencyNames::GOLD);
}

void SlotCounters::Cleanup()
{
    // Flights end first, while the counters that they commit to are still held.
    for (FlyingView* flight : flyingViewContainer->Object().FindAllInChildren<FlyingView>())
        flight->StopFly();
    // The map is emptied before the views go back, so no lookup can find a released counter.
    for (auto& [stat, view] : std::exchange(statViews, {}))
        ReleaseView(view);
    ReleaseView(energyView);
    ReleaseView(goldView);
}

void SlotCounters::PrepareDeferredStatGains(const SlotSpinResult& result)
{
    for (const std::string& symbol : result.symbols)
        if (HeaderMainStatView* view = GetStatViewForSymbol(symbol); view && AmountOf(result.reward, symbol) > 0)
            view->BeginDeferredGain();
}

void SlotCounters::PlayRewardAnimations(const SlotSpinResult& result, const SlotReels& reels)
{
    constexpr float Interval = 0.1f;
    float delay = 0;
    for (int reel = 0; reel < SlotReels::SlotCount; ++reel) {
        const std::string& symbol = result.symbols[reel];
        // Symbols A, A, B send A off from reel 0 at once, skip reel 1, and send B from reel 2
        // after 0.1 s: the delay grows per launch, not per reel.
        const bool isFirst = std::ranges::find(result.symbols, symbol) == result.symbols.begin() + reel;
        const float value = GetRewardValueForSymbol(symbol, result);
        if (const BaseView* target = GetTargetForSymbol(symbol); target && isFirst && value > 0) {
            AnimateExpFly(symbol, value, reels.Reel(reel).GetCenterTransform(), target->Rt(), delay);
            delay += Interval;
        }
    }
}

HeaderMainStatView* SlotCounters::GetStatViewForSymbol(std::string_view symbol) const
{
    const auto view = statViews.find(symbol);
    return view == statViews.end() ? nullptr : view->second.Get();
}

BaseView* SlotCounters::GetTargetForSymbol(std::string_view symbol) const
{
    // Energy has a target but no stat counter, so its flight commits nothing on arrival.
    if (symbol == SlotSymbolNames::ENERGY)
        return energyView;
    return GetStatViewForSymbol(symbol);
}

void SlotCounters::AnimateExpFly(std::string_view symbol, float value, const RectTransform& source,
                                 const RectTransform& target, float delay)
{
    const auto arrive = [counter = Ref<HeaderMainStatView>(GetStatViewForSymbol(symbol))] {
        if (counter)
            counter->CommitDeferredGain();
    };
    SceneObject& object = SceneObjectPool::Instantiate(flyingViewTemplate, flyingViewContainer->Object());
    object.SetPosition(source.WorldCenter());
    if (auto* flight = object.Find<FlyingView>()) {
        flight->SetData(symbol, value);
        flight->Play(target, delay, arrive);
    } else {
        // No flight will call arrive here, so it is called at once; otherwise the counter would
        // stay frozen.
        Log::Error("[SlotTrainer] FlyingView component is missing on the template");
        SceneObjectPool::Destroy(object);
        arrive();
    }
}

} // namespace Vardello::UI::SlotTrainer
