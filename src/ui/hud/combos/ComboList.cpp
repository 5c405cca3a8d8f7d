/*
 * Builds the combo list as sections by category, each holding one item view per combo, and keeps
 * the items current. Rebuild returns the old views to the pool and spawns new ones from the
 * player's combos. Between rebuilds each item listens to its own combo and to the wallet, while
 * RefreshVisuals passes down through the sections to redraw the items, for changes such as the
 * selection that neither of these reports.
 */
#include "ui/hud/combos/ComboList.h"

#include "combat/units/PlayerController.h"
#include "economy/wallet/CurrenciesModel.h"
#include "foundation/services/EnumNames.h"
#include "foundation/text/LocalizationUtils.h"
#include "foundation/ui/PooledViews.h"
#include "ui/hud/combos/ComboWindow.h"

namespace Vardello::UI::Combos {

using Combat::RuntimeCombo;

void ComboItemView::OnBind(const Ref<RuntimeCombo>& record)
{
    combo = record;
    emblem.Show(*combo);
    title->SetText(combo->def->name);
    schoolSpriteStyle->Apply(EnumNames<FightingSchools>::GetName(combo->def->schoolType));

    // Drops the subscriptions of an earlier binding, so that a reused view does not answer for two
    // combos.
    binding.Reset();
    selectButton->OnClick.Subscribe(binding, [this] { Service<ComboWindow>::Require().SetSelectedCombo(*combo); });
    combo->OnChanged.Subscribe(binding, [this] { UpdateVisual(); });
    Service<PlayerController>::Require().wallet->OnChanged.Subscribe(binding, [this] { UpdateActionsAvailable(); });
    UpdateVisual();
}

void ComboItemView::OnUnbind()
{
    // Unsubscribes before the combo is cleared, because the handlers dereference it.
    binding.Reset();
    combo = nullptr;
}

void ComboItemView::UpdateVisual()
{
    lockedOverlay->SetActive(!combo->IsUnlocked());
    const char* style = IsSelected() ? "selected" : "not_selected";
    backgroundSpriteStyle->Apply(style);
    schoolColorStyle->Apply(style);
    levelText->SetText(fmt::format("{} lvl", combo->Level()));
    UpdateActionsAvailable();
}

// Kept apart from UpdateVisual because a wallet change touches only these two markers. The
// selected item shows neither.
void ComboItemView::UpdateActionsAvailable()
{
    upgradesAvailable->SetActive(!IsSelected() && OffersUpgrade(*combo) && combo->CanUpgrade());
    notifyView->SetActive(!IsSelected() && combo->CanUnlock());
}

bool ComboItemView::IsSelected() const
{
    const ComboWindow* window = Service<ComboWindow>::Get();
    // Without a window no item counts as selected.
    return window && window->IsSelected(*combo);
}

void ComboSectionView::Bind(std::string_view localizationKey, std::span<const Ref<RuntimeCombo>> combos)
{
    titleText->SetText(LocalizationUtils::Localize(localizationKey));
    // Items of an earlier binding are unbound and released before new ones are spawned.
    Clear();
    for (const Ref<RuntimeCombo>& combo : combos) {
        spawned.emplace_back(SpawnView<ComboItemView>(itemPrefab, *itemsContainer));
        spawned.back()->Bind(combo);
    }
    Object().SetActive(!combos.empty());
    // Runs last, when the items are in place and the section is switched on or off.
    layoutDriver->Refresh();
}

void ComboSectionView::Clear()
{
    UnbindAndReleaseViews(spawned);
}

void ComboSectionView::RefreshVisuals()
{
    for (ComboItemView* item : spawned)
        item->UpdateVisual();
}

void ComboList::Rebuild()
{
    Clear();
    AddSection("COMBO_CATEGORY_BASE", ComboCategory::Base);
    AddSection("COMBO_CATEGORY_MAIN", ComboCategory::Main);
    // The spacers are spawned after the sections, into the same container. Each keeps its own
    // width and takes the fixed tail height; without a prefab there are none.
    for (int i = 0; emptyViewPrefab && i < emptyTailCount; ++i) {
        auto& spacer = SpawnView<EmptyView>(emptyViewPrefab, *sectionsContainer);
        spacer.SetSize(ViewSize::Fixed(spacer.Rt().Size().x, TailHeight));
        spawnedTail.emplace_back(spacer);
    }
}

void ComboList::AddSection(std::string_view localizationKey, ComboCategory category)
{
    std::vector<Ref<RuntimeCombo>> combos;
    for (const auto& combo : Service<PlayerController>::Require().combos.Items())
        if (combo->def->category == category)
            combos.emplace_back(*combo);
    // A category without combos gets no section, and so no lone title.
    if (combos.empty())
        return;
    spawnedSections.emplace_back(SpawnView<ComboSectionView>(sectionPrefab, *sectionsContainer));
    spawnedSections.back()->Bind(localizationKey, combos);
}

void ComboList::RefreshVisuals()
{
    for (ComboSectionView* section : spawnedSections)
        section->RefreshVisuals();
}

void ComboList::Clear()
{
    // The items are unbound and released while the sections are still listed; ReleaseViews below
    // deals with the section views alone.
    for (ComboSectionView* section : spawnedSections)
        section->Clear();
    ReleaseViews(spawnedSections);
    ReleaseViews(spawnedTail);
}

} // namespace Vardello::UI::Combos
