#include "foundation/ui/BobbingSign.h"

#include "engine/scene/SceneObject.h"
#include "engine/tween/Ease.h"

namespace Vardello {

Engine::Vec3 BobbingSign::RestPosition() const
{
    return IsActiveAndEnabled() ? startPosition : Object().LocalPosition();
}

void BobbingSign::OnEnable()
{
    startPosition = Object().LocalPosition();
    bounceTween = Engine::Tweens::LocalMove(Object(), startPosition + Engine::Axis::Up * BOUNCE_HEIGHT, BOUNCE_SPEED)
                      .SetEase(Engine::Ease::InOutSine)
                      .SetLoops(Engine::Tween::Forever, Engine::LoopType::Yoyo)
                      .LinkTo(WhileEnabled());
}

void BobbingSign::OnDisable()
{
    bounceTween = {};
    Object().SetLocalPosition(startPosition);
}

} // namespace Vardello
