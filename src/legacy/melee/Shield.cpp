/*
 * Decides how a raised guard meets a strike and plays the matching response. CanDefend tests the
 * guard, the arc, the parry window and then the remaining defence; its output goes to OnDefend,
 * which picks the response to run. The remaining defence and the raise time live in the
 * character's guard, not in the shield, which is what lets several characters share one. OnRaise
 * and OnLower put the shield's clip on its layer and take it off.
 */
#include "legacy/melee/Shield.h"

#include "engine/character/Character.h"
#include "engine/character/CharacterCombat.h"
#include "engine/character/CharacterStates.h"
#include "engine/core/Assets.h"
#include "engine/scene/ObjectPool.h"
#include "engine/scene/SceneObject.h"
#include "engine/scripting/Choices.h"
#include "engine/scripting/Read.h"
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
    // Rounding can push the quotient just past 1, where acos gives NaN. A NaN would fail the
    // comparison in CanDefend and let the strike count as inside the arc, hence the clamp.
    return std::acos(std::clamp(glm::dot(a, b) / lengths, -1.f, 1.f)) * Engine::RadToDeg;
}

void ReadResponse(const Engine::AssetNode& parent, std::string_view member, TShieldResponse& response,
                  const AssetLookup& lookup)
{
    const auto node = parent.Find(member);
    if (!node)
        return;
    node->AllowOnly({"reaction", "instructions"});
    if (const auto reaction = node->Find("reaction"))
        response.m_Reaction = lookup.reaction(*reaction);
    response.m_InstructionsList = Engine::Scripting::ReadInstructions(*node, "instructions");
}

} // namespace

void TShieldResponse::Run(const Engine::Scripting::Args& args, const Engine::ShieldOutput& output,
                          const Engine::ReactionInput& input) const
{
    // The three parts are independent: with no character to react, the effect is still placed and
    // the instructions still start if there is a self.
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

std::shared_ptr<Shield> Shield::Read(const Engine::AssetNode& node, const AssetLookup& lookup)
{
    using Engine::Scripting::ReadProperty;
    node.AllowOnly({"name", "priority", "angle", "parryTime", "defense", "cooldown", "recovery", "state", "layer",
                    "speed", "transitionIn", "transitionOut", "block", "parry", "break"});
    auto shield = std::make_shared<Shield>();
    node.Read("name", shield->name);
    node.Read("priority", shield->m_Priority);
    // The constructor's value is handed over as the fallback, so a missing key puts it back. The
    // same holds for the other properties read this way.
    shield->m_Angle = ReadProperty(node, "angle", std::move(shield->m_Angle));
    shield->m_ParryTime = ReadProperty(node, "parryTime", std::move(shield->m_ParryTime));
    shield->m_Defense = ReadProperty(node, "defense", std::move(shield->m_Defense));
    shield->m_Cooldown = ReadProperty(node, "cooldown", std::move(shield->m_Cooldown));
    shield->m_Recovery = ReadProperty(node, "recovery", std::move(shield->m_Recovery));
    if (const auto state = node.Find("state"))
        shield->m_State = lookup.clip(*state);
    node.Read("layer", shield->m_Layer);
    shield->m_Speed = ReadProperty(node, "speed", std::move(shield->m_Speed));
    node.Read("transitionIn", shield->m_TransitionIn);
    node.Read("transitionOut", shield->m_TransitionOut);
    ReadResponse(node, "block", shield->m_Block, lookup);
    ReadResponse(node, "parry", shield->m_Parry, lookup);
    ReadResponse(node, "break", shield->m_Break, lookup);
    return shield;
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
    // The strike's direction is turned round to point at its source and compared with a fixed
    // forward axis, so it has to be given in the character's own space. Half the angle counts on
    // either side: with 180, a direction of (0, 0, -1) is 0 degrees off and is met, while (0, 0,
    // 1) comes from behind at 180 and is not. A direction too short to measure counts as 0
    // degrees.
    if (AngleBetween(-input.direction, Engine::Vec3(0, 0, 1)) > GetAngle(character) / 2)
        return {};
    // A negative raise time means there is none, and the elapsed time of -1 then rules out a
    // parry. With a window of 0.25, a strike 0.2 after the raise is parried and one at 0.3 goes on
    // to the block. The window is read with the strike's own arguments, unlike the arc.
    const float elapsed = guard.RaiseTime() >= 0 ? character.Time() - guard.RaiseTime() : -1;
    if (guard.RaiseTime() >= 0 && elapsed >= 0 && elapsed <= static_cast<float>(m_ParryTime.Get(args)))
        return {true, input.point, elapsed, Engine::BlockType::Parry};
    // A parry has already returned, so it costs no defence. From 10, a power of 4 leaves 6 and
    // blocks; a further 6 leaves 0 and breaks.
    guard.SetDefense(guard.Defense() - input.power);
    // A break reports false but still carries its type, so the flag alone does not tell whether
    // there is a response to run.
    if (guard.Defense() <= std::numeric_limits<float>::denorm_min())
        return {false, input.point, elapsed, Engine::BlockType::Break};
    return {true, input.point, elapsed, Engine::BlockType::Block};
}

void Shield::OnDefend(const Engine::Scripting::Args& args, const Engine::ShieldOutput& output,
                      const Engine::ReactionInput& input) const
{
    // This comes before the switch because each response returns straight out of it.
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
    // An output of type None ends here, so a strike that the guard did not meet must not be passed
    // in.
    throw std::invalid_argument("a shield cannot defend with no block");
}

void Shield::OnRaise(Engine::Character& character)
{
    if (!m_State)
        return;
    Engine::OverlaySettings settings;
    // The speed is read once for each raise, so a change shows from the next raise on.
    settings.speed = static_cast<float>(m_Speed.Get(Own(character)));
    settings.transitionIn = m_TransitionIn;
    settings.transitionOut = m_TransitionOut;
    character.States().SetState(m_Layer, m_State, settings);
}

void Shield::OnLower(Engine::Character& character)
{
    // Only the layer ties this to the clip set in OnRaise: changing it while the guard is up would
    // leave the old clip playing.
    if (m_State)
        character.States().Stop(m_Layer, 0, m_TransitionOut);
}

void Shield::SetupParryTime(float seconds)
{
    // The whole property is replaced, so one that worked out its value per character gives way to
    // a constant.
    m_ParryTime = Constant(static_cast<double>(seconds));
}

} // namespace Melee
