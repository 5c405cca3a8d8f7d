#pragma once

#include "engine/reactive/Reaction.h"
#include "legacy/models/balance/BaseStats.h"

#include <functional>

namespace Content::Scripts::DataModels {

/// Registers every modifier of the map on each child of the parent, present and future, for as long as the lifetime
/// lasts. With a predicate, each child gets one computed enabled flag that follows what the predicate reads; with a
/// key, only the children of that key, and nothing at all for an empty key.
template <class TParent, class TChild>
void ApplyParametersTo(TParent& parent, const Engine::Lifetime& lifetime, const std::string* key,
                       const Balance::AppliedParameters& parameters, const Stats::StatInfo& info,
                       std::function<bool(const TChild&)> predicate)
{
    auto apply = [lifetime, parameters, info, predicate](const std::shared_ptr<TChild>& child) {
        Stats::EnabledCell enabled;
        if (predicate) {
            // A computed flag shared by every parameter of this child, kept in a cell that the stats can read.
            auto flag =
                std::make_shared<Engine::Computed<bool>>(lifetime, [predicate, weak = std::weak_ptr<TChild>(child)] {
                    const auto alive = weak.lock();
                    return alive && predicate(*alive);
                });
            enabled = std::make_shared<Engine::Atom<bool>>(lifetime, flag->Value());
            Engine::React(lifetime, [flag, enabled] { enabled->SetValue(flag->Value()); });
        }
        for (const auto& [parameter, value] : parameters)
            child->RegisterStat(lifetime, parameter, value, info, enabled);
    };
    if (!key)
        parent.ProcessEach(lifetime, apply);
    else
        parent.ProcessEachWithKey(lifetime, *key, apply);
}

} // namespace Content::Scripts::DataModels
