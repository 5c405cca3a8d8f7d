/*
 * Bobs an object up and down while it is enabled and puts it back where it started when disabled.
 */
#include "legacy/units/signs/Bounce.h"

#include "engine/scene/SceneObject.h"
#include "engine/tween/Ease.h"

namespace Content::Scripts::Signs {

void Bounce::OnEnable()
{
    startPos = Object().LocalPosition();
    bounceTween = Engine::Tweens::LocalMove(Object(), startPos + Engine::Vec3(0, BOUNCE_HEIGHT, 0), BOUNCE_SPEED)
                      .SetEase(Engine::Ease::InOutSine)
                      .SetLoops(Engine::Tween::Forever, Engine::LoopType::Yoyo);
}

void Bounce::OnDisable()
{
    // The tween ends first so that it cannot move the object off the restored position, which the
    // next OnEnable takes as its base.
    bounceTween.Kill();
    Object().SetLocalPosition(startPos);
}

} // namespace Content::Scripts::Signs
