/*
 * Keeps a dodge as an end time on the owner's clock, so it runs out without an update.
 */
#include "engine/character/Dash.h"

#include "engine/character/Character.h"

namespace Engine {

bool Dash::IsDodging() const
{
    return owner.Time() < until;
}

void Dash::Start(float duration)
{
    until = owner.Time() + duration;
}

void Dash::Dodge(const Scripting::Args& args)
{
    ++dodged;
    EventDodge.Raise(args);
}

} // namespace Engine
