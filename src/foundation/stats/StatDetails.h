#pragma once

#include "engine/reactive/Lifetime.h"
#include "foundation/stats/StatBasics.h"

#include <functional>
#include <vector>

namespace Vardello::Stats {

/// The lines of a display that shows what a stat is made of.
class StatDetails {
public:
    struct Detail {
        StatType type = StatType::Base;
        StatInfo info;
        double currentValue = 0;
        double upgradedValue = 0;

        static Detail Base(StatInfo info, double now, double next) { return {StatType::Base, info, now, next}; }
        static Detail Flat(StatInfo info, double now, double next) { return {StatType::Flat, info, now, next}; }
        static Detail Mult(StatInfo info, double now, double next) { return {StatType::Mult, info, now, next}; }
        static Detail PercentAdd(StatInfo info, double now, double next)
        {
            return {StatType::PercentAdd, info, now, next};
        }
        static Detail PercentMult(StatInfo info, double now, double next)
        {
            return {StatType::PercentMult, info, now, next};
        }
    };

    explicit StatDetails(std::function<std::vector<Detail>()> enumerate) : enumerate(std::move(enumerate)) {}
    /// Lines that belong to a stat living for that lifetime.
    StatDetails(Engine::Lifetime lifetime, std::function<std::vector<Detail>()> enumerate)
        : enumerate(std::move(enumerate)), lifetime(std::move(lifetime))
    {
    }

    /// Asks anew on every call.
    std::vector<Detail> EnumerateAll() const { return enumerate(); }
    const Engine::Lifetime& Lifetime() const { return lifetime; }

private:
    std::function<std::vector<Detail>()> enumerate;
    Engine::Lifetime lifetime;
};

} // namespace Vardello::Stats
