#pragma once

#include "world/quests/activators/QuestStepActivatorCache.h"
#include "world/systems/PlayerTrigger.h"

namespace Engine {
class Button;
}
namespace Vardello::Interaction {
class InteractableOutline;
}
namespace Vardello::Quests {
class RuntimeQuestStep;
}

namespace Vardello::Quests::Activators {

/// From when an activator's body is shown; the last two hide it again when their quest or step is over.
enum class ActivatorVisibilityType { AtGameStart, AtQuestStart, AtStepStart };

/// A trigger volume in which the player starts, or retries, a timed step.
class QuestStepTimerActivator : public Systems::PlayerTrigger, public IQuestStepActivator {
public:
    std::string activatorKey;
    bool resetProgressOnRestart = true;
    /// Starts without a prompt.
    bool autoStartOnEnter = false;
    /// A start button in the world, and what holds it; both optional.
    Ref<SceneObject> worldCanvasHolder;
    Ref<Button> startOrRestartButton;
    Ref<Interaction::InteractableOutline> interactableOutline;
    /// The visible body.
    Ref<SceneObject> content;
    ActivatorVisibilityType visibilityType = ActivatorVisibilityType::AtGameStart;
    std::string questKey;
    std::string questStepKey;

    const std::string& Key() const override { return activatorKey; }
    SceneObject& Place() const override { return Object(); }
    void Register() override;
    void Unregister() override;
    void StartOrRestart(bool resetProgress) override;

private:
    void OnStart() override;
    void OnDestroy() override { Unregister(); }
    void OnPlayerEnter(PlayerController& player) override;
    void OnPlayerExit(PlayerController& player) override;

    /// The active steps that name this activator, in the order of their quests.
    std::vector<RuntimeQuestStep*> ServedSteps() const;
    bool ServesUnlockedStep() const;
    bool IsAttemptRunning() const;
    bool ShouldShowContent() const;
    /// Brings the body and the prompt in line with the quests.
    void Refresh();
    void ShowPrompt(bool shown);

    bool isPlayerInside = false;
};

} // namespace Vardello::Quests::Activators
