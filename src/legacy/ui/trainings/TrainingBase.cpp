/*
 * Runs a training station from the player's arrival to his return. Stepping on opens the popup
 * with the construction's current offer; StartTrainingFlow then hides the player, stages the
 * figure and either hands the run to the training window or starts the model at once, and
 * FinishTrainingFlow undoes the staging. The flags started and playerReturning keep the hiding and
 * showing of the player from being read as steps off or onto the station. Stations are found
 * through one global map by construction key.
 */
#include "legacy/ui/trainings/TrainingBase.h"

#include "engine/character/Character.h"
#include "engine/core/Global.h"
#include "engine/tween/Tween.h"
#include "foundation/services/LegacyService.h"
#include "legacy/models/trainings/TrainingsModel.h"
#include "legacy/ui/WindowsController.h"
#include "legacy/ui/stats/TrainingWindow.h"
#include "legacy/ui/trainings/TrainingsPopup.h"
#include "legacy/units/CharacterUnitCache.h"
#include "legacy/units/IPlayer.h"
#include "legacy/units/Unit.h"

#include <stdexcept>
#include <utility>

namespace {

using Content::Scripts::DataModels::TrainingMode;
using Content::Scripts::DataModels::TrainingModel;
using Content::Scripts::DataModels::TrainingsModel;
using Content::Scripts::Utils::Service;

struct StationInstances {};

/// Why the player takes no blow while a station hides him.
constexpr const char* TrainingShelter = "training";

/// A definition without either trigger has no animation set.
bool HasAnimationSet(const TrainingModel& model)
{
    const auto& set = model.Entry().animationSet;
    return !set.idleTrigger.empty() || !set.actionTrigger.empty();
}

void SetAllActive(const std::vector<Engine::Ref<Engine::SceneObject>>& objects, bool active)
{
    for (Engine::SceneObject* object : objects)
        if (object)
            object->SetActive(active);
}

} // namespace

std::map<std::string, Engine::Ref<TrainingBase>>& TrainingBase::Instances()
{
    return Engine::Global<std::map<std::string, Engine::Ref<TrainingBase>>, StationInstances>();
}

TrainingBase* TrainingBase::Get(const std::string& constructionKey)
{
    const auto found = Instances().find(constructionKey);
    return found == Instances().end() ? nullptr : found->second.Get();
}

void TrainingBase::OnCreate()
{
    Instances()[constructionKey] = this;
}

void TrainingBase::OnDestroy()
{
    ConstructionBase::OnDestroy();
    // A newer station may have taken the key since; erasing without this check would remove that
    // one from the map.
    if (Get(constructionKey) == this)
        Instances().erase(constructionKey);
}

void TrainingBase::OnStart()
{
    ConstructionBase::OnStart();
    // Stepping onto the station is the interaction; the player shown again on it at a run's end has not stepped on.
    WatchPlayer([this](bool inside) {
        playerInside = inside;
        // Taken and cleared on each report, whether in or out, so the flag excuses only the first
        // report after a run and the next real step opens the popup again.
        const bool returning = std::exchange(playerReturning, false);
        if (inside && !returning && !started)
            OnInteract();
        // An offer is made to a player at the station: walking on withdraws it, so that no Start runs it from afar.
        if (!inside && !started)
            WithdrawOffer();
    });
}

std::shared_ptr<TrainingModel> TrainingBase::Training() const
{
    const auto* trainings = Service<TrainingsModel>::Get();
    return trainings ? trainings->OfferedAt(constructionKey) : nullptr;
}

void TrainingBase::OnInteract()
{
    const auto training = Training();
    if (!training)
        throw std::runtime_error("There is no training (" + constructionKey + ") for this construction");
    auto& popup = Service<TrainingsPopup>::Require();
    popup.SetData(constructionKey, training->Mode() == TrainingMode::Business);
    popup.Open();
}

void TrainingBase::WithdrawOffer()
{
    auto* popup = Service<TrainingsPopup>::Get();
    // Stations share the one popup service, so it is closed only when the training in it belongs
    // to this construction; another station's offer stays open.
    if (popup && popup->IsOpen() && popup->Training() && popup->Training()->ConstructionKey() == constructionKey)
        popup->Close();
}

void TrainingBase::StartTrainingFlow(const std::string& trainingKey)
{
    auto& model = Service<TrainingsModel>::Require().Get(trainingKey);
    // Set before the player is hidden: a report that he has left then finds started true and
    // leaves the popup alone.
    started = true;
    // Saved before hiding him, since a leave report would set playerInside to false;
    // FinishTrainingFlow needs to know whether he will reappear on the station.
    playerInsideAtStart = playerInside;
    SetPlayerPresent(false);
    SetStaged(true);
    StageFigure(model);
    if (model.Mode() == TrainingMode::MiniGame)
        Service<Content::Scripts::UI::Stats::TrainingWindow>::Require().Open(trainingKey, constructionKey, this);
    else
        model.StartTraining();
}

