/*
 * Fills and closes the windows shown after a training. SetData must run before opening, since
 * OnOpen reads the models it stores; OnOpen then looks up the upgrade and writes the result, and
 * the continue button closes the window. The shared base handles subscription, closing and lookup,
 * while the plain reward window takes its values directly and pauses the game between opening and
 * closing.
 */
#include "legacy/ui/trainings/TrainingResultWindows.h"

#include "engine/core/Strings.h"
#include "engine/core/Time.h"
#include "legacy/models/balance/Balance.h"
#include "legacy/models/trainings/TrainingsModel.h"
#include "legacy/models/upgrades/UpgradesModel.h"
#include "legacy/ui/HeroRender.h"
#include "legacy/ui/SharedModel.h"

#include <stdexcept>

namespace {

using namespace Content::Scripts;
using DataModels::TrainingMode;
using Utils::Service;

} // namespace

template <class Window>
void TrainingResultWindow<Window>::SetData(const std::string& trainingKey)
{
    trainingModel = UI::Helpers::SharedModel(Service<DataModels::TrainingsModel>::Require().Get(trainingKey));
    upgradesModel = UI::Helpers::SharedModel(Service<DataModels::UpgradesModel>::Require());
}

template <class Window>
void TrainingResultWindow<Window>::OnAwake()
{
    continueButton->OnClick.Subscribe(*this, [this] { this->Close(); });
}

template <class Window>
void TrainingResultWindow<Window>::OnDispose()
{
    if (continueButton)
        continueButton->OnClick.Unsubscribe(*this);
    UI::Helpers::ServiceWindow<Window>::OnDispose();
}

template <class Window>
void TrainingResultWindow<Window>::OnClose()
{
    if (auto* hero = Service<HeroRender>::Get())
        hero->Hide();
}

template <class Window>
std::shared_ptr<DataModels::UpgradeModel> TrainingResultWindow<Window>::RequireUpgrade() const
{
    auto upgrade = upgradesModel->TryGet(trainingModel->UpgradeKey());
    if (!upgrade)
        throw std::runtime_error("There is no upgrade with key " + trainingModel->UpgradeKey());
    return upgrade;
}

// The template's members are defined in this source file, so other sources can link against them
// only for the windows instantiated here; a further result window needs its own line.
template class TrainingResultWindow<TrainingLevelUpWindow>;
template class TrainingResultWindow<BusinessRewardWindow>;

void TrainingLevelUpWindow::SetData(const std::string& trainingKey)
{
    // The base's version is hidden by this one and must be called first: it sets trainingModel,
    // which the mode is read from.
    TrainingResultWindow::SetData(trainingKey);
    const bool business = trainingModel->Mode() == TrainingMode::Business;
    trainingStatWidget->Object().SetActive(!business);
    businessStatWidget->Object().SetActive(business);
}

void TrainingLevelUpWindow::OnOpen()
{
    // Looked up before any widget is touched, so a training without an upgrade throws with the
    // window's contents unchanged.
    const auto upgrade = RequireUpgrade();
    const bool business = trainingModel->Mode() == TrainingMode::Business;
    if (trainingStatWidget->Object().IsActiveSelf())
        trainingStatWidget->SetDataLevelUp(*trainingModel, *upgrade, business);
    if (businessStatWidget->Object().IsActiveSelf())
        businessStatWidget->SetData(*trainingModel);
    if (business)
        currentRankText->SetText("Rank: " + Balance::Balance::Trainings::GetKitchenRankByLevel(upgrade->Level()));
    else
        currentRankText->SetText(Engine::Compose("{0} LVL", {upgrade->Level()}));
}

void BusinessRewardWindow::OnOpen()
{
    // Called only for its check: the result is unused, but a missing upgrade throws before the
    // reward is filled in.
    RequireUpgrade();
    const auto rewards = trainingModel->Reward().Values();
    // Only the first reward entry is shown; with none, the widget keeps what it had.
    if (!rewards.empty())
        rewardWidget->SetData(rewards.front().first, rewards.front().second);
}

void RewardWindow::SetRewardInfo(const std::string& templateKey, double amount)
{
    widget->SetData(templateKey, amount);
}

void RewardWindow::OnAwake()
{
    button->OnClick.Subscribe(*this, [this] { Close(); });
}

void RewardWindow::OnDispose()
{
    if (button)
        button->OnClick.Unsubscribe(*this);
    ServiceWindow::OnDispose();
}

void RewardWindow::OnOpen()
{
    Engine::Time::SetPaused(true);
}

void RewardWindow::OnClose()
{
    Engine::Time::SetPaused(false);
}
