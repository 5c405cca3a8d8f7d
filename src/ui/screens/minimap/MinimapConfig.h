#pragma once

#include "engine/ui/Sprite.h"
#include "foundation/Prelude.h"

#include <vector>

namespace Vardello::UI::Minimap {

/// The map of one scene.
struct MinimapSceneEntry {
    static constexpr float DefaultCompactZoom = 5;
    static constexpr float DefaultExpandedZoom = 2.5f;

    std::string sceneKey{};
    Sprite mapSprite{};
    /// The range of x and z that the picture covers.
    Rect worldBounds{};
    bool enableFogOfWar = true;
    float compactZoom = DefaultCompactZoom;
    float expandedZoom = DefaultExpandedZoom;

    /// The default stands in for a zoom that is not above 0.
    float CompactZoom() const { return compactZoom > 0 ? compactZoom : DefaultCompactZoom; }
    float ExpandedZoom() const { return expandedZoom > 0 ? expandedZoom : DefaultExpandedZoom; }
    bool HasBounds() const { return worldBounds.width > 0 && worldBounds.height > 0; }
};

/// The maps of the scenes; the game root holds it.
struct MinimapConfig {
    std::vector<MinimapSceneEntry> scenes;

    /// The first entry of that scene, or null.
    const MinimapSceneEntry* GetEntry(std::string_view sceneKey) const;
    /// The same to change; a scene without an entry gets one.
    MinimapSceneEntry& EnsureEntry(std::string_view sceneKey);
    void SetWorldBounds(std::string_view sceneKey, Rect bounds) { EnsureEntry(sceneKey).worldBounds = bounds; }
    void SetMapSprite(std::string_view sceneKey, Sprite sprite) { EnsureEntry(sceneKey).mapSprite = std::move(sprite); }
};

} // namespace Vardello::UI::Minimap
