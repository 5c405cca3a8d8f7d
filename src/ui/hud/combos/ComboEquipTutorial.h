#pragma once

#include "engine/ui/Sprite.h"
#include "ui/hud/combos/ComboSlotViews.h"
#include "ui/hud/hints/SlotTrainerTutorialHint.h"

namespace Vardello::UI::Combos {

/// The hand that leads a new player, once, from the equip button to a free slot.
class ComboEquipTutorial {
public:
    /// In the preference store.
    static constexpr const char* ComboEquipTutorialCompletedKey = "ComboWindow.Tutorial.FirstComboEquipCompleted.v1";

    /// Without it the tutorial never shows.
    std::optional<Sprite> handPointSprite;
    float handPointRotation = 0;
    /// Moves the hand aside, so that it leaves a caption readable.
    Vec2 handPointOffset;

    static bool IsCompleted();
    /// The combo that it wants the window to open on, or null.
    static Combat::RuntimeCombo* Subject();

    /// Puts the hand where the player should tap next, or takes it away.
    void Refresh(const Combat::RuntimeCombo* selected, bool choosingSlot, RectTransform& equipButton,
                 const ComboSlotViews& slots);
    /// Ends it for good once the player has equipped a combo that is no starter.
    void CompleteIfLearned();
    void DismissHints();

private:
    void PointAtButton(RectTransform& equipButton);
    void PointAtFreeSlot(const ComboSlotViews& slots);
    SlotTrainer::SlotTrainerTutorialHint& ShowHint(std::string name, RectTransform& target) const;
    void DismissSlotHint();

    Ref<SlotTrainer::SlotTrainerTutorialHint> buttonHint;
    Ref<SlotTrainer::SlotTrainerTutorialHint> slotHint;
    /// -1 without a slot hint.
    int hintedSlot = -1;
};

} // namespace Vardello::UI::Combos
