/*
 * Applies the bound map model's size, scale and icon to the view; the model is dereferenced, so it
 * must be present.
 */
#include "legacy/ui/world/MinimapView.h"

#include "foundation/text/IconUtils.h"

namespace Content::Scripts::UI::New::Map {

void MinimapView::OnUpdateData()
{
    const DataModels::MapModel& model = *Data();
    map->SetSizeDelta(model.SizeDelta());
    map->Object().SetLocalScale(model.Scale());
    Vardello::Utils::RawImageExtensions::ApplyIconByKey(*mapIcon, model.Key());
}

} // namespace Content::Scripts::UI::New::Map
