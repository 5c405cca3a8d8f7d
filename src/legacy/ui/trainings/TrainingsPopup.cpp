/*
 * Turns the training that a construction offers into a priced offer and, on a tap, into a run.
 * SetData must come first, since drawing and starting both read the training it picks.
 * UpdateContent then draws through Refresh, which gates the button by the same price and energy
 * check that StartTraining repeats before it acts. From there a run goes one of two ways: to the
 * BusinessWindow, or to the station found by the construction's key, which may be absent. Both
 * ways close the popup.
 */
#include "legacy/ui/trainings/TrainingsPopup.h"

#include "engine/core/Strings.h"
#include "engine/reactive/Reaction.h"
#include "legacy/core/LocalizationUtils.h"
#include "legacy/core/RawImageExtensions.h"
#include "legacy/models/balance/Balance.h"
#include "legacy/models/energy/EnergyModel.h"
#include "legacy/models/trainings/TrainingsModel.h"
#include "legacy/models/upgrades/UpgradesModel.h"
#include "legacy/ui/RefusedTapNote.h"
#include "legacy/ui/SharedModel.h"
#include "legacy/ui/trainings/BusinessWindow.h"
#include "legacy/ui/trainings/TrainingBase.h"

#include <stdexcept>

namespace {

using namespace Content::Scripts;
using DataModels::EnergyModel;
using DataModels::TrainingMode;
using Utils::Service;
using Utils::RawImageExtensions::ApplyIconByKey;

// Gives null when the slot is empty, which Refresh later reports as a missing upgrade.
std::shared_ptr<DataModels::UpgradesModel> UpgradesInSlot()
{
    auto* upgrades = Service<DataModels::UpgradesModel>::Get();
    return upgrades ? UI::Helpers::SharedModel(*upgrades) : nullptr;
}

} // namespace

void TrainingsPopup::OnAwake()
{
    startButton->OnClick().Subscribe(*this, &TrainingsPopup::StartTraining);
    // Lack of energy is the one thing for which Refresh disables the button, so a single fixed
    // refusal is enough.
    UI::Helpers::Refusals::Tell(startButton->Button(), [] { return UI::Helpers::Refusals::NotEnoughEnergy; });
}

void TrainingsPopup::OnDispose()
{
    if (startButton)
        startButton->OnClick().Unsubscribe(*this);
    ServiceWindow::OnDispose();
}

void TrainingsPopup::SetData(const std::string& constructionKey, bool business)
{
    isBusiness = business;
    upgradesModel = UpgradesInSlot();
    trainingModel = Service<DataModels::TrainingsModel>::Require().OfferedAt(constructionKey);
    if (!trainingModel)
        throw std::runtime_error("There is no training (" + constructionKey + ") for this construction");
    Close();
}

void TrainingsPopup::UpdateContent()
{
    Engine::React(
        WindowLifetime(), [this] { Refresh(); }, {}, "TrainingsPopup.Refresh");
}

void TrainingsPopup::Refresh()
{
    const auto upgrade = upgradesModel ? upgradesModel->TryGet(trainingModel->UpgradeKey()) : nullptr;
    // Null also when SetData found no upgrades model, so this error can mean a missing model as
    // well as an unknown key.
    if (!upgrade)
        throw std::runtime_error("There is no upgrade with key " + trainingModel->UpgradeKey());
    const float price = trainingModel->PricePerTrainingAmount();
    startButton->SetEnergyPrice(price);
    const bool can = Service<EnergyModel>::Require().CanSpend(price);
    startButton->SetInteractable(can);
    startButton->SetState(can);

    const std::string& constructionKey = trainingModel->ConstructionKey();
    // The player reads the training's own name, not the key of the station that offers it.
    nameText->SetText(Utils::LocalizationUtils::Localize("TRAINING_NAME_" + trainingModel->Key()));
    energyCost->SetText(Engine::Compose("{0}", {price}));
    ApplyIconByKey(*image, constructionKey);
    // A mini-game says what it trains as a business says what it earns.
    descriptionText->SetText(Utils::LocalizationUtils::Localize(trainingModel->Description()));
    ShowReward();
    if (!trainingStatWidgets.empty() && trainingStatWidgets.front())
        trainingStatWidgets.front()->SetData(*trainingModel, *upgrade, isBusiness);
}

void TrainingsPopup::ShowReward()
{
    if (!isBusiness) {
        // The experience is that of the next step, not the last one reached: with an AllProgress
        // of 4 the value is asked for 5.
        const float exp = Balance::Balance::Trainings::GetTrainingExpFinalValue(trainingModel->Key(),
                                                                                trainingModel->AllProgress() + 1);
        reward1Value->SetText(Engine::Compose("{0} exp", {exp}));
        ApplyIconByKey(*reward1Image, ExperienceIcon);
        return;
    }
    // Of a business's rewards only the first is shown: its key picks the icon and its number makes
    // the text.
    const auto rewards = trainingModel->Reward().Values();
    if (rewards.empty())
        return;
    reward1Value->SetText(Engine::Compose("{0}", {rewards.front().second}));
    ApplyIconByKey(*reward1Image, rewards.front().first);
}

void TrainingsPopup::StartTraining()
{
    // An offer that has been withdrawn, as when the player walked off its station, starts nothing.
    if (!IsOpen())
        return;
    auto& energy = Service<EnergyModel>::Require();
    const float price = trainingModel->PricePerTrainingAmount();
    // Checked anew, for the energy may have changed since Refresh last set the button.
    if (!energy.CanSpend(price))
        return;
    // A mini-game's finish charges the energy for the progress it reached, so only a business pays here.
    if (trainingModel->Mode() == TrainingMode::Business)
        energy.Spend(price);
    // A copy, so that the key stays valid whatever the calls below do to trainingModel.
    const std::string key = trainingModel->Key();
    // The business window takes over here, so this way neither looks for a station nor hides the
    // HUD.
    if (trainingModel->NeedToOpenBusiness()) {
        Service<BusinessWindow>::Require().Open(key, trainingModel->HideBusiness());
        Close();
        return;
    }
    TrainingBase* station = TrainingBase::Get(trainingModel->ConstructionKey());
    if (station)
        station->StartTrainingFlow(key);
    Close();
    // Without a station nothing would end the run and show the HUD again.
    if (station)
        station->HideHudForRun();
}
