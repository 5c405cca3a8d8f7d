/*
 * Carries a gym training from its opening to its result. Open stores the model and the station,
 * notes the level and prepares the mini-game and the stat widget. The run ends through Finish, or
 * when OnUpdate finds the model no longer started. OnClose then compares the level with the one
 * noted and opens the level-up window if it rose.
 */
#include "legacy/ui/stats/TrainingWindow.h"

#include "foundation/services/LegacyService.h"
#include "legacy/models/trainings/TrainingsModel.h"
#include "legacy/models/upgrades/UpgradesModel.h"
#include "legacy/ui/AnimationToTarget.h"
#include "legacy/ui/SharedModel.h"
#include "legacy/ui/trainings/TrainingBase.h"
#include "legacy/ui/trainings/TrainingResultWindows.h"

namespace Content::Scripts::UI::Stats {

::AnimationToTarget* TrainingWindow::AnimationToTarget()
{
    return Utils::Service<::AnimationToTarget>::Get();
}

void TrainingWindow::OnAwake()
{
    finishBtn->OnClick.Subscribe(*this, &TrainingWindow::Finish);
}

void TrainingWindow::OnDispose()
{
    if (finishBtn)
        finishBtn->OnClick.Unsubscribe(*this);
    ServiceWindow::OnDispose();
}

void TrainingWindow::Open(const std::string& trainingKey, const std::string& construction, TrainingBase* station)
{
    trainingModel = Helpers::SharedModel(Utils::Service<DataModels::TrainingsModel>::Require().Get(trainingKey));
    constructionKey = construction;
    trainingBase = station;
    isActive = true;
    progressSlider->Object().SetActive(!trainingModel->NeedToOpenBusiness());
    miniGameView->SetModel(trainingModel, station);
    miniGameView->SetFinishMiniGameCallback([this] { OnMiniGameComplete(); });
    // Noted before the run can add experience: 3 here and 4 at the close shows the level-up, 3 and
    // 3 does not.
    initialLevel = UpgradeLevel();
    const Content::Scripts::Stats::StatParameters stat = TrainedStat(trainingKey);
    statWidget->SetStatParameters(stat);
    if (const auto upgrade = trainingModel->Upgrade())
        statWidget->SetData(stat, upgrade->Level(), upgrade->Exp(), upgrade->RequiredExpToNextLevel());
    miniGameView->ResetMiniGame();
    Open();
}

Content::Scripts::Stats::StatParameters TrainingWindow::TrainedStat(std::string_view trainingKey) const
{
    // The map's transparent comparison finds a string_view without building a string for it.
    const auto found = trainedStats.find(trainingKey);
    return found != trainedStats.end() ? found->second : defaultTrainedStat;
}

void TrainingWindow::OnUpdate(ByController)
{
    if (isActive && !trainingModel->IsStarted())
        Close();
}

void TrainingWindow::OnMiniGameComplete()
{
    // In this case the business window sends its own icons to the stat widget, so a flight from
    // here would show the reward twice.
    if (trainingModel->NeedToOpenBusiness())
        return;
    if (::AnimationToTarget* flights = AnimationToTarget())
        flights->AnimateToTarget(*spawnEffectRect, statWidget->RectTransform(),
                                 Content::Scripts::Stats::StatParametersUtils::GetName(statWidget->StatParameters()),
                                 trainingModel->ExpAmount(), {});
}

void TrainingWindow::Finish()
{
    // Finished before Close, because OnClose reads the level to decide on the level-up window.
    trainingModel->FinishTraining();
    if (trainingBase)
        trainingBase->FinishTrainingFlow();
    Close();
}

void TrainingWindow::OnClose()
{
    // Stops OnUpdate from asking for another close.
    isActive = false;
    // The model is tested first because UpgradeLevel reads through it, and the window may close
    // before any training was set.
    if (!trainingModel || UpgradeLevel() <= initialLevel)
        return;
    auto& levelUp = Utils::Service<TrainingLevelUpWindow>::Require();
    levelUp.SetData(trainingModel->Key());
    levelUp.Open();
}

std::int32_t TrainingWindow::UpgradeLevel() const
{
    // A training without an upgrade counts as level 0 at both ends of the run, so it shows no
    // level-up.
    const auto upgrade = trainingModel->Upgrade();
    return upgrade ? upgrade->Level() : 0;
}

} // namespace Content::Scripts::UI::Stats
