#pragma once

#include "engine/scripting/Args.h"

#include <memory>
#include <string>
#include <vector>

namespace Engine::Scripting {

/// A test on a script's Args. Conditions are shared configuration and keep no state of a run; a missing input makes
/// one false rather than an error.
class Condition {
public:
    virtual ~Condition() = default;
    virtual bool Run(const Args& args) const = 0;
    /// How the condition reads in a list.
    virtual std::string Summary() const = 0;
};

/// Conditions that must all hold, tested in order until one fails. An empty list holds.
class ConditionList {
public:
    ConditionList() = default;
    explicit ConditionList(std::vector<std::shared_ptr<const Condition>> conditions) : conditions(std::move(conditions))
    {
    }

    bool Check(const Args& args) const;
    bool IsEmpty() const { return conditions.empty(); }
    /// In the order that they are tested.
    const std::vector<std::shared_ptr<const Condition>>& Items() const { return conditions; }

private:
    std::vector<std::shared_ptr<const Condition>> conditions;
};

} // namespace Engine::Scripting
