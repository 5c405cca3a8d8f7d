#pragma once

#include "engine/scene/Component.h"
#include "engine/scripting/Instruction.h"

#include <memory>
#include <string>

namespace Engine::Scripting {

class Trigger;

/// A named message to the triggers of an object, such as "on-melee-hit", with the object that sends it.
struct Command {
    std::string name;
    /// Becomes the target of the run that the command starts, if any.
    Ref<SceneObject> object;
};

/// What starts a trigger. Events are shared configuration: one that listens subscribes in OnEnable with the
/// trigger's WhileEnabled() as the owner, so that what it remembers of one trigger ends when that trigger is disabled.
class TriggerEvent {
public:
    virtual ~TriggerEvent() = default;
    virtual void OnEnable(Trigger& trigger) const;
    virtual void OnDisable(Trigger& trigger) const;
    /// A command reached the trigger; most events ignore it.
    virtual void OnReceiveCommand(Trigger& trigger, const Command& command) const;
    /// How the event reads on its trigger.
    virtual std::string Title() const = 0;
};

/// One event and one instruction list on a scene object: when the event fires, the list runs with the trigger's
/// object as self. Each run is its own; runs end when the trigger is disabled or destroyed, also by its own list.
class Trigger final : public Component {
public:
    /// Listens from the moment it is enabled.
    Trigger(std::shared_ptr<const TriggerEvent> event, InstructionList instructions);

    /// Runs the list with this object as self and the target, while the trigger is active and enabled.
    TaskHandle Run(SceneObject* target = nullptr);
    /// Hands the command to the event.
    void ReceiveCommand(const Command& command);
    /// Hands the command to every trigger on the object, in the order of its components.
    static void SendCommand(SceneObject& object, const Command& command);

    /// What it was made with.
    const TriggerEvent& GetEvent() const { return *event; }
    const InstructionList& Instructions() const { return instructions; }

private:
    void OnEnable() override;
    void OnDisable() override;

    std::shared_ptr<const TriggerEvent> event;
    InstructionList instructions;
};

} // namespace Engine::Scripting
