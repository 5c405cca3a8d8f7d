/*
 * Decides from the player's combos and a stored flag whether a hand is shown and where. Refresh
 * first records completion, then takes one of three ways: no hint, the equip button, or a free
 * slot. Pointing at one target dismisses the hint on the other, so the two are not up together.
 * Once the flag is stored, Subject returns null and Refresh shows nothing.
 */
#include "ui/hud/combos/ComboEquipTutorial.h"

#include "combat/units/PlayerController.h"
#include "engine/platform/Preferences.h"

namespace Vardello::UI::Combos {

using Combat::PlayerComboSlots;
using Combat::RuntimeCombo;
using SlotTrainer::SlotTrainerTutorialHint;

namespace {

/// The first of the player's combos that is no starter and has the property, or null.
RuntimeCombo* FindNonStarter(bool (RuntimeCombo::*property)() const)
{
    for (const auto& combo : Service<PlayerController>::Require().combos.Items())
        if (PlayerComboSlots::IsNonStarter(combo.get()) && (*combo.*property)())
            return combo.get();
    return nullptr;
}

/// -1 when there is none.
int FirstFreeSlot()
{
    // A missing service counts as no free slot. With slot 0 taken, slot 1 locked and slot 2
    // unlocked and empty, the answer is 2.
    const PlayerComboSlots* slots = Service<PlayerComboSlots>::Get();
    const PlayerController* player = Service<PlayerController>::Get();
    for (int slot = 0; slots && player && slot < PlayerComboSlots::MAX_SLOTS; ++slot)
        if (slots->IsSlotUnlocked(slot) && !player->combos.HasComboInSlot(slot))
            return slot;
    return -1;
}

} // namespace

bool ComboEquipTutorial::IsCompleted()
{
    return Preferences::GetInt(ComboEquipTutorialCompletedKey) > 0;
}

RuntimeCombo* ComboEquipTutorial::Subject()
{
    // One equipped non-starter is enough to end the search, even before CompleteIfLearned has
    // stored the flag.
    if (IsCompleted() || FindNonStarter(&RuntimeCombo::IsEquipped))
        return nullptr;
    return FindNonStarter(&RuntimeCombo::IsUnlocked);
}

void ComboEquipTutorial::Refresh(const RuntimeCombo* selected, bool choosingSlot, RectTransform& equipButton,
                                 const ComboSlotViews& slots)
{
    // Has to come before the test below, which reads the flag that this may just have set.
    CompleteIfLearned();
    // The sprite is tested here because ShowHint dereferences it unchecked.
    const bool applies = handPointSprite && !IsCompleted() && PlayerComboSlots::IsNonStarter(selected) &&
                         selected->IsUnlocked() && !selected->IsEquipped();
    if (!applies)
        DismissHints();
    else if (choosingSlot)
        PointAtFreeSlot(slots);
    else
        PointAtButton(equipButton);
}

void ComboEquipTutorial::CompleteIfLearned()
{
    if (IsCompleted() || !FindNonStarter(&RuntimeCombo::IsEquipped))
        return;
    Preferences::SetInt(ComboEquipTutorialCompletedKey, 1);
    Preferences::Save();
    DismissHints();
}

void ComboEquipTutorial::DismissHints()
{
    DismissHint(buttonHint);
    DismissSlotHint();
}

void ComboEquipTutorial::PointAtButton(RectTransform& equipButton)
{
    DismissSlotHint();
    // A hint that is still up is kept, so repeated refreshes do not create it anew.
    if (!buttonHint)
        buttonHint = ShowHint("ComboEquipButtonTutorialHint", equipButton);
}

void ComboEquipTutorial::PointAtFreeSlot(const ComboSlotViews& slots)
{
    DismissHint(buttonHint);
    const int slot = FirstFreeSlot();
    // The hint stays while its slot is still the first free one. When that changes, say from 1 to
    // 2, it is dismissed and a new one made; without a free slot, or an empty-slot view for it,
    // none replaces it.
    if (slotHint && slot == hintedSlot)
        return;
    DismissSlotHint();
    if (const auto* view = slot >= 0 ? slots.Find<ComboEmptySlotView>(slot) : nullptr) {
        slotHint = ShowHint("ComboEquipSlotTutorialHint", view->TargetRect());
        hintedSlot = slot;
    }
}

SlotTrainerTutorialHint& ComboEquipTutorial::ShowHint(std::string name, RectTransform& target) const
{
    return SlotTrainerTutorialHint::Show(std::move(name), target, *handPointSprite, handPointRotation,
                                         handPointOffset.y, handPointOffset.x);
}

void ComboEquipTutorial::DismissSlotHint()
{
    DismissHint(slotHint);
    hintedSlot = -1;
}

} // namespace Vardello::UI::Combos
