#include "ui/screens/slot_trainer/SlotReels.h"

#include "engine/core/Random.h"
#include "foundation/ui/PooledViews.h"

namespace Vardello::UI::SlotTrainer {

namespace {

std::optional<int> IndexIn(const std::vector<std::string>& symbols, const SlotSpinResult* shown, int reel)
{
    if (!shown)
        return std::nullopt;
    const auto found = std::ranges::find(symbols, shown->symbols[reel]);
    return found == symbols.end() ? std::nullopt : std::optional<int>(static_cast<int>(found - symbols.begin()));
}

} // namespace

void SlotReels::Spawn(const std::vector<std::string>& symbols, const SlotSpinResult* shown)
{
    Cleanup();
    for (int i = 0; i < SlotCount; ++i) {
        auto& reel = SpawnView<SlotSpinView>(slotSpinViewTemplate, Rt(), ViewSize::Intrinsic());
        // It swells about its middle when it wins.
        reel.Rt().SetPivot(Vec2(0.5f));
        reel.Setup(symbols, IndexIn(symbols, shown, i));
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
