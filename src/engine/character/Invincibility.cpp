/*
 * Invincible while either the unlimited flag or an end time on the owner's clock holds, so Lift
 * resets both.
 */
#include "engine/character/Invincibility.h"

#include "engine/character/Character.h"

namespace Engine {

bool Invincibility::IsInvincible() const
{
    return unlimited || owner.Time() < until;
}

void Invincibility::Set(float duration)
{
    until = owner.Time() + duration;
}

void Invincibility::Lift()
{
    unlimited = false;
    until = -std::numeric_limits<float>::infinity();
}

} // namespace Engine
