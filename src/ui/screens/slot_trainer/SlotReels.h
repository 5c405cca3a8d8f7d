#pragma once

#include "ui/screens/slot_trainer/SlotSpinView.h"
#include "ui/screens/slot_trainer/SlotSymbols.h"

namespace Vardello::UI::SlotTrainer {

/// The row of reels, one for each symbol of a result. They are its object's children.
class SlotReels final : public UiComponent {
public:
    static constexpr int SlotCount = std::tuple_size_v<decltype(SlotSpinResult::symbols)>;

    /// Carries a SlotSpinView.
    Template slotSpinViewTemplate;

    /// Raised when the last reel has come to rest.
    Event<> OnAllSpinsComplete;

    /// Replaces the reels with ones that carry these symbols, each resting on its symbol of the result shown, where
    /// it carries that, or else on symbols that do not all match.
    void Spawn(const std::vector<std::string>& symbols, const SlotSpinResult* shown = nullptr);
    /// Gives the reels back; a running spin never completes.
    void Cleanup();
    /// Starts them one after the other, from the left.
    void Spin(const SlotSpinResult& result, bool skipAnimation);

    /// Throws without reels.
    SlotSpinView& Reel(int index) const { return *slotViews.at(index); }

private:
    void OnSlotSpinComplete();

    std::vector<Ref<SlotSpinView>> slotViews;
    int completedSpinsCount = 0;
};

} // namespace Vardello::UI::SlotTrainer
