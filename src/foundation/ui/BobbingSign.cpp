#include "foundation/ui/BobbingSign.h"

#include "engine/render/Roster.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Ease.h"

namespace Vardello {

Engine::Vec3 BobbingSign::RestPosition() const
{
    return IsActiveAndEnabled() ? startPosition : Object().LocalPosition();
}

const std::vector<BobbingSign*>& BobbingSign::Shown()
{
    return Engine::Roster<BobbingSign>::Members();
}

void BobbingSign::OnEnable()
{
    Engine::Roster<BobbingSign>::Join(*this);
    startPosition = Object().LocalPosition();
    bounceTween = Engine::Tweens::LocalMove(Object(), startPosition + Engine::Axis::Up * BOUNCE_HEIGHT, BOUNCE_SPEED)
                      .SetEase(Engine::Ease::InOutSine)
                      .SetLoops(Engine::Tween::Forever, Engine::LoopType::Yoyo)
                      .LinkTo(WhileEnabled());
}

void BobbingSign::OnDisable()
{
    Engine::Roster<BobbingSign>::Leave(*this);
    bounceTween = {};
    Object().SetLocalPosition(startPosition);
}

} // namespace Vardello
