/*
 * Keeps the running copies of a strike's effects: Configure clones and configures the prototypes,
 * the other calls are passed on to each copy, and OnFinish ends and drops them.
 */
#include "combat/hits/StrikeEffect.h"

namespace Vardello::Combat::Hits {

void StrikeEffects::Configure(const StrikeEffectData& data)
{
    OnFinish();
    for (const auto& prototype : data.strikeRef->effects)
        if (prototype)
            playing.emplace_back(prototype->Clone())->Configure(data);
}

void StrikeEffects::ProcessCast(float deltaTime, float progress)
{
    for (const auto& effect : playing)
        effect->ProcessCast(deltaTime, progress);
}

void StrikeEffects::ProcessStrike(float deltaTime, float progress)
{
    for (const auto& effect : playing)
        effect->ProcessStrike(deltaTime, progress);
}

void StrikeEffects::OnImpact()
{
    for (const auto& effect : playing)
        effect->OnImpact();
}

void StrikeEffects::OnFinish()
{
    // The list is emptied before the calls, so a repeated OnFinish finds nothing to end.
    for (const auto& effect : std::exchange(playing, {}))
        effect->OnFinish();
}

} // namespace Vardello::Combat::Hits
