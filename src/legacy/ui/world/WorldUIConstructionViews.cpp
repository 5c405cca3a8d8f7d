/*
 * Binds the popups over buildings to their records and carries out what their buttons do. The base
 * hooks up visibility first, then lets the bed, doctor or home kind fill in its own widgets. Texts
 * and button states that depend on level, coins or energy sit in reactions on the view lifetime,
 * which read the building through the record when they run. Presses go to the shared energy,
 * currency and player services, to the building's model, or to the construction window.
 */
#include "legacy/ui/world/WorldUIConstructionViews.h"

#include "engine/core/Log.h"
#include "engine/reactive/Reaction.h"
#include "foundation/services/LegacyService.h"
#include "legacy/core/LocalizationUtils.h"
#include "legacy/core/MathExtension.h"
#include "legacy/models/balance/Balance.h"
#include "legacy/models/energy/EnergyModel.h"
#include "legacy/models/simple/CurrenciesModel.h"
#include "legacy/ui/ButtonListeners.h"
#include "legacy/ui/RefusedTapNote.h"
#include "legacy/ui/constructions/ConstructionWindow.h"
#include "legacy/units/IPlayer.h"

#include <fmt/format.h>

namespace Content::Scripts::UI::New::World::Constructions {

using Table = Balance::Balance::Constructions;
using Availability = DataModels::UpgradeAvailability::AvailabilityType;
using Utils::LocalizationUtils::Localize;
using Utils::LocalizationUtils::Named;
namespace Refusals = Helpers::Refusals;

namespace {

// Level 2 of 5 gives "2 / 5 " followed by the localized text of levelKey.
std::string LevelOutOfMax(std::int32_t level, std::int32_t maxLevel, std::string_view levelKey)
{
    return fmt::format("{0} / {1} {2}", level, maxLevel, Localize(levelKey));
}

/// The energy of one of the doctor's doses, with its icon, as his exchange shows it.
std::string EnergyDose(float energy)
{
    return fmt::format("<sprite name=energy>{0}", energy);
}

} // namespace

void WorldUIConstructionBaseView::OnUpdateData()
{
    // Only the content is switched, so the reactions stay bound while the popup is hidden and its
    // texts are up to date when it shows again.
    Engine::React(ViewLifetime(), [this] { content->Object().SetActive(Data()->IsVisible.Value()); });
    OnUpdateDataImpl();
}

void WorldUIConstructionBedView::OnUpdateDataImpl()
{
    const Engine::Lifetime lifetime = ViewLifetime();
    header->SetText(Localize("CONSTRUCTION_NAME_" + Construction().Key()));
    // Reads the cost inside the reaction, so the amount named in the description follows the
    // building's level; the header above is written once per binding.
    Engine::React(lifetime, [this] {
        const float cost = Table::GetRestCost(Construction().Level());
        desc->SetText(Localize("CONSTRUCTION_DESC_" + Construction().Key(), std::vector{Named("amount", cost)}));
    });
    Engine::React(lifetime, [this] { sleepBtn->SetInteractable(Data()->CanClick.Value()); });
    // Full health is named before missing energy, so a player with both is told about his health.
    // Without a player the health test is skipped and only the energy decides.
    Refusals::Tell(*sleepBtn, [this]() -> std::string {
        const auto* player = Utils::Service<Units::IPlayer>::Get();
        if (player && player->Health() >= player->MaxHealth())
            return Refusals::HealthFull;
        const bool covered =
            Utils::Service<DataModels::EnergyModel>::Require().CanSpend(Table::GetRestCost(Construction().Level()));
        return covered ? "" : Refusals::NotEnoughEnergy;
    });
    Engine::React(lifetime, [this] {
        sleepPrice->SetText(Extensions::MathExtension::Format(Table::GetRestCost(Construction().Level())));
    });
    Helpers::ClearListenersOnEnd(lifetime, sleepBtn);
    // Binding can happen again with another record, and without the clearing one press would run
    // the handler once for each binding.
    sleepBtn->OnClick.Clear();
    sleepBtn->OnClick.Subscribe(*this, &WorldUIConstructionBedView::Sleep);
}

void WorldUIConstructionBedView::Sleep()
{
    // The button is live only while the energy covers the rest, so the energy is there when the player is healed.
    Utils::Service<DataModels::EnergyModel>::Require().Spend(Table::GetRestCost(Construction().Level()));
    // Health goes straight to the maximum, whatever was missing: 30 of 100 and 90 of 100 both end
    // at 100 for the same cost.
    if (auto* player = Utils::Service<Units::IPlayer>::Get())
        player->SetHealth(player->MaxHealth());
}

void WorldUIConstructionDoctorView::OnUpdateDataImpl()
{
    const Engine::Lifetime lifetime = ViewLifetime();
    // The computed values must exist before BindUpgrade and BindExchange, whose reactions
    // dereference them; level comes first because the coin check reads it.
    level = std::make_shared<Engine::Computed<std::int32_t>>(lifetime, [this] { return Construction().Level(); });
    coinsCoverExchange = std::make_shared<Engine::Computed<bool>>(lifetime, [this] {
        return Utils::Service<DataModels::CurrenciesModel>::Require().HasEnough(Table::GetDoctorPrice(level->Value()));
    });
    // Any availability other than Available turns the button off; the particular reason is worked
    // out separately for the refusal note.
    canUpgrade = std::make_shared<Engine::Computed<bool>>(
        lifetime, [this] { return Construction().UpgradeAvailability().Type == Availability::Available; });
    constructionKey =
        std::make_shared<Engine::Computed<std::string>>(lifetime, [this] { return Construction().Key(); });
    header->SetText(Localize("CONSTRUCTION_NAME_" + constructionKey->Value()));
    Helpers::ClearListenersOnEnd(lifetime, upgradeBtn);
    Helpers::ClearListenersOnEnd(lifetime, exchangeBtn);
    BindUpgrade();
    BindExchange();
}

void WorldUIConstructionDoctorView::BindUpgrade()
{
    const Engine::Lifetime lifetime = ViewLifetime();
    Engine::React(lifetime, [this] {
        levelText->SetText(LevelOutOfMax(level->Value(), Construction().MaxLevel(), "CONSTRUCTION_POPUP_LEVEL"));
    });
    Engine::React(lifetime, [this] {
        upgradePrice->SetText(
            Table::GetUpgradePrice(constructionKey->Value(), level->Value()).ToFormattedString(upgradePriceFormatting));
    });
    // Sets the present level against the one after it: at level 2, the current price and energy
    // come from level 2 and the next ones from level 3. The level is read once, so all four values
    // belong together.
    Engine::React(lifetime, [this] {
        const std::int32_t now = level->Value();
        upgradeDesc->SetText(Localize(
            "CONSTRUCTION_UPGRADE_DESC_" + constructionKey->Value(),
            std::vector{Named("currentPrice", Table::GetDoctorPrice(now).ToFormattedString(upgradePriceFormatting)),
                        Named("nextPrice", Table::GetDoctorPrice(now + 1).ToFormattedString(upgradePriceFormatting)),
                        Named("currentEnergy", EnergyDose(Table::GetDoctorReward(now))),
                        Named("nextEnergy", EnergyDose(Table::GetDoctorReward(now + 1)))}));
    });
    Engine::React(lifetime, [this] { upgradeBtn->SetInteractable(canUpgrade->Value()); });
    Refusals::Tell(*upgradeBtn, [this] { return Refusals::OfUpgrade(Construction().UpgradeAvailability()); });
    upgradeBtn->OnClick.Clear();
    // The model checks the level and the price itself.
    upgradeBtn->OnClick.Subscribe(*this, [this] { Construction().TryUpgrade(); });
}

void WorldUIConstructionDoctorView::BindExchange()
{
    const Engine::Lifetime lifetime = ViewLifetime();
    // Joins what is paid and what is gained in one line, price on the left and energy on the
    // right, both taken from the same level.
    Engine::React(lifetime, [this] {
        const std::int32_t now = level->Value();
        exchangeInfo->SetText(Table::GetDoctorPrice(now).ToFormattedString(exchangePriceFormatting) + "  => " +
                              EnergyDose(Table::GetDoctorReward(now)));
    });
    Engine::React(lifetime, [this] {
        exchangePrice->SetText(Table::GetDoctorPrice(level->Value()).ToFormattedString(exchangePriceFormatting));
    });
    Engine::React(lifetime,
                  [this] { exchangeDesc->SetText(Localize("CONSTRUCTION_DESC_" + constructionKey->Value())); });
    // At the energy cap the coins would buy nothing, so the button refuses them as it does without the coins.
    Engine::React(lifetime, [this] {
        exchangeBtn->SetInteractable(coinsCoverExchange->Value() &&
                                     !Utils::Service<DataModels::EnergyModel>::Require().IsLimitReached());
    });
    // Checks the energy cap before the coins, so a player at the cap who also lacks coins hears
    // about the energy. The two tests are the ones that set the button's state above.
    Refusals::Tell(*exchangeBtn, [this]() -> std::string {
        if (Utils::Service<DataModels::EnergyModel>::Require().IsLimitReached())
            return Refusals::EnergyFull;
        return coinsCoverExchange->Value() ? "" : Refusals::NotEnoughCoins;
    });
    exchangeBtn->OnClick.Clear();
    exchangeBtn->OnClick.Subscribe(*this, &WorldUIConstructionDoctorView::Exchange);
}

void WorldUIConstructionDoctorView::Exchange()
{
    // Tests the coins and the cap again at the moment of the exchange, since this method is public
    // and can be called without the button. Both tests come before any payment, so a refused
    // exchange changes nothing.
    if (!coinsCoverExchange->Value())
        return;
    auto& energy = Utils::Service<DataModels::EnergyModel>::Require();
    if (energy.IsLimitReached()) {
        Engine::Log::Info("[Plug] Max energy reached. (Need visualize it or block button or floating text)");
        return;
    }
    // Keeps the level in a local, so the price taken and the energy given come from the same row
    // even if paying sets off reactions.
    const std::int32_t now = level->Value();
    Utils::Service<DataModels::CurrenciesModel>::Require().Waste(Table::GetDoctorPrice(now));
    energy.Gain(Table::GetDoctorReward(now));
}

void WorldUIConstructionHomeView::OnUpdateDataImpl()
{
    // Needs no lifetime for its own bindings: the name is written once per binding, and the press
    // looks up the building only when it happens.
    button->OnClick.Clear();
    button->OnClick.Subscribe(*this, &WorldUIConstructionHomeView::OpenConstruction);
    buttonText->SetText(Localize("CONSTRUCTION_NAME_" + Construction().Key()));
}

void WorldUIConstructionHomeView::OpenConstruction()
{
    // With no construction window registered, the press does nothing.
    auto* window = Utils::Service<New::Constructions::ConstructionWindow>::Get();
    if (!window)
        return;
    // The data goes in before opening, so the window already has this building when Open runs.
    window->SetData(Data()->Construction.Value());
    window->Open();
}

} // namespace Content::Scripts::UI::New::World::Constructions
