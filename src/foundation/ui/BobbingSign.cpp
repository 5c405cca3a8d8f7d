#include "foundation/ui/BobbingSign.h"

#include "engine/scene/SceneObject.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"

namespace Vardello {

void BobbingSign::OnEnable()
{
    startPosition = Object().LocalPosition();
    Engine::Tweens::LocalMove(Object(), startPosition + Engine::Axis::Up * BOUNCE_HEIGHT, BOUNCE_SPEED)
        .SetEase(Engine::Ease::InOutSine)
        .SetLoops(Engine::Tween::Forever, Engine::LoopType::Yoyo)
        .LinkTo(WhileEnabled());
}

void BobbingSign::OnDisable()
{
    Object().SetLocalPosition(startPosition);
}

} // namespace Vardello
