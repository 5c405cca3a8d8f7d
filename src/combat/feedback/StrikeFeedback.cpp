/*
 * Turns the events of a strike into camera shake, vibration and a whiff effect, using the
 * fighter's own parts and the feedback services. The functions keep no state, and a missing part
 * or service ends them quietly.
 */
#include "combat/feedback/StrikeFeedback.h"

#include "combat/feedback/HapticService.h"
#include "combat/feedback/HitEffectsSystem.h"
#include "combat/units/Unit.h"
#include "engine/camera/CameraImpulse.h"

namespace Vardello::Combat::StrikeFeedback {

void ShakeCamera(const Unit& fighter, float force)
{
    if (force != 0 && fighter.cameraShakeImpulse)
        fighter.cameraShakeImpulse->GenerateImpulse(force);
}

void Vibrate(int victims)
{
    if (const auto* haptics = Service<Systems::HapticService>::Get())
        haptics->Play(victims > 1 ? HapticPreset::MediumImpact : HapticPreset::SoftImpact);
}

void PlayWhiff(const Unit& fighter, const Strike* strike)
{
    constexpr Vec3 InFront{0, 1.2f, 1.2f};
    auto* hitEffects = Systems::HitEffectsSystem::Instance();
    if (!hitEffects)
        return;
    const SceneObject& body = fighter.Object();
    // Without a strike, or with a limb that FindLimb cannot resolve, the effect uses the offset
    // InFront, turned with the body: a fighter at the origin without rotation gets (0, 1.2, 1.2).
    if (const SceneObject* limb = strike ? FindLimb(fighter, strike->strikePoint) : nullptr)
        hitEffects->SpawnWhiff(&fighter, limb->Position(), limb->Rotation());
    else
        hitEffects->SpawnWhiff(&fighter, body.Position() + body.Rotation() * InFront, body.Rotation());
}

SceneObject* FindLimb(const Unit& fighter, StrikePointType point)
{
    const auto limb = fighter.strikers.find(point);
    // The end check must come before the iterator is read.
    return point == StrikePointType::None || limb == fighter.strikers.end() ? nullptr : limb->second.Get();
}

} // namespace Vardello::Combat::StrikeFeedback
