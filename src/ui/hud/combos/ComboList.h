#pragma once

#include "combat/combos/RuntimeCombo.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "foundation/ui/LayoutGroupDrivenSize.h"
#include "ui/hud/combos/ComboSummary.h"

namespace Vardello::UI::Combos {

/// The card of one combo in the combo window's list. A tap selects it there.
class ComboItemView final : public GridItemView<Ref<Combat::RuntimeCombo>> {
public:
    ComboEmblem emblem;
    Ref<Text> title;
    Ref<Text> levelText;
    /// Both have the variants "selected" and "not_selected".
    Ref<Style> backgroundSpriteStyle;
    Ref<Style> schoolColorStyle;
    /// Has a variant per fighting school.
    Ref<Style> schoolSpriteStyle;
    /// The badges of a combo that can be upgraded, and unlocked.
    Ref<SceneObject> upgradesAvailable;
    Ref<SceneObject> notifyView;
    Ref<SceneObject> lockedOverlay;
    Ref<Button> selectButton;

    /// Null while unbound.
    Combat::RuntimeCombo* BoundCombo() const { return combo; }
    void UpdateVisual();
    void UpdateActionsAvailable();

private:
    void OnBind(const Ref<Combat::RuntimeCombo>& record) override;
    void OnUnbind() override;

    bool IsSelected() const;

    Ref<Combat::RuntimeCombo> combo;
    Scope binding;
};

/// The cards of one category, under a title.
class ComboSectionView final : public BaseView {
public:
    Ref<Text> titleText;
    Ref<RectTransform> itemsContainer;
    Template itemPrefab;
    Ref<LayoutGroupDrivenSize> layoutDriver;

    void Bind(std::string_view localizationKey, std::span<const Ref<Combat::RuntimeCombo>> combos);
    /// Gives the entries back to the pool.
    void Clear();
    void Unbind() { Clear(); }
    void RefreshVisuals();

private:
    std::vector<Ref<ComboItemView>> spawned;
};

/// Every combo of the player, in a section per category.
class ComboList {
public:
    static constexpr float TailHeight = 200;

    Template sectionPrefab;
    Ref<ScrollView> scrollView;
    Ref<RectTransform> sectionsContainer;
    /// Optional; so many of these end the list, so that its last row can be scrolled clear of what lies over it.
    Template emptyViewPrefab;
    int emptyTailCount = 2;

    /// Keeps the scroll position.
    void Rebuild();
    void ScrollToTop() { scrollView->SetVerticalNormalizedPosition(1); }
    void RefreshVisuals();
    void Clear();

private:
    void AddSection(std::string_view localizationKey, ComboCategory category);

    std::vector<Ref<ComboSectionView>> spawnedSections;
    std::vector<Ref<EmptyView>> spawnedTail;
};

} // namespace Vardello::UI::Combos
