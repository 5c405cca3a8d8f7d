#pragma once

#include "engine/core/Geometry.h"
#include "foundation/Prelude.h"

namespace Vardello::UI::Minimap {

/// Where the map lies in its frame: centred on the player, but for a drag that wears off, and never past its edge.
class MinimapPanning {
public:
    /// The box around a rectangle of that size once it is turned.
    static Vec2 GetRotatedSize(Vec2 size, float angleDegrees);

    /// Moves the map by so many canvas units from where it was last placed.
    void Drag(Vec2 delta);
    /// Begins to glide back to the player, if the map has been dragged.
    void StartRecenter();
    /// Runs the glide, and starts it once a dragged map has been left alone for a while.
    void Update();

    /// The position of the map's middle in the frame's space, for a player at that point of the unscaled map.
    Vec2 Place(const Rect& frame, Vec2 mapSize, Vec2 playerOnMap, float zoom, float angleDegrees);

private:
    Vec2 dragOffset{};
    /// The offsets between which the map moved when it was last placed; beyond them it rests against an edge.
    Vec2 lowestOffset{};
    Vec2 highestOffset{};
    /// Set from a drag until the glide begins.
    std::optional<float> lastDragTime;
    /// Set during the glide.
    std::optional<Vec2> recenterFrom;
    float recenterElapsed = 0;
};

} // namespace Vardello::UI::Minimap
