/*
 * Binds filled and empty combo buttons to their slot. The filled view splits its work into small
 * reactions tied to the view's lifetime, with two computed flags, cooldown and unsuitable target,
 * that feed both the overlays and the button's state. Both views attach their click through
 * ListenOnce, which keeps a rebinding from stacking listeners.
 */
#include "legacy/ui/combos/ComboSlotViews.h"

#include "engine/reactive/Reaction.h"
#include "foundation/text/IconUtils.h"
#include "legacy/core/SerializableCollections.h"

#include <cmath>
#include <fmt/format.h>

namespace Content::Scripts::UI::New::Combos {

using DataModels::ComboModel;

namespace {

/// Whole seconds, halves to the even neighbour, as the cooldown counter shows them.
int WholeSeconds(float seconds)
{
    // In the default rounding mode 2.5 gives 2, 3.5 gives 4 and 0.4 gives 0.
    return static_cast<int>(std::nearbyint(seconds));
}

/// Subscribes the button's one listener for the view, and takes it away when the binding ends.
template <class View>
void ListenOnce(View& view, Engine::Button& button, std::function<void()> onClick)
{
    // Dropping the view's earlier subscription first keeps one press from acting twice after a
    // rebinding.
    button.OnClick.Unsubscribe(view);
    button.OnClick.Subscribe(view, std::move(onClick));
    // The cleanup holds references rather than raw addresses, because the button or the view may
    // be destroyed before the binding ends.
    view.ViewLifetime().Register([button = Engine::Ref<Engine::Button>(&button), owner = Engine::Ref<View>(&view)] {
        if (button && owner)
            button->OnClick.Unsubscribe(*owner);
    });
}

} // namespace

void ComboSlotView::OnUpdateData()
{
    const Engine::Lifetime lifetime = ViewLifetime();
    // While the slot empties these run once more before the window swaps this view out: they skip the missing combo.
    auto combo = [this] { return Data()->Combo(); };
    // With 3 seconds left of 12 the share is 0.25, so the overlay shows; at 0 it hides. An empty
    // slot counts as not cooling down.
    auto inCooldown = std::make_shared<Engine::Computed<bool>>(lifetime, [combo] {
        const auto held = combo();
        return held && held->Cooldown() / held->MaxCooldown() > 0;
    });
    // An empty slot is not an invalid target either, so the block stays hidden for it.
    auto invalidTarget = std::make_shared<Engine::Computed<bool>>(lifetime, [combo] {
        const auto held = combo();
        return held && !held->IsOwnerTargetValidForCombo();
    });
    Engine::React(lifetime, [this, combo] {
        if (const auto held = combo())
            Vardello::Utils::RawImageExtensions::ApplyIconByKey(*icon, held->ComboKey());
    });
    Engine::React(lifetime, [this, inCooldown] { cooldownFill->Object().SetActive(inCooldown->Value()); });
    Engine::React(lifetime, [this, combo] {
        if (const auto held = combo())
            cooldown->SetText(fmt::format("{0}", WholeSeconds(held->Cooldown())));
    });
    Engine::React(lifetime, [this, combo] {
        if (const auto held = combo())
            cooldownFill->SetFillAmount(held->Cooldown() / held->MaxCooldown());
    });
    Engine::React(lifetime, [this, combo] {
        if (const auto held = combo())
            backgroundStyle->Apply(Utils::EnumNames<Data::Scripts::Rarity>::GetName(held->Rarity()), false);
    });
    Engine::React(lifetime, [this, invalidTarget] { invalidTargetBlock->Object().SetActive(invalidTarget->Value()); });
    // The reactions above hold their own shares of both flags, so these can be moved away.
    BindButton(std::move(inCooldown), std::move(invalidTarget));
}

void ComboSlotView::BindButton(std::shared_ptr<Engine::Computed<bool>> inCooldown,
                               std::shared_ptr<Engine::Computed<bool>> invalidTarget)
{
    Engine::React(ViewLifetime(), [this, inCooldown, invalidTarget] {
        const auto held = Data()->Combo();
        const bool usable = held && held->Type() == DataModels::ComboTypes::Attack;
        // All four conditions must hold: a click action, no cooldown, a suitable target and a
        // combo of the Attack type.
        button->SetInteractable(Data()->OnNotEmptySlotClick() != nullptr && !inCooldown->Value() &&
                                !invalidTarget->Value() && usable);
    });
    ListenOnce(*this, *button, [this] {
        // The action is looked up at the press, so one replaced after the binding is the one that
        // runs.
        if (const auto& click = Data()->OnNotEmptySlotClick())
            (*click)();
    });
}

void ComboSlotEmptyView::OnUpdateData()
{
    // Read once, outside any reaction, which is why a later SetClickAction waits for the next
    // binding.
    button->SetInteractable(static_cast<bool>(onclick));
    ListenOnce(*this, *button, [this] {
        if (onclick)
            onclick(Data()->SlotType());
    });
}

} // namespace Content::Scripts::UI::New::Combos
