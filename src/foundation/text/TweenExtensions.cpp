/*
 * Starts two motions on scene objects: a punch of the scale and a push away from a point.
 */
#include "foundation/text/TweenExtensions.h"

namespace Vardello::Utils::TweenExtensions {

Tween PunchScale(SceneObject* target, float strength, float duration, int vibrato, float elasticity)
{
    if (!target)
        return {};
    Tweens::Kill(*target);
    // The old tween is stopped first and the scale reset, so that repeated punches do not build on
    // a half-finished one.
    target->SetLocalScale(1);
    return Tweens::PunchScale(*target, Vec3(strength), duration, vibrato, elasticity);
}

Tween UnitKnockbackTween(Component& unit, Vec3 sourcePosition, float force, float duration,
                         std::shared_ptr<KnockbackTweenData> tweenData)
{
    SceneObject& body = unit.Object();
    // Flattened after normalising, so that a blow from above or below pushes less far.
    const Vec3 direction = Flat(Normalized(body.Position() - sourcePosition));
    tweenData->previousDistance = 0;
    const auto slide = [&body, direction, tweenData](float distance) {
        // Adds only the distance gained since the last step, so other movement of the body is
        // kept: distances 3 and then 5 move it by 3 and 2.
        body.SetPosition(body.Position() + direction * (distance - tweenData->previousDistance));
        tweenData->previousDistance = distance;
    };
    return Tweens::Float(body, 0, std::max(force, 0.f), duration, slide).SetEase(Ease::OutQuad);
}

} // namespace Vardello::Utils::TweenExtensions
