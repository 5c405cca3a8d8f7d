/*
 * Polls the combo behind the button once a frame, after the updates, and mirrors its state onto
 * the two overlays. Both queries walk from the view to its slot and combo, and any missing link
 * means nothing to show.
 */
#include "legacy/ui/combos/ComboChargeView.h"

#include "engine/character/Character.h"
#include "legacy/melee/MeleeStance.h"
#include "legacy/models/combos/ComboModel.h"
#include "legacy/ui/combos/ComboSlotViews.h"

namespace Content::Scripts::UI::New::Combos {

std::optional<float> ComboChargeView::Progress() const
{
    const auto& slot = view ? view->Data() : nullptr;
    const auto combo = slot ? slot->Combo() : nullptr;
    DataModels::IComboOwner* owner = combo ? combo->OwnerUnit() : nullptr;
    Melee::MeleeStance* stance = owner ? owner->MeleeStance() : nullptr;
    // A stance charges under one key at a time, so buttons of the owner's other combos get none.
    if (!stance || stance->Input().ChargeKey() != combo->MeleeKey())
        return std::nullopt;
    return stance->Attacks().ChargeProgress();
}

bool ComboChargeView::WaitsForReach() const
{
    const auto& slot = view ? view->Data() : nullptr;
    const auto combo = slot ? slot->Combo() : nullptr;
    return combo && combo->WaitsForReach();
}

void ComboChargeView::OnLateUpdate()
{
    if (tooFar && tooFar->IsActiveSelf() != WaitsForReach())
        tooFar->SetActive(WaitsForReach());
    if (!fill)
        return;
    const std::optional<float> progress = Progress();
    // Switched only on a change. A progress of 0 still counts as charging and shows an empty fill.
    if (fill->Object().IsActiveSelf() != progress.has_value())
        fill->Object().SetActive(progress.has_value());
    if (progress)
        fill->SetFillAmount(*progress);
}

} // namespace Content::Scripts::UI::New::Combos
