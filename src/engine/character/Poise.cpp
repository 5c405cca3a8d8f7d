/*
 * Passes resets and damage through one setter that stays silent on equal values.
 */
#include "engine/character/Poise.h"

#include <algorithm>

namespace Engine {

void Poise::Reset(float value)
{
    Change(value);
}

bool Poise::Damage(float damage)
{
    // With 10 left, damage of 15 takes 10.
    Change(current - std::min(current, damage));
    return IsBroken();
}

void Poise::Change(float value)
{
    if (value == current)
        return;
    current = value;
    EventChange.Raise(current);
}

} // namespace Engine
