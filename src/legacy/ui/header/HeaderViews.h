#pragma once

#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "legacy/core/TimeFormatterLocalized.h"
#include "legacy/models/energy/EnergyModel.h"
#include "legacy/models/simple/CurrenciesModel.h"
#include "legacy/ui/ModelBasedView.h"

namespace Content::Scripts::UI::New::Header {

/// A currency's icon and balance, and for a moment what a gain has just added, so that a reward that comes with no
/// pickup to fly in, such as a quest's, shows where it went.
class HeaderCurrencyView : public Helpers::ModelBasedView<std::shared_ptr<DataModels::CurrencyModel>> {
public:
    Engine::Ref<Engine::Image> icon;
    Engine::Ref<Engine::Text> amount;
    /// "+N" of the gains of the last moment; hidden between them. Optional.
    Engine::Ref<Engine::Text> gain;
    /// How long a gain shows, fading at the end, on unscaled time.
    float gainSeconds = 1.8f;

protected:
    void OnUpdateData() override;

private:
    /// Adds the rise to what shows, and shows it afresh.
    void ShowGain(double rise);

    double shownAmount = 0;
    double gained = 0;
    Engine::Tween gainShowing;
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
