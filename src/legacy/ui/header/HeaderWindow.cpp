/*
 * Takes the currency and energy models from their services at the start, then binds one pooled
 * view to each on every content update and returns both on closing.
 */
#include "legacy/ui/header/HeaderWindow.h"

#include "legacy/ui/SharedModel.h"

namespace Content::Scripts::UI::New::Header {

using Helpers::SharedModel;

void HeaderWindow::OnStart(ByController call)
{
    // Both models must be in place before the base start, which opens the window and so reaches
    // UpdateContent, where they are used.
    currenciesModel = SharedModel(Utils::Service<DataModels::CurrenciesModel>::Require());
    energyModel = SharedModel(Utils::Service<DataModels::EnergyModel>::Require());
    ServiceWindow::OnStart(call);
}

void HeaderWindow::UpdateContent()
{
    UpdateBaseSoloView<HeaderCurrencyView>(SharedModel(currenciesModel->Coin()), coinView, headerCurrencyViewTemplate,
                                           *holder, 1);
    UpdateBaseSoloView<HeaderEnergyView>(energyModel, energyView, headerEnergyViewTemplate, *holder, 1);
}

void HeaderWindow::OnClose()
{
    ClearSoloView(coinView);
    ClearSoloView(energyView);
}

} // namespace Content::Scripts::UI::New::Header
