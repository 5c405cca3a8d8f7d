/*
 * On start a building watches for the player, finds its model, then joins the popups and the
 * minimap; on destruction it leaves both.
 */
#include "legacy/units/world/Construction.h"

#include "foundation/services/LegacyService.h"
#include "legacy/models/simple/ConstructionsModel.h"

namespace Content::Scripts::Constructions {

void Construction::OnStart()
{
    WatchPlayer([this](bool inside) { showPopup = inside; });
    auto& constructions = Utils::Service<DataModels::ConstructionsModel>::Require();
    // Get is called only after a miss, for the error it raises; its result is not used.
    model = constructions.TryGet(constructionKey);
    if (!model)
        constructions.Get(constructionKey);
    if (IConstructionPopups* popups = Utils::Service<IConstructionPopups>::Get())
        popups->AddPopup(*this);
    // Comes after the model lookup, because MapItemKey gives an empty key without a model.
    RegisterMapElement();
}

void Construction::OnDestroy()
{
    UnRegisterMapElement();
    if (IConstructionPopups* popups = Utils::Service<IConstructionPopups>::Get())
        popups->RemovePopup(*this);
}

std::string Construction::MapItemKey() const
{
    return model ? model->MinimapItemKey() : std::string();
}

} // namespace Content::Scripts::Constructions
