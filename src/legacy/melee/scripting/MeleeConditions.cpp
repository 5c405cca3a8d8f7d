/*
 * Tests a character's guard, equipment, attack phase or directional input for script conditions.
 * Run resolves the character and passes it to the subclass's Check, so a Check can rely on having
 * one and a missing character counts as false. Each Summary looks its wording up in the catalogue
 * by class name, so the names written here must match the entries there.
 */
#include "legacy/melee/scripting/MeleeConditions.h"

#include "engine/character/Character.h"
#include "engine/character/CharacterCombat.h"
#include "engine/character/CharacterMotion.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/scripting/Choices.h"
#include "legacy/melee/MeleeStance.h"
#include "legacy/melee/MeleeWeapon.h"
#include "legacy/melee/scripting/MeleeCatalogue.h"

#include <cmath>

namespace Melee::Scripting {

using Engine::Scripting::Constant;
using Engine::Scripting::PlayerObject;
using Engine::Scripting::SelfObject;

// Looks up the object first and then the character that owns it; either step may come back null,
// so callers test the result.
Engine::Character* CharacterOf(const Engine::Scripting::PropertyGetGameObject& property, const Args& args)
{
    Engine::SceneObject* object = property.Get(args);
    return object ? Engine::Character::Owning(*object) : nullptr;
}

bool TConditionMelee::Run(const Args& args) const
{
    Engine::Character* character = CharacterOf(m_Character, args);
    return character && Check(*character, args);
}

template <GuardTime Kind>
ConditionMeleeCompareTime<Kind>::ConditionMeleeCompareTime() : TConditionMelee(SelfObject()), m_Time(Constant(1.0))
{
}

template <GuardTime Kind>
bool ConditionMeleeCompareTime<Kind>::Check(Engine::Character& character, const Args& args) const
{
    // The comparison is strict. With a limit of 1 second and a last block at 10.0, the test passes
    // at 10.6 (1 > 0.6) and fails at 11.0.
    const Engine::Guard& guard = character.Combat().Block();
    const float last = Kind == GuardTime::Block   ? guard.LastBlockTime()
                       : Kind == GuardTime::Break ? guard.LastBreakTime()
                                                  : guard.LastParryTime();
    return static_cast<float>(m_Time.Get(args)) > character.Time() - last;
}

template <GuardTime Kind>
std::string ConditionMeleeCompareTime<Kind>::Summary() const
{
    const char* node = Kind == GuardTime::Block   ? "ConditionMeleeCompareTimeLastBlock"
                       : Kind == GuardTime::Break ? "ConditionMeleeCompareTimeLastBreak"
                                                  : "ConditionMeleeCompareTimeLastParry";
    return Summarise(node, m_Character.String(), m_Time.String());
}

// The member templates are defined in this source file, so these instantiations are what other
// sources link against. A new GuardTime value needs its own line here and its own branch in both
// selections above, which otherwise treat it as a parry.
template class ConditionMeleeCompareTime<GuardTime::Block>;
template class ConditionMeleeCompareTime<GuardTime::Break>;
template class ConditionMeleeCompareTime<GuardTime::Parry>;

ConditionMeleeHasEquipped::ConditionMeleeHasEquipped() : TConditionMelee(PlayerObject()) {}

bool ConditionMeleeHasEquipped::Check(Engine::Character& character, const Args& args) const
{
    // A property that yields no weapon makes the test false rather than matching an empty hand.
    const std::shared_ptr<MeleeWeapon> weapon = m_Weapon.Get(args);
    return weapon && character.Combat().IsEquipped(*weapon);
}

std::string ConditionMeleeHasEquipped::Summary() const
{
    return Summarise("ConditionMeleeHasEquipped", m_Character.String(), m_Weapon.String());
}

ConditionMeleeInPhase::ConditionMeleeInPhase() : TConditionMelee(PlayerObject()) {}

bool ConditionMeleeInPhase::Check(Engine::Character& character, const Args&) const
{
    const auto phase = static_cast<std::uint8_t>(character.Combat().RequestStance<MeleeStance>().CurrentPhase());
    // One shared bit is enough to pass, and an empty mask never passes.
    return (phase & m_Phases) != 0;
}

std::string ConditionMeleeInPhase::Summary() const
{
    // The position in this table is the bit number, so its order must follow the bits of
    // MeleePhase. A mask of 18 has bits 1 and 4 set and prints "Reaction, Strike".
    static constexpr std::array<const char*, 6> names{"None",         "Reaction", "Charge",
                                                      "Anticipation", "Strike",   "Recovery"};
    std::string phases;
    for (std::size_t bit = 0; bit < names.size(); ++bit)
        if (m_Phases & (1U << bit))
            phases += (phases.empty() ? "" : ", ") + std::string(names[bit]);
    return Summarise("ConditionMeleeInPhase", m_Character.String(), phases.empty() ? "Nothing" : phases);
}

TConditionMeleeInput::TConditionMeleeInput() : TConditionMelee(PlayerObject()) {}

bool InputPointsAt(Engine::Vec3 input, Engine::Vec3 toTarget, float sign, Engine::Quat camera)
{
    // Both directions are turned into the camera's space before their y is dropped, so they are
    // compared as they lie in its x-z plane, tilt included.
    const Engine::Quat inverse = glm::inverse(camera);
    const Engine::Vec3 target = inverse * toTarget;
    const Engine::Vec3 pushed = inverse * input;
    // The sign flips the target direction, which lets one test serve both senses. With an
    // unrotated camera and both vectors at (0,0,1), sign +1 gives 0 degrees and passes, while sign
    // -1 gives 180 and fails.
    const Engine::Vec2 a = Engine::Vec2(target.x, target.z) * sign;
    const Engine::Vec2 b{pushed.x, pushed.z};
    const float lengths = glm::dot(a, a) * glm::dot(b, b);
    // When either flattened direction has almost no length the angle is taken as 0, so the test
    // passes for either sign instead of dividing by zero. The clamp matters because rounding can
    // push the cosine just past 1, where acos returns NaN and the comparison below would fail.
    const float angle =
        lengths < 1e-30f ? 0 : std::acos(std::clamp(glm::dot(a, b) / std::sqrt(lengths), -1.f, 1.f)) * 57.29578f;
    return angle <= 90;
}

bool TConditionMeleeInput::Check(Engine::Character& character, const Args&) const
{
    const Engine::Camera* camera = Engine::Camera::Main();
    if (!camera)
        return false;
    // Input shorter than about 0.00001 counts as none. It is rejected here because InputPointsAt
    // would accept a zero direction.
    const Engine::Vec3 input = character.Motion().InputDirection();
    if (Engine::SqrLength(input) < 1e-10f)
        return false;
    const Engine::SceneObject* target = character.Combat().Targets().Primary();
    if (!target)
        return false;
    // Height is removed in world space, so a target on a ledge is judged by its horizontal
    // direction alone.
    Engine::Vec3 toTarget = target->Position() - character.Object().Position();
    toTarget.y = 0;
    return InputPointsAt(input, toTarget, DirectionSign(), camera->Object().Rotation());
}

std::string TConditionMeleeInput::Summary() const
{
    return Summarise(Node(), m_Character.String(), Direction());
}

ConditionMeleeIsBlocking::ConditionMeleeIsBlocking() : TConditionMelee(PlayerObject()) {}

bool ConditionMeleeIsBlocking::Check(Engine::Character& character, const Args&) const
{
    return character.Combat().Block().IsBlocking();
}

std::string ConditionMeleeIsBlocking::Summary() const
{
    return Summarise("ConditionMeleeIsBlocking", m_Character.String());
}

ConditionMeleeWasCanceled::ConditionMeleeWasCanceled() : TConditionMelee(PlayerObject()) {}

bool ConditionMeleeWasCanceled::Check(Engine::Character& character, const Args&) const
{
    return character.Combat().RequestStance<MeleeStance>().LastCancelSuccessful;
}

std::string ConditionMeleeWasCanceled::Summary() const
{
    return Summarise("ConditionMeleeWasCanceled", m_Character.String());
}

} // namespace Melee::Scripting
