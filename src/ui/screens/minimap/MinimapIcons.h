#pragma once

#include "ui/screens/minimap/MinimapItemView.h"

#include <vector>

namespace Vardello::UI::Minimap {

/// Keeps an icon on the map for every map element of the world's registries.
class MinimapIcons {
public:
    /// Both have their middle on the map rectangle's origin.
    Ref<RectTransform> iconsRoot;
    Ref<RectTransform> iconsAboveFogRoot;
    Template itemViewTemplate;

    /// Adds what exists, and follows the registries until Close. The bounds must not be empty.
    void Open(Rect worldBounds, Rect mapRect);
    void Close();
    /// Moves the icons that can move, and keeps every icon on its side of the fog and in order of priority.
    void Update();

    /// Null for an element without an icon.
    MinimapItemView* ViewOf(const IMapElement& element) const;
    /// Null while the player has no icon.
    const IMapElement* Player() const { return playerView ? playerView->Element() : nullptr; }
    Vec2 MapPosition(const IMapElement& element) const;

private:
    template <class Cache>
    void Follow(Cache& cache);
    void FollowUnits();
    void FollowMapIcons();

    MinimapItemView& AddElement(IMapElement& element);
    void RemoveElement(const IMapElement& element);
    void Refresh(MinimapItemView& view) const;
    RectTransform& RootFor(const IMapElement& element) const;

    Rect worldBounds;
    Rect mapRect;
    std::vector<Ref<MinimapItemView>> views;
    Ref<MinimapItemView> playerView;
    bool sortDirty = false;
    Scope following;
};

} // namespace Vardello::UI::Minimap
