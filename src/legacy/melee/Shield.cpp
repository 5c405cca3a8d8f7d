#include "legacy/melee/Shield.h"

#include "engine/character/Character.h"
#include "engine/character/CharacterCombat.h"
#include "engine/character/CharacterStates.h"
#include "engine/scene/ObjectPool.h"
#include "engine/scene/SceneObject.h"
#include "engine/scripting/Choices.h"
#include "legacy/melee/SkillParts.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

namespace Melee {

using Engine::Scripting::Constant;

namespace {

/// The pair that the shield's own values are read with: the character alone.
Engine::Scripting::Args Own(Engine::Character& character)
{
    return Engine::Scripting::Args(&character.Object());
}

/// Degrees between two directions; 0 when either is too short to tell.
float AngleBetween(Engine::Vec3 a, Engine::Vec3 b)
{
    const float lengths = std::sqrt(glm::dot(a, a) * glm::dot(b, b));
    if (lengths < 1e-15f)
        return 0;
    return std::acos(std::clamp(glm::dot(a, b) / lengths, -1.f, 1.f)) * Engine::RadToDeg;
}

} // namespace

void TShieldResponse::Run(const Engine::Scripting::Args& args, const Engine::ShieldOutput& output,
                          const Engine::ReactionInput& input) const
{
    if (m_Reaction)
        if (Engine::SceneObject* self = args.Self())
            if (Engine::Character* defender = Engine::Character::Owning(*self))
                m_Reaction->Run(*defender, args, input);
    if (m_Effect)
        Engine::ObjectPool::Pick(m_Effect, output.point, SkillEffects::GetRotation(input.direction),
                                 SkillEffects::POOL_COUNT, SkillEffects::POOL_DURATION);
    if (args.Self())
        m_InstructionsList.Start(*args.Self(), args);
}

Shield::Shield()
    : m_Angle(Constant(180.0)), m_ParryTime(Constant(0.25)), m_Defense(Constant(10.0)), m_Cooldown(Constant(1.0)),
      m_Recovery(Constant(1.0)), m_Speed(Constant(1.0))
{
}

float Shield::GetDefense(Engine::Character& character) const
{
    return static_cast<float>(m_Defense.Get(Own(character)));
}

float Shield::GetCooldown(Engine::Character& character) const
{
    return static_cast<float>(m_Cooldown.Get(Own(character)));
}

float Shield::GetRecovery(Engine::Character& character) const
{
    return static_cast<float>(m_Recovery.Get(Own(character)));
}

float Shield::GetAngle(Engine::Character& character) const
{
    return static_cast<float>(m_Angle.Get(Own(character)));
}

Engine::ShieldOutput Shield::CanDefend(Engine::Character& character, const Engine::Scripting::Args& args,
                                       const Engine::ShieldInput& input)
{
    Engine::Guard& guard = character.Combat().Block();
    if (!guard.IsBlocking())
        return {};
    if (AngleBetween(-input.direction, Engine::Vec3(0, 0, 1)) > GetAngle(character) / 2)
        return {};
    const float elapsed = guard.RaiseTime() >= 0 ? character.Time() - guard.RaiseTime() : -1;
    if (guard.RaiseTime() >= 0 && elapsed >= 0 && elapsed <= static_cast<float>(m_ParryTime.Get(args)))
        return {true, input.point, elapsed, Engine::BlockType::Parry};
    guard.SetDefense(guard.Defense() - input.power);
    if (guard.Defense() <= std::numeric_limits<float>::denorm_min())
        return {false, input.point, elapsed, Engine::BlockType::Break};
    return {true, input.point, elapsed, Engine::BlockType::Block};
}

void Shield::OnDefend(const Engine::Scripting::Args& args, const Engine::ShieldOutput& output,
                      const Engine::ReactionInput& input) const
{
    if (output.type == Engine::BlockType::Break)
        if (Engine::SceneObject* self = args.Self())
            if (Engine::Character* defender = Engine::Character::Owning(*self))
                defender->Combat().Block().Lower();
    switch (output.type) {
    case Engine::BlockType::Block:
        return m_Block.Run(args, output, input);
    case Engine::BlockType::Parry:
        return m_Parry.Run(args, output, input);
    case Engine::BlockType::Break:
        return m_Break.Run(args, output, input);
    case Engine::BlockType::None:
        break;
    }
    throw std::invalid_argument("a shield cannot defend with no block");
}

void Shield::OnRaise(Engine::Character& character)
{
    if (!m_State)
        return;
    Engine::OverlaySettings settings;
    settings.speed = static_cast<float>(m_Speed.Get(Own(character)));
    settings.transitionIn = m_TransitionIn;
    settings.transitionOut = m_TransitionOut;
    character.States().SetState(m_Layer, m_State, settings);
}

void Shield::OnLower(Engine::Character& character)
{
    if (m_State)
        character.States().Stop(m_Layer, 0, m_TransitionOut);
}

void Shield::SetupParryTime(float seconds)
{
    m_ParryTime = Constant(static_cast<double>(seconds));
}

} // namespace Melee
