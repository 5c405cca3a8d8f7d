/*
 * Registers the obstacle with the NavWorld when it is enabled and withdraws it when disabled.
 */
#include "engine/navigation/NavObstacle.h"

#include "engine/core/Global.h"
#include "engine/navigation/NavWorld.h"

namespace Engine {

void NavObstacle::OnEnable()
{
    Global<NavWorld>().Add(*this);
}

void NavObstacle::OnDisable()
{
    Global<NavWorld>().Remove(*this);
}

} // namespace Engine
