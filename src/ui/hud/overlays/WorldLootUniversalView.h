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

class LabelSpreader;

/// The amount and icon over a pickup, which stands aside from the labels placed before it on the screen's board.
class WorldLootUniversalView final : public BaseView, public IWorldViewElement<Loot::LootPickupGeneric> {
public:
    Ref<Text> text;
    Ref<Image> icon;
    Ref<Style> rarityBackgroundStyle;
    /// From the pickup to the label: in the world, and then in screen pixels.
    Vec3 worldOffset{};
    Vec2 offset{};

    void Bind(Loot::LootPickupGeneric& pickup) override;
    void Unbind() override { target = nullptr; }
    void Tick(const Camera& camera, const RectTransform& root) override;
    /// Where it stands in the root with nothing in the way: over the pickup, or over the world origin without one.
    Vec2 ComputeBestLocalPosition(const Camera& camera, const RectTransform& root) const;
    /// Moves it, after Tick, to the nearest place on the screen where it covers nothing placed on the board before it,
    /// and claims that.
    void GiveWay(LabelSpreader& board);

private:
    Ref<SceneObject> target;
};

} // namespace Vardello
