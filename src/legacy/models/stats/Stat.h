#pragma once

#include "legacy/models/stats/StatValue.h"

#include <vector>

namespace Content::Scripts::Stats {

/// A list of lifetime-bound modifiers with cached computed parts and value. Every addition and removal signals the
/// version cell, which every part reads, so a read after a change is always fresh.
class Stat {
public:
    Stat(Engine::Lifetime lifetime, StatOutputType outputType);
    Stat(const Stat&) = delete;
    Stat& operator=(const Stat&) = delete;

    /// Counts the modifier until the lifetime ends; nothing when it has ended already. The same modifier may be
    /// registered more than once, and each ending removes one entry.
    void Register(const Engine::Lifetime& lifetime, StatModifierPtr modifier);

    /// In registration order.
    const std::vector<StatModifierPtr>& Modifiers() const { return state->modifiers; }
    const Engine::Atom<int>& Version() const { return state->version; }
    StatOutputType OutputType() const { return outputType; }
    const Engine::Lifetime& Lifetime() const { return lifetime; }
    /// The computed value and its parts.
    const Stats::StatValue& StatValue() const { return statValue; }
    /// The labels of every registered modifier, enabled or not.
    std::vector<StatInfo> EnumerateStatInfos() const;

private:
    /// Shared with the closings of registrations, which may come after the stat is gone.
    struct State {
        explicit State(const Engine::Lifetime& lifetime) : version(lifetime, 0) {}
        std::vector<StatModifierPtr> modifiers;
        Engine::Atom<int> version;
    };

    Engine::Lifetime lifetime;
    StatOutputType outputType;
    std::shared_ptr<State> state;
    Stats::StatValue statValue;
};

} // namespace Content::Scripts::Stats
