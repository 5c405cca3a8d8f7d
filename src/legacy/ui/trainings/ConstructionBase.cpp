/*
 * Looks up the building's model when the object starts and keeps the building on the minimap until
 * the object is destroyed.
 */
#include "legacy/ui/trainings/ConstructionBase.h"

#include "foundation/services/LegacyService.h"
#include "legacy/models/simple/ConstructionsModel.h"

void ConstructionBase::OnStart()
{
    auto& constructions = Content::Scripts::Utils::Service<Content::Scripts::DataModels::ConstructionsModel>::Require();
    constructionModel = constructions.TryGet(constructionKey);
    if (!constructionModel)
        constructions.Get(constructionKey);
    // Follows the lookup because MapItemKey takes the icon from the model and is empty without
    // one.
    RegisterMapElement();
}

void ConstructionBase::OnDestroy()
{
    UnRegisterMapElement();
}

std::string ConstructionBase::MapItemKey() const
{
    return constructionModel ? constructionModel->MinimapItemKey() : std::string();
}
