#pragma once

#include "engine/ui/Sprite.h"
#include "foundation/Prelude.h"

namespace Engine {
class Image;
class RectTransform;
} // namespace Engine

namespace Vardello::Loot {

class ShardsLoot;
class StatLoot;
struct SimLootConfig;

/// Replaces a pickup's model by an icon that faces the camera.
class GroundLootIconVisual final : public Component {
public:
    /// Metres per canvas unit.
    static constexpr float WorldScale = 0.01f;

    /// Both add the component when the pickup lacks it. The shard's background needs the configuration.
    static void ApplyComboShard(SceneObject& root, const ShardsLoot& loot, const SimLootConfig* config);
    static void ApplyStat(SceneObject& root, const StatLoot& loot);

    /// Sizes are in canvas units.
    void Bind(std::string_view iconKey, Sprite backgroundSprite, std::string visualName, float visualSize,
              float iconSize);
    /// Brings the model back, since the pool may hand the object out for another kind of loot.
    void Unbind();

private:
    void OnAfterCamera() override;

    void CreateCanvas();
    void ShowModel(bool shown);

    Ref<RectTransform> billboardRoot;
    Ref<Image> background;
    Ref<Image> icon;
};

} // namespace Vardello::Loot
