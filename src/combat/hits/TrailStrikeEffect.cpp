/*
 * Starts one trail on the attacker's limb, from the cast or from the strike window, and stops its
 * emission when the strike finishes.
 */
#include "combat/hits/TrailStrikeEffect.h"

#include "combat/feedback/StrikeFeedback.h"
#include "combat/feedback/TimedEffectsSystem.h"
#include "combat/units/Unit.h"
#include "engine/render/ParticleSystem.h"

namespace Vardello::Combat::Hits::EffectVisuals {

using Systems::TimedEffectsSystem;

void TrailStrikeEffect::ProcessCast(float, float)
{
    if (emitDuringCast)
        StartTrail();
}

void TrailStrikeEffect::ProcessStrike(float, float)
{
    StartTrail();
}

void TrailStrikeEffect::StartTrail()
{
    auto* timedEffects = Service<TimedEffectsSystem>::Get();
    // The process calls come every frame, so a running trail must end the call here. If the
    // service or the unit is missing, nothing starts and the next frame tries again.
    if (trail || !trailTemplate || !data.unit || !timedEffects)
        return;
    SceneObject* limb = StrikeFeedback::FindLimb(*data.unit, attachPoint);
    SceneObject& anchor = limb ? *limb : data.unit->Object();
    trail = timedEffects->SpawnEffect(trailTemplate, anchor.Position(), anchor.Rotation(), &anchor, -1, data.isPreview,
                                      data.unit->Object().Layer());
}

void TrailStrikeEffect::OnFinish()
{
    if (auto* timedEffects = Service<TimedEffectsSystem>::Get())
        timedEffects->StopEmission(trail);
    trail = nullptr;
}

} // namespace Vardello::Combat::Hits::EffectVisuals
