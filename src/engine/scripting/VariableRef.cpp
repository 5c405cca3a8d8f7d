/*
 * Turns one of four kinds of address into the box of a variable, and reads such addresses from
 * JSON. The factories fill just the fields that their kind uses, and the other methods switch on
 * the kind to pick them. Resolve searches anew on each call and stores nothing, so one reference
 * serves different Args and follows variables that are replaced.
 */
#include "engine/scripting/VariableRef.h"

#include "engine/scripting/Choices.h"
#include "engine/scripting/GlobalVariables.h"
#include "engine/scripting/LocalVariables.h"
#include "engine/scripting/Read.h"

#include <fmt/format.h>

namespace Engine::Scripting {

VariableRef::VariableRef(Kind kind, std::string holder, std::string name, int index, PropertyGetGameObject object)
    : kind(kind), holder(std::move(holder)), name(std::move(name)), index(index), object(std::move(object))
{
}

VariableRef VariableRef::GlobalName(std::string set, std::string name)
{
    return {Kind::GlobalName, std::move(set), std::move(name), 0, {}};
}

VariableRef VariableRef::GlobalList(std::string list, int index)
{
    return {Kind::GlobalList, std::move(list), {}, index, {}};
}

VariableRef VariableRef::LocalName(PropertyGetGameObject object, std::string name)
{
    return {Kind::LocalName, {}, std::move(name), 0, std::move(object)};
}

VariableRef VariableRef::LocalList(PropertyGetGameObject object, std::string list, int index)
{
    return {Kind::LocalList, std::move(list), {}, index, std::move(object)};
}

// The box still belongs to its container. Declaring the name again or removing the list entry
// destroys it, so the pointer must not be kept across such a change.
VariableValue* VariableRef::Resolve(const Args& args) const
{
    switch (kind) {
    case Kind::GlobalName: {
        const NameVariables* set = Globals().FindNames(holder);
        return set ? set->Find(name) : nullptr;
    }
    case Kind::GlobalList: {
        const ListVariables* list = Globals().FindList(holder);
        return list ? list->At(index) : nullptr;
    }
    case Kind::LocalName: {
        const SceneObject* owner = object.Get(args);
        const LocalNameVariables* variables = owner ? owner->Find<LocalNameVariables>() : nullptr;
        return variables ? variables->variables.Find(name) : nullptr;
    }
    case Kind::LocalList: {
        // An object may carry several lists, told apart by name. The first match decides: if it
        // has 3 values and the index is 5, the result is null even when a later list of the same
        // name is longer.
        if (const SceneObject* owner = object.Get(args))
            for (const LocalListVariables* list : owner->FindAll<LocalListVariables>())
                if (list->name == holder)
                    return list->variables.At(index);
        return nullptr;
    }
    }
    return nullptr;
}

// Built from the address alone, without looking the variable up: position 2 of the global list
// "loot" reads "loot[2]", whether or not it exists.
std::string VariableRef::String() const
{
    switch (kind) {
    case Kind::GlobalName:
        return fmt::format("{}.{}", holder, name);
    case Kind::GlobalList:
        return fmt::format("{}[{}]", holder, index);
    case Kind::LocalName:
        return fmt::format("{}.{}", object.String(), name);
    case Kind::LocalList:
        return fmt::format("{}.{}[{}]", object.String(), holder, index);
    }
    return {};
}

const std::vector<std::string>& VariableRef::Fields(Kind kind)
{
    // Indexed by the number of the kind, so the rows must follow the order of Kind; LocalList is 3
    // and takes the last row.
    static const std::vector<std::string> fields[] = {
        {"set", "name"}, {"list", "index"}, {"object", "name"}, {"object", "list", "index"}};
    return fields[static_cast<int>(kind)];
}

VariableRef VariableRef::Read(Kind kind, const AssetNode& node)
{
    switch (kind) {
    case Kind::GlobalName:
        return GlobalName(node.Get<std::string>("set"), node.Get<std::string>("name"));
    case Kind::GlobalList:
        // A negative index is accepted here and gives null when it is resolved.
        return GlobalList(node.Get<std::string>("list"), node.Get("index", 0));
    case Kind::LocalName:
        return LocalName(ReadProperty(node, "object", SelfObject()), node.Get<std::string>("name"));
    case Kind::LocalList:
        return LocalList(ReadProperty(node, "object", SelfObject()), node.Get<std::string>("list"),
                         node.Get("index", 0));
    }
    return GlobalName({}, {});
}

} // namespace Engine::Scripting
