/*
 * Builds the shop's scrolling row from its tab bindings and keeps it resting on a section. Tabs,
 * wheel and flicks end in ScrollToSection, which notes its goal in settledKey and glides there;
 * JumpToSection does the same at once. Both place a section through OffsetOf, which reads laid-out
 * sizes, so Stock spawns everything and rebuilds the layout before it jumps.
 */
#include "ui/screens/shop/ShopShelf.h"

#include "engine/ui/Layout.h"
#include "foundation/text/LocalizationUtils.h"
#include "foundation/ui/PooledViews.h"
#include "foundation/ui/ScrollRectExtensions.h"
#include "ui/screens/shop/ShopOffers.h"

namespace Vardello::UI::Shop {

namespace {

/// A flick ends at the section that its speed would reach in so many seconds.
constexpr float FlickReach = 0.2f;

} // namespace

void ShopShelf::Stock()
{
    // Clearing first lets a full shelf be stocked again without doubling its views or handlers.
    Clear();
    SpawnTabs();
    SpawnSections();
    SpawnSpacers();
    // The jump below measures the new views in this same frame, so the layout can't wait for its
    // usual turn.
    Layout::RebuildNow(*Object().Parent());
    if (!tabs.empty()) {
        JumpToSection(tabs.front().sectionKey);
        SetActiveTab(tabs.front().sectionKey);
    }
    if (!spawnedSections.empty())
        sectionsScrollRect->OnValueChanged.Subscribe(whileStocked, [this] { SetActiveTab(NearestSection()); });
}

void ShopShelf::Clear()
{
    // The handlers go first, as they would otherwise work on views that are already back in the
    // pool.
    whileStocked.Reset();
    Tweens::Kill(*sectionsScrollRect);
    wasDragging = false;
    // A section has to hand back its own entries before it goes to the pool itself.
    for (ShopSectionView* section : spawnedSections)
        section->Unbind();
    ReleaseViews(spawnedTabs);
    ReleaseViews(spawnedSections);
    ReleaseViews(spawnedSpacers);
}

// On release, a speed of -1500 gives a shift of -1500 * 0.2 = -300, so the row settles on the
// section nearest to 300 units further along. With no drag, a new viewport width moves the
// alignment point, so the settled section is placed anew.
void ShopShelf::OnUpdate()
{
    // The row settles on a section when the finger lifts; otherwise it could come to rest on a spacer.
    const bool isDragging = sectionsScrollRect->IsDragging();
    if (isDragging)
        Tweens::Kill(*sectionsScrollRect);
    else if (wasDragging)
        ScrollToSection(NearestSection(sectionsScrollRect->Velocity().x * FlickReach));
    else if (sectionsScrollRect->Viewport().Size().x != settledWidth)
        JumpToSection(settledKey);
    wasDragging = isDragging;
}

void ShopShelf::OnWheel(Vec2 notches)
{
    // Notches that arrive during a glide are dropped, so that one spin can't run through the whole
    // row.
    if (spawnedSections.empty() || Tweens::IsTweening(*sectionsScrollRect))
        return;
    const float stride = spawnedSections.front()->Rt().Size().x;
    // A positive y - x moves the content right by a section's width, towards the section before; a
    // negative one leads to the next. At either end the outer section stays nearest.
    ScrollToSection(NearestSection(std::copysign(stride, notches.y - notches.x)));
}

void ShopShelf::SpawnTabs()
{
    for (const ShopTabBinding& binding : tabs) {
        auto& tab = SpawnView<ShopTabButton>(tabButtonPrefab, *tabsContainer);
        tab.Bind(LocalizationUtils::Localize(binding.sectionKey));
        // The key is copied because the handler outlives the loop's reference.
        tab.button->OnClick.Subscribe(whileStocked, [this, key = binding.sectionKey] {
            ScrollToSection(key);
            SetActiveTab(key);
        });
        spawnedTabs.emplace_back(tab);
    }
}

void ShopShelf::SpawnSections()
{
    // A binding that is skipped here still has its tab, so spawnedSections, unlike spawnedTabs,
    // can't be matched to tabs by index.
    for (const ShopTabBinding& binding : tabs) {
        if (!binding.defaultItemPrefab) {
            Log::Warning("[ShopWindow] The tab '{}' has no default item template", binding.sectionKey);
        } else if (std::optional<ShopItems> items = ShopOffers::BuildItemsForSection(binding.sectionKey)) {
            auto& section = SpawnView<ShopSectionView>(sectionPrefab, *sectionsContainer);
            section.Bind({binding.sectionKey, std::move(*items), binding.defaultItemPrefab, binding.freeItemPrefab});
            spawnedSections.emplace_back(section);
        }
    }
}

void ShopShelf::SpawnSpacers()
{
    if (spawnedSections.empty())
        return;
    const auto spawnLike = [this](const ShopSectionView& section) -> SceneObject& {
        const ViewSize size = ViewSize::Fixed(section.Rt().Size());
        return spawnedSpacers.emplace_back(SpawnView<EmptyView>(emptyViewPrefab, *sectionsContainer, size))->Object();
    };
    for (int i = 0; i < leadingSpacerCount; ++i)
        spawnLike(*spawnedSections.front()).SetAsFirstSibling();
    for (int i = 0; i < trailingSpacerCount; ++i)
        spawnLike(*spawnedSections.back());
}

float ShopShelf::OffsetOf(const ShopSectionView& section) const
{
    const RectTransform& rect = section.Rt();
    // With alignment 0, pivot 0.5, width 600 and position 900, the point is the left edge: 900 -
    // 300 = 600. A padding of 20 then makes the offset 580.
    const float point = rect.AnchoredPosition().x + (scrollAlignment - rect.Pivot().x) * rect.Size().x;
    return point - (scrollLeftPadding + scrollAlignment * sectionsScrollRect->Viewport().Size().x);
}

std::optional<float> ShopShelf::CalculateScrollNormalized(std::string_view key) const
{
    // Content of 2000 in a viewport of 840 can travel 1160, so an offset of 580 gives 0.5. The
    // result isn't clamped here.
    const float travel = sectionsScrollRect->content->Size().x - sectionsScrollRect->Viewport().Size().x;
    for (const ShopSectionView* section : spawnedSections)
        if (section->SectionKey() == key && travel > 0)
            return OffsetOf(*section) / travel;
    return std::nullopt;
}

std::string ShopShelf::NearestSection(float contentShift) const
{
    // Content at -400 with a shift of -100 counts as scrolled by 500; among offsets 0, 580 and
    // 1160 the second wins. On a tie the earlier section does.
    const float scrolled = -(sectionsScrollRect->content->AnchoredPosition().x + contentShift);
    const auto distance = [&](const ShopSectionView* section) { return std::abs(OffsetOf(*section) - scrolled); };
    const auto nearest = std::ranges::min_element(spawnedSections, {}, distance);
    return nearest == spawnedSections.end() ? "" : (*nearest)->SectionKey();
}

void ShopShelf::JumpToSection(std::string key)
{
    Tweens::Kill(*sectionsScrollRect);
    if (const std::optional<float> position = CalculateScrollNormalized(key))
        sectionsScrollRect->SetHorizontalNormalizedPosition(Clamp01(*position));
    // Noted even when no position was found; otherwise OnUpdate would see a changed width and jump
    // again at each update.
    settledKey = std::move(key);
    settledWidth = sectionsScrollRect->Viewport().Size().x;
}

void ShopShelf::ScrollToSection(std::string_view key)
{
    settledKey = key;
    if (const std::optional<float> position = CalculateScrollNormalized(key)) {
        Tweens::Kill(*sectionsScrollRect);
        ScrollRectExtensions::ScrollToHorizontal(*sectionsScrollRect, *position, scrollDuration).Unscaled();
    }
}

void ShopShelf::SetActiveTab(std::string_view key)
{
    for (std::size_t i = 0; i < spawnedTabs.size(); ++i)
        spawnedTabs[i]->SetSelected(tabs[i].sectionKey == key);
}

} // namespace Vardello::UI::Shop
