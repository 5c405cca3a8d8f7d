#include "ui/screens/slot_trainer/SlotReels.h"

#include "engine/core/Random.h"
#include "foundation/ui/PooledViews.h"

namespace Vardello::UI::SlotTrainer {

namespace {

/// Where a reel comes to rest before any spin: on its symbol of the spin that the banner tells of, or else on the next
/// symbol after the reel before, so that reels that nobody spun tell of no win.
int StartOf(const std::vector<std::string>& symbols, const SlotSpinResult* shown, int reel, int first)
{
    if (shown)
        if (const auto found = std::ranges::find(symbols, shown->symbols[reel]); found != symbols.end())
            return static_cast<int>(found - symbols.begin());
    return symbols.empty() ? 0 : (first + reel) % static_cast<int>(symbols.size());
}

} // namespace

void SlotReels::Spawn(const std::vector<std::string>& symbols, const SlotSpinResult* shown)
{
    Cleanup();
    const int first = symbols.empty() ? 0 : CosmeticRandom().Range(0, static_cast<int>(symbols.size()));
    for (int i = 0; i < SlotCount; ++i) {
        auto& reel = SpawnView<SlotSpinView>(slotSpinViewTemplate, Rt(), ViewSize::Intrinsic());
        // It swells about its middle when it wins.
        reel.Rt().SetPivot(Vec2(0.5f));
        reel.Setup(symbols, StartOf(symbols, shown, i, first));
        reel.OnSpinComplete.Subscribe(*this, &SlotReels::OnSlotSpinComplete);
        slotViews.emplace_back(reel);
    }
}

void SlotReels::Cleanup()
{
    for (SlotSpinView* reel : slotViews) {
        Tweens::Kill(reel->Object());
        reel->OnSpinComplete.Unsubscribe(*this);
        reel->ResetView();
    }
    ReleaseViews(slotViews);
}

void SlotReels::Spin(const SlotSpinResult& result, bool skipAnimation)
{
    constexpr float MinStagger = 0.15f;
    constexpr float MaxStagger = 0.25f;
    completedSpinsCount = 0;
    float delay = 0;
    for (int i = 0; i < std::ssize(slotViews); ++i) {
        Reel(i).Spin(result.symbols[i], delay, skipAnimation);
        // It decides when the reward is paid, so it is no cosmetic draw.
        delay += Random().Range(MinStagger, MaxStagger);
    }
}

void SlotReels::OnSlotSpinComplete()
{
    if (++completedSpinsCount == SlotCount)
        OnAllSpinsComplete.Raise();
}

} // namespace Vardello::UI::SlotTrainer
