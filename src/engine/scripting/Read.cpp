/*
 * Reads arrays of nodes and trigger objects by handing each item to the node registry. ReadNodes
 * is the loop that conditions and instructions share; its Node type selects the family in which
 * "type" is looked up.
 */
#include "engine/scripting/Read.h"

namespace Engine::Scripting {

namespace {

template <class Node>
std::vector<std::shared_ptr<const Node>> ReadNodes(const AssetNode& parent, std::string_view member)
{
    std::vector<std::shared_ptr<const Node>> nodes;
    // Array order is kept, because it becomes the order in which conditions are tested and
    // instructions run.
    for (const AssetNode& item : parent.Items(member))
        nodes.push_back(Nodes().Read<Node>(item));
    return nodes;
}

} // namespace

ConditionList ReadConditions(const AssetNode& parent, std::string_view member)
{
    return ConditionList(ReadNodes<Condition>(parent, member));
}

InstructionList ReadInstructions(const AssetNode& parent, std::string_view member)
{
    return InstructionList(ReadNodes<Instruction>(parent, member));
}

TriggerDefinition ReadTrigger(const AssetNode& node)
{
    node.AllowOnly({"event", "instructions"});
    // A braced list is evaluated from left to right, so the event is read before the instructions.
    return {Nodes().Read<TriggerEvent>(node["event"]), ReadInstructions(node, "instructions")};
}

} // namespace Engine::Scripting
