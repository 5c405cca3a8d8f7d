/*
 * Hands out one shared Lighting, and keeps point lights on a roster while they are enabled.
 */
#include "engine/render/Lighting.h"

#include "engine/render/Roster.h"

namespace Engine {

Lighting& SceneLighting()
{
    return Global<Lighting>();
}

void PointLight::OnEnable()
{
    Roster<PointLight>::Join(*this);
}

void PointLight::OnDisable()
{
    Roster<PointLight>::Leave(*this);
}

} // namespace Engine
