#pragma once

#include "foundation/ui/GridScroll.h"

namespace Engine {
class Image;
}

namespace Vardello::UI::SlotTrainer {

struct SpinSymbolViewData {
    std::string symbolKey;
};

/// One cell of a reel's strip.
class SpinSymbolView final : public GridItemView<SpinSymbolViewData> {
public:
    Ref<Image> symbolIcon;

private:
    void OnBind(const SpinSymbolViewData& data) override;
};

/// A reel: it runs downwards at full speed, then overshoots its symbol and settles back on it. The strip repeats
/// symbols at both ends, so that it can wrap unseen; the window onto it is at most twice the padding in cells high.
class SlotSpinView final : public BaseView {
public:
    /// One column of SpinSymbolView, without spacing.
    Ref<VerticalGridScroll> symbolsGrid;
    /// From start to rest, the landing included.
    float spinDuration = 1.5f;
    float bounceAmount = DefaultOvershoot;
    /// Lengths of the strip a second.
    float loopSpeed = 2;
    float bounceDuration = 0.5f;
    int paddingRepeats = 2;

    /// Raised when it has come to rest.
    Event<> OnSpinComplete;

    /// Shows the symbol at the index, or a random one.
    void Setup(std::vector<std::string> symbols, std::optional<int> startSymbolIndex = {});
    /// The delay is in real time. With skipAnimation it completes before this returns.
    void Spin(std::string_view resultSymbol, float startDelay, bool skipAnimation);
    /// Drops a running spin without completing it, and empties the strip.
    void ResetView();

    bool IsSpinning() const { return isSpinning; }
    /// The symbol nearest the middle; only after Setup.
    const std::string& CenterSymbol() const;
    RectTransform& GetCenterTransform() const { return Rt(); }

private:
    void OnAfterCamera() override;

    int SymbolCount() const { return static_cast<int>(configuredSymbols.size()); }
    int IndexOf(std::string_view symbol) const;
    void StartLoopSpin(int target);
    void CompleteAnimation(int target);
    void SetPosition(float value);

    std::vector<std::string> configuredSymbols;
    /// The index of the symbol in the middle, which falls as the reel turns; from -0.5 up to the count less 0.5.
    float position = 0;
    /// 1 at full speed, 0 at rest.
    float blur = 0;
    bool isSpinning = false;
    Scope spin;
};

} // namespace Vardello::UI::SlotTrainer
