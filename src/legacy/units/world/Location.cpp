/*
 * Ties a scene area to its model: starting finds the model by key and raises its active flag, and
 * destruction lowers it.
 */
#include "legacy/units/world/Location.h"

#include "foundation/services/LegacyService.h"
#include "legacy/models/simple/MinimapModels.h"

namespace Content::Scripts::Locations {

void Location::OnStart()
{
    auto& locations = Utils::Service<DataModels::LocationsModel>::Require();
    model = locations.TryGet(locationKey);
    if (!model)
        locations.Get(locationKey);
    model->IsActive = true;
}

void Location::OnDestroy()
{
    // The model is null when the location goes before its first frame.
    if (model)
        model->IsActive = false;
}

} // namespace Content::Scripts::Locations
