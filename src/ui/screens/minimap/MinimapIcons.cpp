/*
 * Mirrors the world's registries as pooled icon views. Open adds an icon for what is already
 * registered and subscribes to what comes and goes later; all of it passes through AddElement and
 * RemoveElement. Update drops the views whose element is gone, moves the others and sorts them
 * when the order has been marked stale. The subscriptions share one scope, which Close resets
 * before it releases the views, so that no event adds an icon to a closed map.
 */
#include "ui/screens/minimap/MinimapIcons.h"

#include "combat/units/PlayerController.h"
#include "combat/units/SpawnersCache.h"
#include "combat/units/UnitCache.h"
#include "economy/slot_trainer/SlotTrainerCache.h"
#include "foundation/ui/PooledViews.h"
#include "world/map/MapZone.h"
#include "world/minimap/MapIconElement.h"
#include "world/minimap/MinimapUtils.h"
#include "world/npc/Npc.h"

namespace Vardello::UI::Minimap {

namespace {

using Vardello::Minimap::MapIconElement;
using Vardello::Minimap::MapIconElementRegistry;

/// Higher priorities go last, and so on top; equal ones keep their order.
void SortIcons(const RectTransform& root)
{
    std::vector<SceneObject*> icons = root.Object().Children();
    // The element of each child is read without a test for null, which is why Update releases the
    // views that have lost theirs before it sorts.
    std::ranges::stable_sort(icons, {},
                             [](SceneObject* icon) { return icon->Get<MinimapItemView>().Element()->Priority(); });
    // Sending each to the end in rising order leaves them sorted: priorities 2, 0, 1 end up as 0,
    // 1, 2.
    for (SceneObject* icon : icons)
        icon->SetAsLastSibling();
}

void Release(Ref<MinimapItemView>& view)
{
    // The view returns to its pool without a tie to the element it showed.
    if (view)
        view->Unbind();
    ReleaseView(view);
}

} // namespace

template <class Cache>
void MinimapIcons::Follow(Cache& cache)
{
    for (const auto& element : cache.Values())
        if (element)
            AddElement(*element);
    cache.OnRegister.Subscribe(following, [this](const std::string&, IMapElement& added) { AddElement(added); });
    cache.OnUnregister.Subscribe(following, [this](const std::string&, IMapElement& gone) { RemoveElement(gone); });
}

void MinimapIcons::Open(Rect bounds, Rect rect)
{
    worldBounds = bounds;
    mapRect = rect;
    FollowUnits();
    Follow(NpcCache::Instance());
    Follow(SpawnersCache::Instance());
    Follow(SlotTrainerCache::Instance());
    Follow(Map::MapZonesCache::Instance());
    FollowMapIcons();
}

void MinimapIcons::FollowUnits()
{
    // The player is tested for first because its view is also remembered in playerView. A unit
    // that is no map element gets no icon.
    const auto add = [this](Unit& unit) {
        if (auto* player = dynamic_cast<PlayerController*>(&unit))
            playerView = AddElement(*player);
        else if (auto* element = dynamic_cast<IMapElement*>(&unit))
            AddElement(*element);
    };
    // The player may be in the unit cache as well. AddElement then returns the view made here, so
    // there is still one icon.
    if (PlayerController* player = Service<PlayerController>::Get())
        add(*player);
    UnitCache& units = UnitCache::Instance();
    for (Unit* unit : units.Values())
        if (unit)
            add(*unit);
    units.OnRegister.Subscribe(following, add);
    units.OnUnregister.Subscribe(following, [this](Unit& unit) {
        if (const auto* element = dynamic_cast<IMapElement*>(&unit))
            RemoveElement(*element);
    });
}

void MinimapIcons::FollowMapIcons()
{
    MapIconElementRegistry& registry = MapIconElementRegistry::Instance();
    for (MapIconElement* element : registry.Elements())
        if (element)
            AddElement(*element);
    registry.Registered.Subscribe(following, [this](MapIconElement& element) { AddElement(element); });
    registry.Unregistered.Subscribe(following, [this](MapIconElement& element) { RemoveElement(element); });
    // Update does not refresh static elements, so their changes reach the map here. The priority
    // may be among them, hence the new sort.
    registry.Changed.Subscribe(following, [this](MapIconElement& element) {
        Refresh(AddElement(element));
        sortDirty = true;
    });
}

void MinimapIcons::Close()
{
    following.Reset();
    for (Ref<MinimapItemView>& view : std::exchange(views, {}))
        Release(view);
    playerView = nullptr;
}

void MinimapIcons::Update()
{
    for (Ref<MinimapItemView>& view : views) {
        const IMapElement* element = view ? view->Element() : nullptr;
        // Either the view or its element may have been destroyed. The entry is only released here
        // and erased after the loop, since erasing it now would upset the iteration.
        if (!element) {
            Release(view);
            continue;
        }
        if (!element->IsStatic())
            Refresh(*view);
        // A hidden icon stays under its old root until it is shown again.
        if (!view->Object().IsActiveSelf())
            continue;
        // The element may have changed its mind about the fog. Both roots have the same origin, so
        // keeping the local pose leaves the icon in place, but its rank among its new siblings has
        // to be worked out again.
        if (SceneObject& root = RootFor(*element).Object(); view->Object().Parent() != &root) {
            view->Object().SetParent(&root, Keep::LocalPose);
            sortDirty = true;
        }
    }
    std::erase_if(views, [](const Ref<MinimapItemView>& view) { return !view; });

    if (std::exchange(sortDirty, false)) {
        SortIcons(*iconsRoot);
        SortIcons(*iconsAboveFogRoot);
    }
}

MinimapItemView* MinimapIcons::ViewOf(const IMapElement& element) const
{
    const auto view =
        std::ranges::find_if(views, [&](MinimapItemView* each) { return each && each->Element() == &element; });
    return view == views.end() ? nullptr : view->Get();
}

Vec2 MinimapIcons::MapPosition(const IMapElement& element) const
{
    return Vardello::Minimap::MinimapUtils::WorldToMap(worldBounds, mapRect, element.Position());
}

MinimapItemView& MinimapIcons::AddElement(IMapElement& element)
{
    // Makes a repeated registration harmless: an element has at most one view.
    if (MinimapItemView* existing = ViewOf(element))
        return *existing;
    auto& view = SpawnView<MinimapItemView>(itemViewTemplate, RootFor(element));
    view.Bind(element);
    Refresh(view);
    views.emplace_back(view);
    sortDirty = true;
    return view;
}

void MinimapIcons::RemoveElement(const IMapElement& element)
{
    // Held in a reference of its own, so that it can still be released once it is off the list.
    // For an element without an icon it is null, which Release accepts.
    Ref<MinimapItemView> view = ViewOf(element);
    if (view == playerView)
        playerView = nullptr;
    std::erase(views, view.Get());
    Release(view);
}

void MinimapIcons::Refresh(MinimapItemView& view) const
{
    const IMapElement& element = *view.Element();
    // Visibility is settled first, so that a hidden icon costs no further work. A moving element
    // is still asked on each Update, and so reappears by itself.
    view.Object().SetActive(element.IsVisibleOnMap());
    if (!view.Object().IsActiveSelf())
        return;
    view.UpdatePosition(MapPosition(element));
    if (element.CanRotateIcon())
        view.UpdateRotation(Yaw(element.Rotation()));
    view.RefreshIcon();
    view.RefreshScale();
    view.UpdateProgress();
}

RectTransform& MinimapIcons::RootFor(const IMapElement& element) const
{
    return element.IgnoreFogOfWar() ? *iconsAboveFogRoot : *iconsRoot;
}

} // namespace Vardello::UI::Minimap
