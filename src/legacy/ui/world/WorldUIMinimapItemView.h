#pragma once

#include "engine/ui/Image.h"
#include "foundation/ui/StyleAsset.h"
#include "legacy/ui/world/WorldUIBaseView.h"
#include "legacy/ui/world/WorldUIMinimapData.h"

namespace Content::Scripts::UI::Helpers::New {

/// One element's icon on the minimap, coloured and scaled by its map item.
class WorldUIMinimapItemView : public WorldUIBaseView<WorldUIMinimapData> {
public:
    Engine::Ref<Engine::Image> icon;
    /// Scaled by the map item.
    Engine::Ref<Engine::RectTransform> content;
    /// The colour of each map item key; a key outside it is white.
    std::shared_ptr<const Vardello::ColorStyleAsset> iconColorStyle;

protected:
    void OnUpdateData() override;
};

} // namespace Content::Scripts::UI::Helpers::New
