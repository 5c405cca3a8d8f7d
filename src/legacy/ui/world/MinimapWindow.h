#pragma once

#include "legacy/models/IMapElement.h"
#include "legacy/ui/ServiceWindow.h"
#include "legacy/ui/world/MinimapView.h"
#include "legacy/ui/world/WorldUIElements.h"
#include "legacy/ui/world/WorldUIMinimapItemView.h"

namespace Content::Scripts::UI::New::Map {

/// The older minimap: the active location's map under an icon per map element, moved so that the player's icon stays
/// at the centre. Constant; it places its icons in its own per-frame update.
class MinimapWindow : public Helpers::ServiceWindow<MinimapWindow>, public DataModels::IMapElementsHost {
public:
    Engine::Template minimapViewTemplate;
    /// The parent of the map view.
    Engine::Ref<Engine::RectTransform> minimapRoot;
    Engine::Template minimapItemViewTemplate;

    bool IgnoreForLastClosed() const override { return true; }
    bool IsConstant() const override { return true; }
    void UpdateContent() override;
    /// Also fills the slot through which map elements reach the minimap.
    void RegisterService() override;
    void OnAwake() override;
    void OnUpdate(ByController) override;
    /// Gives the map view and every icon back to the pool; opening again rebuilds them.
    void OnClose() override;
    void OnDispose() override;

    /// Nothing for an element already shown or whose map item does not exist.
    void Create(DataModels::IMapElement& element) override;
    void Remove(DataModels::IMapElement& element) override { elements.Remove(element); }

    const std::vector<std::shared_ptr<Helpers::New::WorldUIMinimapData>>& ElementsData() const
    {
        return elements.ElementsData();
    }
    MinimapView* Map() const { return minimapView; }
    const std::vector<Engine::Ref<Helpers::New::WorldUIMinimapItemView>>& ItemViews() const { return minimapItemViews; }

protected:
    void OnDestroy() override;

private:
    /// Writes the element's state and its map item's into the record; false when the map item is gone.
    static bool Refresh(const DataModels::IMapElement& element, Helpers::New::WorldUIMinimapData& record);
    void PlaceItems(const DataModels::LocationModel& location);

    Engine::Ref<MinimapView> minimapView;
    std::vector<Engine::Ref<Helpers::New::WorldUIMinimapItemView>> minimapItemViews;
    Helpers::New::WorldUIElements<DataModels::IMapElement, Helpers::New::WorldUIMinimapData> elements;
    /// The shift that brings the player's icon to the map's origin.
    Engine::Vec2 mapOffset{};
};

} // namespace Content::Scripts::UI::New::Map
