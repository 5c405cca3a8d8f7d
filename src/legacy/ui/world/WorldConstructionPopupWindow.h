#pragma once

#include "legacy/ui/world/WorldUIConstructionViews.h"
#include "legacy/ui/world/WorldUIWindow.h"
#include "legacy/units/world/Construction.h"

namespace Content::Scripts::UI::New::Constructions {

using Building = ::Content::Scripts::Constructions::Construction;
using World::Constructions::WorldUIConstructionBaseView;
using World::Constructions::WorldUIConstructionData;

/// The popups over the scene's buildings, one of its building's kind each, which the buildings add and remove
/// through its slot. Its records outlive its closing; its views (worldUIConstructionBaseViews, the base's Views) go
/// back to the pool when it closes.
class WorldConstructionPopupWindow
    : public Helpers::New::WorldUIWindow<WorldConstructionPopupWindow, Building, WorldUIConstructionData,
                                         WorldUIConstructionBaseView>,
      public ::Content::Scripts::Constructions::IConstructionPopups {
public:
    Engine::Template worldUIConstructionBedViewTemplate;
    Engine::Template worldUIConstructionDoctorViewTemplate;
    Engine::Template worldUIConstructionHomeViewTemplate;

    /// Also fills the slot through which buildings reach their popups.
    void RegisterService() override;
    void AddPopup(Building& construction) override { CreateView(construction); }
    void RemovePopup(Building& construction) override { RemoveView(construction); }
    void OnClose() override { ClearViews(); }
    bool StepsBackUnderCover() const override { return true; }

protected:
    /// The template of the record's kind; a building of no kind is an invalid argument.
    Engine::Template TemplateFor(const WorldUIConstructionData& record) const override;
    int PoolSize() const override { return 1; }
    void RefreshData(Building& construction, WorldUIConstructionData& record) override;
    void OnDestroy() override;
};

} // namespace Content::Scripts::UI::New::Constructions
