/*
 * Keeps the shared variables in two maps by name and fills them from asset nodes. Read merges name
 * variables into the set that Names finds or makes, but hands lists to DeclareList, so several
 * nodes can add to one set while the last one read decides a list.
 */
#include "engine/scripting/GlobalVariables.h"

#include "engine/core/Assets.h"
#include "engine/core/Global.h"

namespace Engine::Scripting {

NameVariables& GlobalVariables::Names(const std::string& set)
{
    return names[set];
}

NameVariables* GlobalVariables::FindNames(std::string_view set)
{
    const auto found = names.find(set);
    return found == names.end() ? nullptr : &found->second;
}

ListVariables& GlobalVariables::DeclareList(const std::string& name, ListVariables list)
{
    // Assigning to an existing name keeps its map node, so a pointer from an earlier FindList
    // stays valid and sees the new list.
    return lists.insert_or_assign(name, std::move(list)).first->second;
}

ListVariables* GlobalVariables::FindList(std::string_view name)
{
    const auto found = lists.find(name);
    return found == lists.end() ? nullptr : &found->second;
}

void GlobalVariables::Read(const AssetNode& node)
{
    node.AllowOnly({"names", "lists"});
    if (const std::optional<AssetNode> sets = node.Find("names"))
        for (const AssetNode& set : sets->Members()) {
            NameVariables read = NameVariables::Read(set);
            // Variables are declared one by one into the existing set; assigning the whole set
            // would drop what was declared in it before.
            NameVariables& into = Names(set.Key());
            for (const std::string& name : read.Names())
                into.Declare(name, read.Find(name)->Copy());
        }
    if (const std::optional<AssetNode> declared = node.Find("lists"))
        for (const AssetNode& list : declared->Members())
            DeclareList(list.Key(), ListVariables::Read(list));
}

GlobalVariables& Globals()
{
    return Global<GlobalVariables>();
}

} // namespace Engine::Scripting
