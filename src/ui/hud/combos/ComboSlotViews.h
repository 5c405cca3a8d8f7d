#pragma once

#include "combat/combos/PlayerComboSlots.h"
#include "ui/hud/combos/ComboSlotView.h"

#include <array>

namespace Vardello::UI::Combos {

/// A window's views of the player's combo slots: a ComboSlotView for an unlocked slot that holds a combo, and a
/// ComboEmptySlotView for any other. Whatever takes an index throws std::invalid_argument for one that is no slot.
class ComboSlotViews {
public:
    static constexpr int Count = Combat::PlayerComboSlots::MAX_SLOTS;

    /// What a slot's view does; any may be empty.
    struct Actions {
        ComboSlotView::Action onClick;
        ComboSlotView::Action onHold;
        std::function<void(int index)> onEmptyClick;
    };

    /// Each view fills its root.
    std::array<Ref<RectTransform>, Count> roots;
    Template slotViewPrefab;
    Template emptySlotViewPrefab;

    RectTransform& GetRoot(int index) const;
    /// The slot's view if it is of that kind, or null.
    template <class View>
    View* Find(int index) const
    {
        return dynamic_cast<View*>(views[Checked(index)].Get());
    }

    /// Makes the slot's view match the player's state, and binds it. A view of the right kind stays.
    void Show(int index, Actions actions);
    /// Returns every view to the pool.
    void Release();

private:
    static int Checked(int index);
    template <class View>
    View& Ensure(int index, const Template& source);

    std::array<Ref<BaseView>, Count> views;
};

} // namespace Vardello::UI::Combos
