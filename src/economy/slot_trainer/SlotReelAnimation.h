#pragma once

#include "engine/tasks/Task.h"
#include "foundation/Prelude.h"

namespace Engine {
class RawImage;
class RectTransform;
} // namespace Engine

namespace Vardello::Training::GymSlots {

/// A strip of symbol icons that scrolls, slows down and snaps to a target. The slot-machine screen has reels of its
/// own; this one is a plain one for a station's surroundings.
class SlotReelAnimation final : public Component {
public:
    /// Made when unset.
    Ref<RectTransform> symbolsContainer;
    /// Carries a RawImage.
    Template iconTemplate;
    float symbolHeight = 100;
    int visibleSymbols = 3;
    std::vector<std::string> allSymbolKeys{"Agility", "Strength", "Durability", "Spirituality", "energy"};

    /// Builds the strip anew, with random symbols.
    void Initialize();
    /// After the delay, scrolls for the duration and then settles on the target. Replaces a running spin.
    void StartSpin(std::string targetIconKey, float duration, float delay);
    /// Shows the symbol on the icon nearest the centre.
    void SetSymbol(std::string iconKey);
    /// True until the strip begins to slow down.
    bool IsSpinning() const { return isSpinning; }

private:
    void OnCreate() override;

    Task<> Spin(float duration, float delay);
    Task<> SlowDown();
    Task<> Snap();
    void Scroll(float distance);
    void Wrap();
    void ShowRandomSymbol(RawImage& icon) const;
    int CenterIndex() const { return visibleSymbols / 2; }

    std::vector<Ref<RawImage>> symbolIcons;
    std::string targetSymbolKey;
    bool isSpinning = false;
    TaskHandle spin;
};

} // namespace Vardello::Training::GymSlots
