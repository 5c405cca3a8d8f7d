#pragma once

#include "engine/tween/Tween.h"
#include "foundation/Prelude.h"

#include <memory>

namespace Vardello::Utils {

/// What one knockback has done so far.
struct KnockbackTweenData {
    float previousDistance = 0;
};

namespace TweenExtensions {

/// Kills the target's tweens and punches its scale from 1. A missing target gives an empty tween.
Tween PunchScale(SceneObject* target, float strength = 0.3f, float duration = 0.4f, int vibrato = 8,
                 float elasticity = 0.6f);

/// Slides a unit level away from the source by force, easing out. Its other movement meanwhile adds to the slide.
Tween UnitKnockbackTween(Component& unit, Vec3 sourcePosition, float force, float duration,
                         std::shared_ptr<KnockbackTweenData> tweenData = std::make_shared<KnockbackTweenData>());

} // namespace TweenExtensions

} // namespace Vardello::Utils

namespace Vardello {
namespace TweenExtensions = Utils::TweenExtensions;
using Utils::KnockbackTweenData;
} // namespace Vardello