void TrainingBase::StageFigure(const TrainingModel& model)
{
    if (!characterAnimator)
        return;
    Engine::SceneObject& figure = characterAnimator->Object();
    figure.SetActive(true);
    // Zero position and the identity rotation put the figure exactly on its parent, wherever an
    // earlier run left it.
    figure.SetLocalPosition({});
    figure.SetLocalRotation(Engine::Quat(1, 0, 0, 0));
    if (!characterAnimator->Controller())
        return;
    characterAnimator->Rebind();
    characterAnimator->Update(0);
    const auto& set = model.Entry().animationSet;
    if (!HasAnimationSet(model)) {
        Engine::Log::Error("[TrainingBase] AnimationSet is null for training: " + model.Key());
    } else if (model.Mode() == TrainingMode::MiniGame) {
        // A mini-game waits in its idle; the action is played later, at each stop, by
        // PlayTrainingActionWithCallback.
        if (set.idleTrigger.empty())
            Engine::Log::Error("[TrainingBase] Missing idleClip for minigame training: " + model.Key());
        else
            characterAnimator->SetTrigger(set.idleTrigger);
    } else if (set.actionTrigger.empty()) {
        Engine::Log::Error("[TrainingBase] Missing actionTrigger for business training: " + model.Key());
    } else {
        characterAnimator->SetTrigger(set.actionTrigger);
    }
}

void TrainingBase::FinishTrainingFlow()
{
    if (characterAnimator) {
        characterAnimator->SetTrigger(FinishTrigger);
        characterAnimator->Object().SetActive(false);
    }
    SetStaged(false);
    // Set before he is shown, so that the entry report this causes is taken as a return and does
    // not reopen the popup. It is false if he was off the station at the start, and his next step
    // on then counts.
    playerReturning = playerInsideAtStart;
    SetPlayerPresent(true);
    started = false;
    // Only a run that hid the HUD shows it again, so a HUD hidden by something else is left alone.
    if (hidHud) {
        hidHud = false;
        if (auto* controller = Service<Content::Scripts::UI::Helpers::New::WindowsController>::Get())
            controller->ShowAllHUDObjects();
    }
}

void TrainingBase::HideHudForRun()
{
    hidHud = true;
    Service<Content::Scripts::UI::Helpers::New::WindowsController>::Require().HideAllHUDObjects();
}

void TrainingBase::PlayTrainingActionWithCallback(const TrainingModel& model, std::function<void()> onComplete)
{
    const auto& set = model.Entry().animationSet;
    if (characterAnimator && !set.actionTrigger.empty())
        characterAnimator->SetTrigger(set.actionTrigger);
    const float delay = model.NeedToOpenBusiness() ? 0.f : 1.f;
    // The call fires later, so it holds copies of its own: the figure is a Ref checked again when
    // it fires, and the idle trigger is a string copied out of the model's entry.
    Engine::Ref<Engine::Animator> figure = characterAnimator;
    const std::string idle = set.idleTrigger;
    Engine::Tweens::DelayedCall(
        *this, delay,
        [figure, idle, onComplete = std::move(onComplete)] {
            if (figure && !idle.empty())
                figure->SetTrigger(idle);
            if (onComplete)
                onComplete();
        },
        Engine::Clock::Unscaled);
}

void TrainingBase::SetStaged(bool staged)
{
    if (virtualCamera)
        virtualCamera->SetActive(staged);
    SetAllActive(disableOnStart, !staged);
    SetAllActive(enableOnStart, staged);
}

void TrainingBase::SetPlayerPresent(bool present)
{
    auto* player = Service<Content::Scripts::Units::IPlayer>::Get();
    if (!player)
        return;
    Engine::Character& character = player->Character();
    // The cache is asked only when hiding; when showing, unit is null and the playerUnit kept from
    // the earlier hide is used.
    auto& cache = Content::Scripts::Utils::CharacterUnitCache::Cache();
    // A second start while he is already hidden finds him off the list, and must not forget him.
    if (Content::Scripts::Units::Unit* unit = present ? nullptr : cache.Get(&character)) {
        playerUnit = unit;
        // Hidden, he cannot be fought: no blow already on its way and no buff's tick reaches him while he trains.
        unit->Shelter(TrainingShelter);
    }
    // Switched off, the unit takes itself off the list of units; switched on again, it lists itself.
    character.Object().SetActive(present);
    // Lifted only after he is active again, and under the same key that Shelter was given.
    if (present && playerUnit)
        playerUnit->Unshelter(TrainingShelter);
}
