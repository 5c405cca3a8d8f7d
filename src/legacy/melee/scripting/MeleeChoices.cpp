/*
 * Answers script properties from a character's current combat state. Each getter resolves its
 * character through CharacterOf on every call, and falls back to false, a zero vector or null when
 * there is none. Nothing is kept between calls, so a result describes only the moment it was read.
 */
#include "legacy/melee/scripting/MeleeChoices.h"

#include "engine/character/Character.h"
#include "engine/character/CharacterCombat.h"
#include "engine/scene/SceneObject.h"
#include "legacy/melee/MeleeWeapon.h"
#include "legacy/melee/Shield.h"
#include "legacy/melee/Skill.h"

#include <algorithm>

namespace Melee::Scripting {

bool GetBoolMeleeIsBlocking::Get(const Args& args) const
{
    const Engine::Character* character = CharacterOf(m_Character, args);
    return character && character->Combat().Block().IsBlocking();
}

Engine::Vec3 GetDirectionMeleeCharacterTarget::Get(const Args& args) const
{
    const Engine::Character* character = CharacterOf(m_Character, args);
    if (!character)
        return Engine::Vec3(0);
    const Engine::Vec3 from = character->Object().Position();
    const Engine::SceneObject* target = character->Combat().Targets().Primary();
    const Engine::Vec3 to = target ? target->Position() : from;
    // The offset is scaled, not normalised: from (2,0,0) to (6,0,0) at ratio 0.5 gives (2,0,0).
    // Without a target both ends are equal and the result is zero.
    return (to - from) * std::clamp(m_Ratio, 0.f, 1.f);
}

std::shared_ptr<Shield> GetShieldMeleeCurrentWeapon::Get(const Args& args) const
{
    const Engine::Character* character = CharacterOf(m_Character, args);
    if (!character)
        return nullptr;
    // A weapon whose shield is absent or of another type casts to null, and the search moves on to
    // the next one.
    for (const Engine::EquippedWeapon& held : character->Combat().Equipped())
        if (auto shield = std::dynamic_pointer_cast<Shield>(held.weapon->Shield()))
            return shield;
    return nullptr;
}

std::shared_ptr<MeleeWeapon> GetWeaponMeleeCharacter::Get(const Args& args) const
{
    const Engine::Character* character = CharacterOf(m_Character, args);
    if (!character)
        return nullptr;
    for (const Engine::EquippedWeapon& held : character->Combat().Equipped())
        if (auto weapon = std::dynamic_pointer_cast<MeleeWeapon>(held.weapon))
            return weapon;
    return nullptr;
}

} // namespace Melee::Scripting
