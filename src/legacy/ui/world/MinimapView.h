#pragma once

#include "engine/ui/Image.h"
#include "legacy/models/simple/MinimapModels.h"
#include "legacy/ui/ModelBasedView.h"

namespace Content::Scripts::UI::New::Map {

/// The picture of a location's map, sized and scaled by its model, under the minimap's icons.
class MinimapView : public Helpers::ModelBasedView<std::shared_ptr<DataModels::MapModel>> {
public:
    Engine::Ref<Engine::RectTransform> map;
    Engine::Ref<Engine::Image> mapIcon;
    Engine::Ref<Engine::RectTransform> minimapElementsRoot;

    Engine::RectTransform& MinimapRectTransform() const { return *map; }
    /// The parent of the icons.
    Engine::RectTransform& MinimapElementsRoot() const { return *minimapElementsRoot; }

protected:
    void OnUpdateData() override;
};

} // namespace Content::Scripts::UI::New::Map
