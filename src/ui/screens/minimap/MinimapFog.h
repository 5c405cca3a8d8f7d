#pragma once

#include "engine/core/Geometry.h"
#include "foundation/Prelude.h"
#include "foundation/services/Savable.h"

namespace Engine {
class RawImage;
class Texture;
class UiMaterial;
} // namespace Engine

namespace Vardello::UI::Minimap {

/// The record of where the player has been: a square mask over the world's bounds, 0 where it is hidden and 255 where
/// it is revealed. It is saved as the bounds, four little-endian floats, followed by the rows from the lowest z up.
class MinimapFog {
public:
    static constexpr const char* SaveKey = "minimap.fog";
    /// In metres.
    static constexpr float RevealRadius = 15;
    /// The uniforms of the fog layer's material.
    static constexpr const char* FogMaskId = "_FogMask";
    static constexpr const char* PlayerUVId = "_PlayerUV";
    static constexpr const char* RevealRadiusId = "_RevealRadius";

    /// Loads the saved mask, and has the layer draw it with a copy of its material. The bounds must not be empty.
    MinimapFog(RawImage& fogLayer, Rect worldBounds, int size, Vec3 initialPlayerPos);

    /// A saved mask of another size or other bounds is passed over.
    void Load();
    /// Rewrites the save file, and with over a megabyte: not for every frame.
    void Save();

    /// Reveals the way from the last such position to this one.
    void TryReveal(Vec3 playerWorldPos);
    /// Tells the material where the player is, for a clearing that keeps up between reveals.
    void UpdateRealtimeReveal(Vec3 playerWorldPos);
    /// Saves too.
    void RevealAll();
    /// A soft-edged disc; no cell is ever hidden again.
    void DrawCircle(Vec2 centerUV, float radiusUV);

    Vec2 WorldToUV(Vec3 worldPos) const;
    const Texture& Mask() const { return *mask; }

private:
    /// The last disc drawn, kept because working one out costs far more than laying it down.
    struct Brush {
        int radius = 0;
        std::vector<std::uint8_t> cells;
        std::optional<Vec2i> lastCenter;
    };

    static Brush MakeBrush(int radius);
    float RevealRadiusUV() const { return RevealRadius / worldBounds.width; }

    int size;
    Rect worldBounds;
    std::shared_ptr<Texture> mask;
    std::shared_ptr<UiMaterial> matInstance;
    Savable<std::vector<std::uint8_t>> fogSavable{SaveKey};
    Vec3 lastRevealPos;
    float lastRevealTime = Time::Now();
    Brush brush;
};

} // namespace Vardello::UI::Minimap
