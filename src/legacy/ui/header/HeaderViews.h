#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "legacy/core/TimeFormatterLocalized.h"
#include "legacy/models/energy/EnergyModel.h"
#include "legacy/models/simple/CurrenciesModel.h"
#include "legacy/ui/ModelBasedView.h"

namespace Content::Scripts::UI::New::Header {

/// A currency's icon and balance.
class HeaderCurrencyView : public Helpers::ModelBasedView<std::shared_ptr<DataModels::CurrencyModel>> {
public:
    Engine::Ref<Engine::Image> icon;
    Engine::Ref<Engine::Text> amount;

protected:
    void OnUpdateData() override;
};

/// The player's energy, with the refill of the next point as a bar and a countdown while below the limit.
class HeaderEnergyView : public Helpers::ModelBasedView<std::shared_ptr<DataModels::EnergyModel>> {
public:
    Engine::Ref<Engine::Text> amount;
    /// From 0 to 1: the share of the current point already refilled.
    Engine::Ref<Engine::Slider> remaining;
    Engine::Ref<Engine::Text> remainingSeconds;
    Utils::TimeFormatterLocalized timeFormatterLocalized = Utils::TimeFormatterLocalized::Default();

protected:
    void OnUpdateData() override;
};

} // namespace Content::Scripts::UI::New::Header
