#pragma once

#include "legacy/ui/ServiceWindow.h"
#include "legacy/ui/header/HeaderViews.h"

namespace Content::Scripts::UI::New::Header {

/// The always-open top bar: the coin balance and the energy side by side.
class HeaderWindow : public Helpers::ServiceWindow<HeaderWindow> {
public:
    Engine::Template headerCurrencyViewTemplate;
    Engine::Template headerEnergyViewTemplate;
    /// The parent of both views.
    Engine::Ref<Engine::RectTransform> holder;

    bool IsConstant() const override { return true; }
    bool IgnoreForLastClosed() const override { return true; }
    /// Takes the models from their slots, which must be filled before the controller's start, then opens.
    void OnStart(ByController) override;
    /// Binds the two views to the models as they are now.
    void UpdateContent() override;
    /// Gives both views back to the pool.
    void OnClose() override;

    HeaderCurrencyView* CoinView() const { return coinView; }
    HeaderEnergyView* EnergyView() const { return energyView; }

private:
    Engine::Ref<HeaderCurrencyView> coinView;
    Engine::Ref<HeaderEnergyView> energyView;
    std::shared_ptr<DataModels::CurrenciesModel> currenciesModel;
    std::shared_ptr<DataModels::EnergyModel> energyModel;
};

} // namespace Content::Scripts::UI::New::Header
