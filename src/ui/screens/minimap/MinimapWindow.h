#pragma once

#include "foundation/ui/SimWindowBase.h"
#include "ui/screens/minimap/MinimapConfig.h"
#include "ui/screens/minimap/MinimapFog.h"
#include "ui/screens/minimap/MinimapIcons.h"
#include "ui/screens/minimap/MinimapPanning.h"

namespace Engine {
class Button;
class SequencePlayer;
} // namespace Engine

namespace Vardello {
class EnemyDefenseStrip;
}
namespace Vardello::Map {
class LocationZone;
}

namespace Vardello::UI::Minimap {

class MinimapDragHandler;

enum class MinimapMode { Compact, Expanded };

/// The always-open map in a corner of the screen: the scene's picture around the player, its icons, the fog of war,
/// and what the enemies of the player's location resist. A scene without map bounds gets no icons and no fog.
class MinimapWindow final : public SimWindow<MinimapWindow> {
public:
    static constexpr int FogMaskSize = 1024;

    /// Holds the picture, the icons and the fog; it is turned, zoomed and moved within its parent.
    Ref<RectTransform> minimapContainer;
    /// Its rectangle is the map's.
    Ref<Image> backgroundImage;
    MinimapIcons icons;
    float mapRotationZ = 45;

    /// This and all below are optional. It has the material that MinimapFog describes.
    Ref<RawImage> fogLayer;
    Ref<Button> zoomButton;
    Ref<Image> zoomButtonIcon;
    Sprite zoomIconCompact;
    Sprite zoomIconExpanded;
    float zoomIconExpandedPosY = 20.5f;
    float zoomIconExpandedHeight = 30;
    Ref<MinimapDragHandler> dragHandler;
    /// Plays forward to expand, and backward to collapse.
    Ref<SequencePlayer> expandAnimation;
    Ref<EnemyDefenseStrip> defenseContainer;

    bool IsConstant() const override { return true; }
    MinimapMode Mode() const { return mode; }
    float GetCurrentZoom() const;
    /// Null while it is closed, and in a scene without fog.
    const MinimapFog* Fog() const { return fog ? &*fog : nullptr; }
    void CheatRevealAllFog();

private:
    void OnOpen() override;
    void OnClose() override;
    void OnLateUpdate() override;
    void OnPause(bool paused) override;
    void OnQuit() override { SaveFog(); }
    void OnDestroy() override { SaveFog(); }

    void ShowSceneMap();
    void CreateFog();
    void SaveFog();
    void ListenToControls();
    void FollowLocation();
    void ShowDefense(const Map::LocationZone& zone);
    void OnExpandClick();
    void SetMode(MinimapMode value);
    void UpdatePlayerCenter(const IMapElement& player);

    MinimapSceneEntry currentSceneEntry;
    std::optional<MinimapFog> fog;
    MinimapPanning panning;
    MinimapMode mode = MinimapMode::Compact;
    float zoomIconCompactPosY = 0;
    float zoomIconCompactHeight = 0;
};

} // namespace Vardello::UI::Minimap
