#pragma once

#include "engine/ui/ScrollView.h"
#include "ui/screens/shop/ShopViews.h"

namespace Vardello::UI::Shop {

struct ShopTabBinding {
    /// Names the section, and is the text key of its tab and title.
    std::string sectionKey;
    /// Each root carries a ShopItemViewBase. The second is optional, and serves the free entry.
    Template defaultItemPrefab;
    Template freeItemPrefab{};
};

/// The shop's sections side by side in a scroll view, and the tabs that jump to them and follow the scrolling.
/// It lives on the scroll view's object, to hear the wheel.
class ShopShelf final : public Component, public IWheelHandler {
public:
    std::vector<ShopTabBinding> tabs;
    Template sectionPrefab;
    Template tabButtonPrefab;
    Template emptyViewPrefab;
    Ref<ScrollView> sectionsScrollRect;
    Ref<RectTransform> sectionsContainer;
    Ref<RectTransform> tabsContainer;

    float scrollDuration = 0.3f;
    /// A section is current when the points so far across it and across the viewport meet, the latter moved right by
    /// the padding.
    float scrollAlignment = 0;
    float scrollLeftPadding = 0;
    /// Spacers as large as the outer sections, which let those reach that point.
    int leadingSpacerCount = 1;
    int trailingSpacerCount = 1;

    /// Lays out what is on offer now, and shows the first tab.
    void Stock();
    /// Returns everything to the pool.
    void Clear();
    /// Goes to the next section, or the one before.
    void OnWheel(Vec2 notches) override;

private:
    void OnUpdate() override;

    void SpawnTabs();
    void SpawnSections();
    void SpawnSpacers();

    /// How far the content must be scrolled to make the section current.
    float OffsetOf(const ShopSectionView& section) const;
    /// Nothing for a key without a section, or when the content fits.
    std::optional<float> CalculateScrollNormalized(std::string_view key) const;
    /// The key of the section that is nearest to current once the content has moved so much further right.
    std::string NearestSection(float contentShift = 0) const;
    void JumpToSection(std::string key);
    void ScrollToSection(std::string_view key);
    void SetActiveTab(std::string_view key);

    std::vector<Ref<ShopSectionView>> spawnedSections;
    std::vector<Ref<ShopTabButton>> spawnedTabs;
    std::vector<Ref<EmptyView>> spawnedSpacers;
    /// The section that the row rests on or is heading for, and the width in which that was worked out.
    std::string settledKey;
    float settledWidth = 0;
    bool wasDragging = false;
    Scope whileStocked;
};

} // namespace Vardello::UI::Shop
