#include "legacy/ui/header/HeaderWindow.h"

namespace Content::Scripts::UI::New::Header {

namespace {

/// The model in its slot, held as a share so that a view never outlives it.
template <class Model>
std::shared_ptr<Model> Shared(Model& model)
{
    return std::static_pointer_cast<Model>(model.shared_from_this());
}

} // namespace

void HeaderWindow::OnStart(ByController call)
{
    currenciesModel = Shared(Utils::Service<DataModels::CurrenciesModel>::Require());
    energyModel = Shared(Utils::Service<DataModels::EnergyModel>::Require());
    ServiceWindow::OnStart(call);
}

void HeaderWindow::UpdateContent()
{
    UpdateBaseSoloView<HeaderCurrencyView>(Shared(currenciesModel->Coin()), coinView, headerCurrencyViewTemplate,
                                           *holder, 1);
    UpdateBaseSoloView<HeaderEnergyView>(energyModel, energyView, headerEnergyViewTemplate, *holder, 1);
}

void HeaderWindow::OnClose()
{
    ClearSoloView(coinView);
    ClearSoloView(energyView);
}

} // namespace Content::Scripts::UI::New::Header
