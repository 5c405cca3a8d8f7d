/*
 * Decides a ConditionList with all_of, which gives both the early stop and true for an empty list.
 */
#include "engine/scripting/Condition.h"

#include <algorithm>

namespace Engine::Scripting {

bool ConditionList::Check(const Args& args) const
{
    return std::ranges::all_of(conditions, [&args](const auto& condition) { return condition->Run(args); });
}

} // namespace Engine::Scripting
