#pragma once

#include "legacy/models/combos/CombosModel.h"

namespace Content::Scripts::DataModels {

using Data::Scripts::ComboSlotEntry;

/// One combo button of the main screen: the equipped combo on its melee key and what a click on it does.
class ComboSlotModel final : public ChildModel<ComboSlotEntry, ComboSlotData> {
public:
    /// A click handler that the slot compares by identity, so that setting the one it holds notifies nobody.
    using Click = std::shared_ptr<const std::function<void()>>;

    ComboSlotModel(Engine::Lifetime lifetime, std::shared_ptr<const ComboSlotEntry> entry,
                   std::shared_ptr<ComboSlotData> data);

    Melee::MeleeKey SlotType() const { return Entry().slotType; }
    /// The first combo, in creation order, equipped on the slot's key on a unit that still lives; null otherwise.
    std::shared_ptr<ComboModel> Combo() const { return combo.Value(); }
    bool IsEmpty() const { return Combo() == nullptr; }
    /// What a click does while a combo sits on the slot; null for nothing.
    const Click& OnNotEmptySlotClick() const { return onNotEmptySlotClick.Value(); }
    void SetOnNotEmptySlotClick(Click click) { onNotEmptySlotClick.SetValue(std::move(click)); }
    /// What a click does while the slot is empty; null for nothing.
    const Click& OnEmptySlotClick() const { return onEmptySlotClick.Value(); }
    void SetOnEmptySlotClick(Click click) { onEmptySlotClick.SetValue(std::move(click)); }

private:
    Engine::Atom<Click> onNotEmptySlotClick;
    Engine::Atom<Click> onEmptySlotClick;
    Engine::Computed<std::shared_ptr<ComboModel>> combo;
};

/// The four combo slots, A to D.
class ComboSlotsModel final
    : public AutoConfiguredParentModel<ComboSlotModel, ComboSlotEntry, ComboSlotData, ComboSlotsModel> {
public:
    ComboSlotsModel(Engine::Lifetime lifetime, std::shared_ptr<const Config<ComboSlotEntry>> config, GameData& data)
        : AutoConfiguredParentModel(std::move(lifetime), std::move(config), data.ComboSlots->Lookup())
    {
    }

    /// Each throws the missing-child error when the configuration lacks its key.
    ComboSlotModel& SlotA() const { return Get("combo_slot_a"); }
    ComboSlotModel& SlotB() const { return Get("combo_slot_b"); }
    ComboSlotModel& SlotC() const { return Get("combo_slot_c"); }
    ComboSlotModel& SlotD() const { return Get("combo_slot_d"); }
};

} // namespace Content::Scripts::DataModels
