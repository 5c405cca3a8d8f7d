/*
 * Feeds the popups over buildings. RefreshData reads a building, its model, the energy and the
 * player into the record, and TemplateFor picks the popup's template from the type stored there.
 * The window also sits in the IConstructionPopups slot, from registration until it is destroyed.
 */
#include "legacy/ui/world/WorldConstructionPopupWindow.h"

#include "legacy/core/SerializableCollections.h"
#include "legacy/models/balance/Balance.h"
#include "legacy/models/energy/EnergyModel.h"
#include "legacy/ui/SharedModel.h"
#include "legacy/units/IPlayer.h"

#include <stdexcept>

namespace Content::Scripts::UI::New::Constructions {

using World::Constructions::ConstructionsType;

void WorldConstructionPopupWindow::RegisterService()
{
    WorldUIWindow::RegisterService();
    Utils::Service<::Content::Scripts::Constructions::IConstructionPopups>::Set(this);
}

Engine::Template WorldConstructionPopupWindow::TemplateFor(const WorldUIConstructionData& record) const
{
    const ConstructionsType type = record.Type.Value();
    switch (type) {
    case ConstructionsType::Bed:
        return worldUIConstructionBedViewTemplate;
    case ConstructionsType::Doctor:
        return worldUIConstructionDoctorViewTemplate;
    case ConstructionsType::Home:
        return worldUIConstructionHomeViewTemplate;
    default:
        // ConstructionsType::None, which RefreshData writes for a building without a model, ends
        // here as well.
        throw std::invalid_argument("Invalid construction type: " + Utils::EnumNames<ConstructionsType>::GetName(type));
    }
}

void WorldConstructionPopupWindow::RefreshData(Building& construction, WorldUIConstructionData& record)
{
    DataModels::ConstructionModel* found = construction.Model();
    const auto model = found ? Helpers::SharedModel(*found) : nullptr;
    record.Construction.SetValue(model);
    record.IsVisible.SetValue(construction.ShowPopup());
    record.Type.SetValue(model ? model->ConstructionsType() : ConstructionsType::None);
    const auto* energy = Utils::Service<DataModels::EnergyModel>::Get();
    const auto* player = Utils::Service<Units::IPlayer>::Get();
    // The null checks come first because the later terms dereference all three. With the rest cost
    // affordable, a player at 80 of 100 health can click, but one at 100 of 100 cannot, having
    // nothing to restore.
    record.CanClick.SetValue(model && energy && player &&
                             energy->CanSpend(Balance::Balance::Constructions::GetRestCost(model->Level())) &&
                             player->Health() < player->MaxHealth());
}

void WorldConstructionPopupWindow::OnDestroy()
{
    // The slot is emptied only while it still holds this window, so another one registered since
    // then keeps its place.
    if (Utils::Service<::Content::Scripts::Constructions::IConstructionPopups>::Get() == this)
        Utils::Service<::Content::Scripts::Constructions::IConstructionPopups>::Set(nullptr);
    WorldUIWindow::OnDestroy();
}

} // namespace Content::Scripts::UI::New::Constructions
