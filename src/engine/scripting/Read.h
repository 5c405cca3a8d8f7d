#pragma once

#include "engine/scripting/Condition.h"
#include "engine/scripting/Instruction.h"
#include "engine/scripting/NodeRegistry.h"
#include "engine/scripting/Property.h"
#include "engine/scripting/Trigger.h"

namespace Engine::Scripting {

// How scripts are written in JSON. A node is an object whose "type" is a name registered for its family, with the
// members that the node takes and no others; a list is an array of them:
//
//     "onHit": [{"type": "<instruction>", "power": 2.5, "to": {"type": "global-name", "set": "fight", "name": "last"}}]
//
// A property is an object of one of its kind's choices ({"type": "self"}, {"type": "constant", "value": 2}), or a bare
// value, which is short for its constant. Every mistake names the file and the place.

/// The property, read from its node.
template <class T>
PropertyGet<T> ReadProperty(const AssetNode& node)
{
    if (node.Raw().IsObject())
        return PropertyGet<T>(Nodes().Read<PropertyTypeGet<T>>(node));
    return PropertyGet<T>(Nodes().ReadAs<PropertyTypeGet<T>>("constant", node));
}

/// The property of a member, or the fallback when the member is absent.
template <class T>
PropertyGet<T> ReadProperty(const AssetNode& parent, std::string_view member, PropertyGet<T> fallback)
{
    const std::optional<AssetNode> node = parent.Find(member);
    return node ? ReadProperty<T>(*node) : std::move(fallback);
}

/// The set-property, read from its node, which is always an object.
template <class T>
PropertySet<T> ReadSetProperty(const AssetNode& node)
{
    return PropertySet<T>(Nodes().Read<PropertyTypeSet<T>>(node));
}

template <class T>
PropertySet<T> ReadSetProperty(const AssetNode& parent, std::string_view member, PropertySet<T> fallback)
{
    const std::optional<AssetNode> node = parent.Find(member);
    return node ? ReadSetProperty<T>(*node) : std::move(fallback);
}

/// An array of conditions; an absent member is an empty list.
ConditionList ReadConditions(const AssetNode& parent, std::string_view member);
/// An array of instructions; an absent member is an empty list.
InstructionList ReadInstructions(const AssetNode& parent, std::string_view member);
/// An object with "event" and "instructions".
struct TriggerDefinition {
    std::shared_ptr<const TriggerEvent> event;
    InstructionList instructions;
};
TriggerDefinition ReadTrigger(const AssetNode& node);

/// Registers a node of a family whose class reads itself with a static Read(const AssetNode&).
template <class Family, class Node>
void Register(std::string name, std::vector<std::string> fields)
{
    Nodes().Add<Family>(std::move(name), std::move(fields),
                        [](const AssetNode& node) -> std::shared_ptr<const Family> { return Node::Read(node); });
}

} // namespace Engine::Scripting
