#pragma once

#include "combat/combos/Combo.h"

#include <deque>
#include <functional>

namespace Vardello::Combat {
class RuntimeCombo;
}

namespace Vardello::Systems {

class PreviewCameraTakeover;

/// Plays the previews of a combo's strikes before the combo starts: it pauses the game, hides the windows, cuts to the
/// preview stage, and afterwards puts everything back. Found through its service slot.
class ComboPreviewSystem : public Component {
public:
    ComboPreviewSystem();
    ~ComboPreviewSystem() override;

    /// Calls onComplete after the previews; at once when there is nothing to show, nothing to show it with, or a
    /// sequence is playing already.
    void PlayComboPreviewSequence(const Combat::RuntimeCombo* combo, std::function<void()> onComplete);
    /// Stays true for a moment after a sequence.
    bool IsPreviewPlaying() const;
    /// Cuts a running sequence short; its onComplete still comes.
    void Stop();

private:
    enum class State { Idle, WaitingForFrame, PlayingPreview, RevertingBlend };

    void OnCreate() override;
    void OnUpdate() override;
    void OnDestroy() override;

    bool TryBegin(std::shared_ptr<const Combo> combo);
    void StartNextPreview();
    void CompleteRevert();

    State currentState = State::Idle;
    /// The combo being shown, and the indices of its strikes that are still to come.
    std::shared_ptr<const Combo> shown;
    std::deque<int> previewQueue;
    std::function<void()> onAllPreviewsComplete;
    std::unique_ptr<PreviewCameraTakeover> cameras;
    double previewEndTimeThreshold = 0;
};

} // namespace Vardello::Systems
