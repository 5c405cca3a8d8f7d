/*
 * Disable clears only the flag, so the stance still knows its owner while it is off.
 */
#include "engine/character/Stance.h"

#include "engine/character/Character.h"

namespace Engine {

Stance::~Stance() = default;

void Stance::Enable(Character& owner)
{
    character = &owner;
    enabled = true;
}

void Stance::Disable(Character& /*owner*/)
{
    enabled = false;
}

} // namespace Engine
