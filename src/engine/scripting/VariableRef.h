#pragma once

#include "engine/scripting/Kinds.h"
#include "engine/scripting/VariableValue.h"

#include <vector>

namespace Engine {
class AssetNode;
}

namespace Engine::Scripting {

/// Where a property finds a variable: a global or a local one, by name or by position in a list. A local one lives
/// on the object that its object property gives, by default the script's self.
class VariableRef {
public:
    enum class Kind { GlobalName, GlobalList, LocalName, LocalList };

    /// The name variable of a global set.
    static VariableRef GlobalName(std::string set, std::string name);
    /// A position in a global list.
    static VariableRef GlobalList(std::string list, int index);
    /// The name variable of an object.
    static VariableRef LocalName(PropertyGetGameObject object, std::string name);
    /// A position in a list of an object.
    static VariableRef LocalList(PropertyGetGameObject object, std::string list, int index);

    /// The box that it names for these Args; null when there is none.
    VariableValue* Resolve(const Args& args) const;
    std::string String() const;

    /// Its JSON: "global-name" {"set", "name"}, "global-list" {"list", "index"}, "local-name" {"object", "name"},
    /// "local-list" {"object", "list", "index"}; an absent object is the script's self, an absent index 0.
    static VariableRef Read(Kind kind, const AssetNode& node);
    /// The JSON name of each kind, in the order of Kind.
    static constexpr const char* Names[] = {"global-name", "global-list", "local-name", "local-list"};
    /// The members that the JSON of a kind may have.
    static const std::vector<std::string>& Fields(Kind kind);

private:
    VariableRef(Kind kind, std::string holder, std::string name, int index, PropertyGetGameObject object);

    Kind kind;
    /// The set or the list.
    std::string holder;
    std::string name;
    int index = 0;
    PropertyGetGameObject object;
};

} // namespace Engine::Scripting
