#pragma once

#include "engine/tween/Tween.h"
#include "foundation/ui/Style.h"
#include "ui/screens/slot_trainer/IconFountain.h"
#include "ui/screens/slot_trainer/SlotSymbols.h"

namespace Engine {
class Image;
class SequencePlayer;
class Text;
} // namespace Engine

namespace Vardello::UI::SlotTrainer {

class SlotReels;

/// Announces a result. A pair punches its reels and throws icons; a jackpot also flashes and shakes the machine.
class SlotCelebration final : public Component {
public:
    Ref<Text> comboMultiplierText;
    Ref<Text> comboResultText;
    /// Each has a variant per SlotComboType.
    Ref<Style> comboMultiplierColorStyle;
    Ref<Style> comboResultColorStyle;
    /// Fills the place of the two texts until there is a result.
    Ref<SceneObject> invitation;

    Ref<SlotReels> reels;
    float reelPunchScale = 0.35f;
    float reelPunchDuration = 0.5f;
    int reelPunchVibrato = 7;

    /// No layout may place it.
    Ref<RectTransform> jackpotShakeTarget;
    float jackpotShakeStrength = 26;
    float jackpotShakeDuration = 0.6f;
    int jackpotShakeVibrato = 22;

    Ref<Image> jackpotFlashOverlay;
    /// Its alpha is the peak.
    Color jackpotFlashColor{1, 0.82f, 0.2f, 0.45f};
    float jackpotFlashDuration = 0.5f;
    /// The word and the rays of a jackpot.
    Ref<SequencePlayer> jackpotFanfare;

    Ref<IconFountain> fountain;
    std::vector<FountainWave> jackpotWaves{{24, 900, 0}, {12, 720, 0.2f}, {8, 560, 0.45f}};
    std::vector<FountainWave> pairWaves{{8, 520, 0}};

    /// Writes the multiplier and the sentence.
    void DisplayComboResult(const SlotSpinResult& result);
    void PlayComboCelebration(const SlotSpinResult& result);
    /// Stops every effect, and empties the texts.
    void Cleanup();

private:
    void PulseWinningReels(const SlotSpinResult& result);
    void PlayPanelFlash();
    void PlayPanelShake();

    Tween flash;
    Tween shake;
};

} // namespace Vardello::UI::SlotTrainer
