/*
 * Joins a shared event to an instruction list on a scene object. Enabling, disabling and commands
 * are passed on to the event, while Run starts the list with WhileEnabled() as its owner.
 */
#include "engine/scripting/Trigger.h"

#include "engine/scene/SceneObject.h"

namespace Engine::Scripting {

void TriggerEvent::OnEnable(Trigger&) const {}

void TriggerEvent::OnDisable(Trigger&) const {}

void TriggerEvent::OnReceiveCommand(Trigger&, const Command&) const {}

Trigger::Trigger(std::shared_ptr<const TriggerEvent> event, InstructionList instructions)
    : event(std::move(event)), instructions(std::move(instructions))
{
}

TaskHandle Trigger::Run(SceneObject* target)
{
    // Nothing starts in this case, and the caller gets a handle without a task.
    if (!IsActiveAndEnabled())
        return {};
    return instructions.Start(WhileEnabled(), Args(&Object(), target));
}

void Trigger::ReceiveCommand(const Command& command)
{
    event->OnReceiveCommand(*this, command);
}

void Trigger::SendCommand(SceneObject& object, const Command& command)
{
    // A trigger may destroy another on the way, so walk Refs.
    std::vector<Ref<Trigger>> triggers;
    // The list is complete before the first delivery, so a trigger added on the way does not get
    // this command.
    for (Trigger* trigger : object.FindAll<Trigger>())
        triggers.emplace_back(trigger);
    for (const Ref<Trigger>& trigger : triggers)
        if (trigger)
            trigger->ReceiveCommand(command);
}

void Trigger::OnEnable()
{
    event->OnEnable(*this);
}

void Trigger::OnDisable()
{
    event->OnDisable(*this);
}

} // namespace Engine::Scripting
