#pragma once

#include "foundation/Prelude.h"

namespace Vardello::Quests {

class RuntimeQuestStep;

/// Turns events of the world into progress while its step is the active one of its quest.
class QuestStepAction : public Tracked {
public:
    /// Where pointers and the camera should aim for this step, or null.
    virtual SceneObject* TargetLocator() const { return nullptr; }
    /// Whether the step wants the player to fight enemies of this unit key: it counts their deaths or their drops.
    virtual bool AsksFor(const std::string& /*unitKey*/) const { return false; }

    void Activate(RuntimeQuestStep& activeStep);
    /// Does nothing for an action that is not active.
    void Deactivate();

protected:
    /// Adding progress may deactivate the action at once, so do it last or look at Step afterwards.
    virtual void OnActivate() {}
    /// Step is still set during the call.
    virtual void OnDeactivate() {}

    /// Null while the action is idle.
    RuntimeQuestStep* Step() const { return step; }
    /// The owner for subscriptions that end with this activation.
    const Scope& Activation() const { return activation; }
    /// Gives progress to the step's quest, which pours any excess into later steps. Nothing while idle.
    void AddProgress(float amount);
    /// The same, but no more than this step still needs.
    void AddProgressToStepOnly(double amount);
    /// The activator of a timed step whose timer has not started, or null.
    SceneObject* WaitingActivator() const;

private:
    Ref<RuntimeQuestStep> step;
    Scope activation;
};

} // namespace Vardello::Quests
