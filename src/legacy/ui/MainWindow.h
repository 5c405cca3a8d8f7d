#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "legacy/ui/ServiceWindow.h"
#include "legacy/ui/combos/ComboSlotViews.h"
#include "legacy/ui/shield/ShieldViews.h"

#include <array>

namespace Content::Scripts::UI::New {

/// The always-open HUD of the older scene: four combo buttons that make the player attack with the combo of their
/// slot, and the buttons of the quests, inventory and stats windows. Its combo buttons attack only while it is open.
class MainWindow : public Helpers::ServiceWindow<MainWindow> {
public:
    using SlotView = Helpers::ModelBasedView<Combos::SlotData>;

    Engine::Ref<Engine::Text> questsLabel;
    Engine::Ref<Engine::Text> inventoryLabel;
    Engine::Ref<Engine::Button> questBtn;
    Engine::Ref<Engine::Button> inventoryBtn;
    Engine::Ref<Engine::Button> statsBtn;
    /// Raises the shield; pressable while a charge is ready.
    Engine::Ref<Engine::Button> shieldBtn;
    Engine::Ref<Engine::RectTransform> shieldChargeRoot;
    Engine::Template shieldChargeViewTemplate;
    /// Shows the shield on the hero; may be missing.
    Engine::Ref<Shield::ShieldView> shieldView;
    Engine::Ref<Engine::RectTransform> aSlotRoot, bSlotRoot, cSlotRoot, dSlotRoot;
    Engine::Template comboSlotViewTemplate;
    Engine::Template comboSlotEmptyViewTemplate;

    bool IsConstant() const override { return true; }
    bool IgnoreForLastClosed() const override { return true; }
    /// Wires the window buttons; the windows they open must have filled their slots by now.
    void OnAwake() override;
    /// Points the four slots' clicks at the player's manual attack.
    void OnOpen() override;
    /// Keeps each slot's view, filled or empty, in step with its combo.
    void UpdateContent() override;
    /// Stops the slots attacking and gives every view back to the pool.
    void OnClose() override;

    /// The view shown for slot A, B, C or D (0 to 3); null while none is.
    SlotView* SlotViewAt(int index) const { return slotViews[index]; }
    const std::vector<Engine::Ref<Shield::ShieldChargeView>>& ShieldChargeViews() const { return shieldChargeViews; }

protected:
    void OnDestroy() override;

private:
    std::array<DataModels::ComboSlotModel*, 4> Slots() const;
    std::array<Engine::RectTransform*, 4> SlotRoots() const;

    /// aSlotView, bSlotView, cSlotView and dSlotView: the view shown for each slot, or none.
    std::array<Engine::Ref<SlotView>, 4> slotViews;
    std::vector<Engine::Ref<Shield::ShieldChargeView>> shieldChargeViews;
};

} // namespace Content::Scripts::UI::New
