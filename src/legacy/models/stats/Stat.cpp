/*
 * Ties each modifier's place in a stat to the lifetime it was registered for. Opening and closing
 * a registration both edit the shared list and then invalidate the version, which makes the
 * computed parts recompute. The callbacks hold the state weakly, so a long modifier lifetime does
 * not keep a dead stat's list in memory.
 */
#include "legacy/models/stats/Stat.h"

#include "foundation/util/LifetimeExtensions.h"

#include <algorithm>

namespace Content::Scripts::Stats {

Stat::Stat(Engine::Lifetime lifetime, StatOutputType outputType)
    : lifetime(std::move(lifetime)), outputType(outputType), state(std::make_shared<State>(this->lifetime)),
      statValue(*this)
{
    this->lifetime.Register([weak = std::weak_ptr<State>(state)] {
        if (const auto alive = weak.lock())
            alive->modifiers.clear();
    });
}

void Stat::Register(const Engine::Lifetime& modifierLifetime, StatModifierPtr modifier)
{
    const std::weak_ptr<State> weak = state;
    Vardello::LifetimeExtensions::Bracket(
        modifierLifetime,
        [weak, modifier] {
            const auto alive = weak.lock();
            alive->modifiers.push_back(modifier);
            alive->version.Invalidate();
        },
        [weak, modifier, statLifetime = lifetime] {
            const auto alive = weak.lock();
            // Once the stat's own lifetime has ended there is nothing left to remove or signal.
            if (!alive || statLifetime.IsDisposed())
                return;
            // Erases one match only: with A, B, A registered, the end of one A leaves B, A.
            if (const auto entry = std::ranges::find(alive->modifiers, modifier); entry != alive->modifiers.end())
                alive->modifiers.erase(entry);
            alive->version.Invalidate();
        });
}

std::vector<StatInfo> Stat::EnumerateStatInfos() const
{
    std::vector<StatInfo> infos;
    for (const StatModifierPtr& modifier : state->modifiers)
        infos.push_back(modifier->Info);
    return infos;
}

} // namespace Content::Scripts::Stats
