#pragma once

#include "foundation/ui/Style.h"
#include "ui/hud/overlays/WorldViews.h"

namespace Engine {
class Image;
class Text;
} // namespace Engine

namespace Vardello::Loot {
class LootPickupGeneric;
}

namespace Vardello {

/// The amount and icon over a pickup, which glides aside when it is told to make room for another label.
class WorldLootUniversalView final : public BaseView, public IWorldViewElement<Loot::LootPickupGeneric> {
public:
    Ref<Text> text;
    Ref<Image> icon;
    Ref<Style> rarityBackgroundStyle;
    /// From the pickup to the label: in the world, and then in screen pixels.
    Vec3 worldOffset{};
    Vec2 offset{};
    /// The share of the remaining way that it glides in a second.
    float lerpSpeed = 18;

    void Bind(Loot::LootPickupGeneric& pickup) override;
    void Unbind() override { target = nullptr; }
    void Tick(const Camera& camera, const RectTransform& root) override;
    /// Where it stands in the root with nothing in the way: over the pickup, or over the world origin without one.
    Vec2 ComputeBestLocalPosition(const Camera& camera, const RectTransform& root) const;

    /// Where it would stand, as of the last tick, if nothing were in the way.
    Vec2 BestPosition() const { return bestPosition; }
    Vec2 HalfExtents() const { return halfExtents; }
    void GlideTo(Vec2 offsetFromBest) { targetOffset = offsetFromBest; }

private:
    Ref<SceneObject> target;
    Vec2 bestPosition{};
    Vec2 halfExtents{};
    Vec2 targetOffset{};
    Vec2 currentOffset{};
};

} // namespace Vardello
