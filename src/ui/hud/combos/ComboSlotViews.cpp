/*
 * Keeps at most one pooled view per slot and matches its kind to the player's state. Show reads
 * whether the slot is unlocked and which combo it holds, Ensure keeps or replaces the view, and
 * the view's own Bind then takes the actions, so a kept view is bound anew as well.
 */
#include "ui/hud/combos/ComboSlotViews.h"

#include "combat/units/PlayerController.h"
#include "foundation/ui/PooledViews.h"

namespace Vardello::UI::Combos {

RectTransform& ComboSlotViews::GetRoot(int index) const
{
    return *roots[Checked(index)];
}

template <class View>
View& ComboSlotViews::Ensure(int index, const Template& source)
{
    if (View* kept = Find<View>(index))
        return *kept;
    // The slot has no view yet or one of the other kind, which must leave the root before the new
    // one fills it.
    ReleaseView(views[index]);
    View& view = SpawnView<View>(source, GetRoot(index), ViewSize::Stretch());
    views[index] = view;
    return view;
}

void ComboSlotViews::Show(int index, Actions actions)
{
    const bool isUnlocked = Service<Combat::PlayerComboSlots>::Require().IsSlotUnlocked(index);
    Combat::RuntimeCombo* combo = Service<PlayerController>::Require().combos.ComboInSlot(index);
    if (isUnlocked && combo)
        Ensure<ComboSlotView>(index, slotViewPrefab)
            .Bind(*combo, std::move(actions.onClick), std::move(actions.onHold));
    else
        Ensure<ComboEmptySlotView>(index, emptySlotViewPrefab)
            .Bind(index, std::move(actions.onEmptyClick), !isUnlocked);
}

void ComboSlotViews::Release()
{
    for (Ref<BaseView>& view : views)
        ReleaseView(view);
}

int ComboSlotViews::Checked(int index)
{
    if (index < 0 || index >= Count)
        throw std::invalid_argument("Invalid slot index");
    return index;
}

} // namespace Vardello::UI::Combos
