#pragma once

#include "engine/animation/AnimationClip.h"
#include "engine/character/IShield.h"
#include "engine/scene/Template.h"
#include "engine/scripting/Instruction.h"
#include "engine/scripting/Kinds.h"
#include "legacy/melee/AssetLookup.h"

#include <memory>
#include <string>

namespace Engine {
class Reaction;
}

namespace Melee {

/// What a guard does when it meets a strike one way: a reaction of the defender, an effect and a script.
class TShieldResponse {
public:
    /// A response may be held through its base.
    virtual ~TShieldResponse() = default;

    /// With the pair (defender, attacker).
    void Run(const Engine::Scripting::Args& args, const Engine::ShieldOutput& output,
             const Engine::ReactionInput& input) const;

    /// The defender's reaction; none plays nothing.
    std::shared_ptr<Engine::Reaction> m_Reaction;
    /// Placed from the pool at the point of contact; empty for none.
    Engine::Template m_Effect;
    Engine::Scripting::InstructionList m_InstructionsList;
};

/// The responses to a block, a parry and a break.
class ShieldResponseBlock final : public TShieldResponse {};
class ShieldResponseParry final : public TShieldResponse {};
class ShieldResponseBreak final : public TShieldResponse {};

/// A guard that parries strikes just after it is raised, blocks them within its arc while its defence lasts, and
/// breaks when the defence runs out. Shared by every character that carries it.
class Shield final : public Engine::IShield {
public:
    /// A shield with the default arc, times and responses.
    Shield();

    /// Reads {"name", "priority", "angle", "parryTime", "defense", "cooldown", "recovery", "state", "layer", "speed",
    /// "transitionIn", "transitionOut", "block", "parry", "break": {"reaction", "instructions"}}; what is left out
    /// keeps its default. The state clip and the responses' reactions are looked up by name.
    static std::shared_ptr<Shield> Read(const Engine::AssetNode& node, const AssetLookup& lookup);

    /// The asset's name.
    std::string name = "Shield";

    /// The engine's guard reads: the shield's priority among the equipped ones, its name, and its defence,
    /// cooldown and recovery for the character.
    int Priority() const override { return m_Priority; }
    std::string Name() const override { return name; }
    float GetDefense(Engine::Character& character) const override;
    float GetCooldown(Engine::Character& character) const override;
    float GetRecovery(Engine::Character& character) const override;
    /// Degrees of the guarded arc, centred on the character's forward direction.
    float GetAngle(Engine::Character& character) const;
    /// Whether and how the guard meets the strike: parry, block or break.
    Engine::ShieldOutput CanDefend(Engine::Character& character, const Engine::Scripting::Args& args,
                                   const Engine::ShieldInput& input) override;
    /// The response of the outcome, with the pair (defender, attacker); a break lowers the guard first.
    void OnDefend(const Engine::Scripting::Args& args, const Engine::ShieldOutput& output,
                  const Engine::ReactionInput& input) const;
    /// The guard's clip and layer go on as it is raised and off as it is lowered.
    void OnRaise(Engine::Character& character) override;
    void OnLower(Engine::Character& character) override;
    /// A new parry time for every user of the shield.
    void SetupParryTime(float seconds);

    /// The settings read above, as the asset gives them.
    int m_Priority = 1;
    Engine::Scripting::PropertyGetDecimal m_Angle;
    Engine::Scripting::PropertyGetDecimal m_ParryTime;
    Engine::Scripting::PropertyGetDecimal m_Defense;
    Engine::Scripting::PropertyGetDecimal m_Cooldown;
    Engine::Scripting::PropertyGetDecimal m_Recovery;
    Engine::AnimationClipPtr m_State;
    int m_Layer = 7;
    Engine::Scripting::PropertyGetDecimal m_Speed;
    float m_TransitionIn = 0.1f;
    float m_TransitionOut = 0.25f;
    ShieldResponseBlock m_Block;
    ShieldResponseParry m_Parry;
    ShieldResponseBreak m_Break;
};

} // namespace Melee
