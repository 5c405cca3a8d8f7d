#pragma once

#include "engine/animation/Animator.h"
#include "legacy/ui/trainings/ConstructionBase.h"

#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace Content::Scripts::DataModels {
class TrainingModel;
}
namespace Content::Scripts::Units {
class Unit;
}

/// A training station: the construction where the player trains. Interacting opens the training popup; while a
/// training runs, the station swaps the world for its staged scene, with its own camera and figure and the player
/// hidden.
class TrainingBase : public ConstructionBase {
public:
    /// The animator hash of "end", which ends the figure's training animation.
    static constexpr Engine::AnimatorId FinishTrigger{"end"};

    /// The stations by construction key; the one created last of a key holds it, until it is destroyed.
    static std::map<std::string, Engine::Ref<TrainingBase>>& Instances();
    /// The station of that construction key, or null.
    static TrainingBase* Get(const std::string& constructionKey);

    bool playAnimation = true;
    /// The animator of the staged figure.
    Engine::Ref<Engine::Animator> characterAnimator;
    /// The staged camera's object, active only during a training.
    Engine::Ref<Engine::SceneObject> virtualCamera;
    std::string animatorActionTrigger;
    /// Switched off during a training, and the others on.
    std::vector<Engine::Ref<Engine::SceneObject>> disableOnStart;
    std::vector<Engine::Ref<Engine::SceneObject>> enableOnStart;

    /// The training that the station offers now, which moves on along the construction's line as each is mastered;
    /// null without one.
    std::shared_ptr<Content::Scripts::DataModels::TrainingModel> Training() const;

    /// Opens the training popup for the station's training.
    void OnInteract() override;
    /// Stages the training: the staged camera and figure, the player hidden; a mini-game opens the training window,
    /// any other training starts.
    void StartTrainingFlow(const std::string& trainingKey);
    /// Gives the world back: the figure ends, the player returns, and the HUD that this run hid shows again.
    void FinishTrainingFlow();
    /// Plays the training's action, then after a second of unscaled time (none when the business window runs it) its
    /// idle, and calls back.
    void PlayTrainingActionWithCallback(const Content::Scripts::DataModels::TrainingModel& model,
                                        std::function<void()> onComplete);
    /// Hides the HUD and the stick for this run; the run's end shows them again.
    void HideHudForRun();

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    /// Closes the training popup while it shows this station's offer.
    void WithdrawOffer();
    void StageFigure(const Content::Scripts::DataModels::TrainingModel& model);
    /// Hides the player in the slot from the world and its fights, or brings him back.
    void SetPlayerPresent(bool present);
    void SetStaged(bool staged);

    /// The player's unit, held while he is out of the registry.
    Engine::Ref<Content::Scripts::Units::Unit> playerUnit;
    bool started = false;
    bool hidHud = false;
    bool playerInside = false;
    bool playerInsideAtStart = false;
    bool playerReturning = false;
};
