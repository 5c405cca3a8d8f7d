#include "prototype/TimeController.h"

#include "engine/input/Inputs.h"

#include <algorithm>

namespace Vardello::Prototype {

void TimeController::OnUpdate()
{
    float scale = Time::DeveloperSpeed();
    if (Inputs::IsHeld(Key::A))
        scale -= difference;
    if (Inputs::IsHeld(Key::S))
        scale += difference;
    if (Inputs::IsHeld(Key::D))
        scale = 1;
    // A negative scale would run time backwards, which the engine does not do.
    Time::SetDeveloperSpeed(std::max(scale, 0.f));
}

} // namespace Vardello::Prototype
