#pragma once

#include "engine/scripting/Variables.h"

#include <map>

namespace Engine::Scripting {

/// The variables that every script of the run shares: sets of name variables and lists, each by its name. They start
/// afresh with every run.
class GlobalVariables {
public:
    /// The set of that name, made empty when there is none.
    NameVariables& Names(const std::string& set);
    NameVariables* FindNames(std::string_view set);
    /// Replaces the list of that name.
    ListVariables& DeclareList(const std::string& name, ListVariables list);
    ListVariables* FindList(std::string_view name);

    /// Adds what a file declares: {"names": {set: {name: ...}}, "lists": {name: {"type": ..., "values": [...]}}}.
    void Read(const AssetNode& node);

private:
    std::map<std::string, NameVariables, std::less<>> names;
    std::map<std::string, ListVariables, std::less<>> lists;
};

/// The global variables of this run.
GlobalVariables& Globals();

} // namespace Engine::Scripting
