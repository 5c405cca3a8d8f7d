#pragma once

#include "foundation/ui/SimWindowBase.h"
#include "ui/hud/combos/ComboDetails.h"
#include "ui/hud/combos/ComboEquipTutorial.h"
#include "ui/hud/combos/ComboList.h"

namespace Vardello::UI::Combos {

/// The player's collection of combos, where they are unlocked, upgraded and put into the slots.
class ComboWindow final : public SimWindow<ComboWindow> {
public:
    ComboList list;
    ComboDetails details;
    ComboSlotViews slots;
    ComboEquipTutorial tutorial;
    /// Both are shown while the player chooses the slot to fill.
    Ref<SceneObject> equipSelectionOverlay;
    Ref<Button> cancelEquipButton;
    /// How far the locked slots fade meanwhile.
    float lockedSlotAlpha = 0.3f;

    /// Choosing a slot goes on, for the new selection.
    void SetSelectedCombo(Combat::RuntimeCombo& combo);
    bool IsSelected(const Combat::RuntimeCombo& combo) const { return selected.Get() == &combo; }
    void BuildOrRefreshSlots();

private:
    void OnOpen() override;
    void OnClose() override;

    void ListenWhileOpen();
    void ShowSelection();
    void RefreshTutorial();
    void ToggleEquipSelection(bool active);

    void OnUnlock();
    void OnUpgrade();
    /// Tells the player why a tap on Upgrade bought nothing.
    static void ExplainRefusedUpgrade(const Combat::RuntimeCombo& combo);
    void OnEquipButtonClick();
    void OnCancelEquipSelection();
    void OnEquipSlot(int slot);

    void OnWalletChanged(const std::string& currencyKey);
    /// The list's marks change with the slots.
    void OnEquipChanged(int slot, Combat::RuntimeCombo* combo);
    /// Only the figures depend on the stats.
    void OnMainStatChanged();
    void OnSlotUnlockedChanged(int slot);
    void OnSelectedComboChanged();

    Ref<Combat::RuntimeCombo> selected;
    bool equipSelectionActive = false;
    Scope whileSelected;
};

} // namespace Vardello::UI::Combos
