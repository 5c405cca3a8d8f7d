/*
 * Shows one training of a construction with its level, progress and start button. SetData stores
 * the model, wires the button and draws the upgrade's level and experience. Each later update
 * redraws just the button, description and progress, so the upgrade's part changes with the next
 * SetData.
 */
#include "legacy/ui/trainings/ConstructionTrainingView.h"

#include "engine/core/Strings.h"
#include "foundation/services/LegacyService.h"
#include "legacy/models/trainings/TrainingsModel.h"
#include "legacy/models/upgrades/UpgradesModel.h"

namespace {

using Content::Scripts::DataModels::TrainingModel;
using Content::Scripts::DataModels::UpgradesModel;
using Content::Scripts::Utils::Service;

} // namespace

void ConstructionTrainingView::SetData(std::shared_ptr<TrainingModel> model, bool train, std::function<void()> onStart)
{
    // Must not be null, since the model is read right below; the test in OnUpdate covers the time
    // before the first SetData.
    trainingModel = std::move(model);
    canTrain = train;
    Refresh();
    // The view can be given another training, so the former start action is removed even when no
    // new one comes.
    startButton->OnClick().Clear();
    if (onStart)
        startButton->OnClick().Subscribe(*this, std::move(onStart));
    skillDamage->SetText("");
    ShowUpgrade();
}

void ConstructionTrainingView::ShowUpgrade()
{
    const auto upgrade = Service<UpgradesModel>::Require().TryGet(trainingModel->UpgradeKey());
    if (!upgrade) {
        trainingLevel->SetText("");
        progressExpValue->SetText("");
        trainingName->SetText("");
        trainingExpProgress->SetValue(0);
        return;
    }
    const float required = upgrade->RequiredExpToNextLevel();
    trainingLevel->SetText(Engine::Compose("Level: {0}", {upgrade->Level()}));
    // 30 of 120 fills a quarter of the bar; a requirement of 0 leaves it empty.
    trainingExpProgress->SetValue(required != 0 ? upgrade->Exp() / required : 0);
    progressExpValue->SetText(Engine::Compose("Exp: {0} / {1}", {upgrade->Exp(), required}));
    trainingName->SetText(trainingModel->Key());
}

void ConstructionTrainingView::OnUpdate()
{
    if (trainingModel)
        Refresh();
}

void ConstructionTrainingView::Refresh()
{
    // Starting needs both the caller's permission and the model's consent. At maximum progress the
    // button is hidden, not just disabled.
    startButton->SetInteractable(canTrain && trainingModel->CanStart());
    startButton->Object().SetActive(!trainingModel->AtMaxProgress());
    description->SetText(Description());
    progress->SetText(ProgressText());
    startButton->SetEnergyPrice(trainingModel->PricePerTrainingAmount());
}

// Without an upgrade, a reward is described as revenue. With one, a training at its maximum points
// to the next training and its place, if there is one. Otherwise the model's own text is used.
std::string ConstructionTrainingView::Description() const
{
    const auto upgrade = Service<UpgradesModel>::Require().TryGet(trainingModel->UpgradeKey());
    if (!upgrade) {
        if (trainingModel->HasReward())
            return Engine::Compose("Business {0}, get revenue {1}",
                                   {trainingModel->Key(), trainingModel->Reward().ToFormattedString()});
        return trainingModel->Description();
    }
    const std::string& next = trainingModel->NextTrainingKey();
    if (trainingModel->AtMaxProgress() && !next.empty()) {
        const auto& nextTraining = Service<Content::Scripts::DataModels::TrainingsModel>::Require().Get(next);
        return "Train in " + nextTraining.ConstructionKey() + " skill " + nextTraining.Key();
    }
    return trainingModel->Description();
}

// Unlimited is tested first, so such a training never reads "MAX". The format keeps at most one
// decimal: 2.5 of 10 reads "2.5/10".
std::string ConstructionTrainingView::ProgressText() const
{
    if (trainingModel->IsUnlimited())
        return "";
    if (trainingModel->AtMaxProgress())
        return "MAX";
    return Engine::Compose("{0:0.#}/{1:0.#}", {trainingModel->AllProgress(), trainingModel->MaxProgress()});
}
