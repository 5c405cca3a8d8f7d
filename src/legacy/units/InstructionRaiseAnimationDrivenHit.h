#pragma once

#include "engine/scripting/Instruction.h"
#include "engine/scripting/Kinds.h"

#include <memory>
#include <string>

namespace Engine {
class AssetNode;
}

namespace Content::Scripts::CustomInstructions {

/// Reports a melee hit of one character on another to every receiver of animation-driven hits; for the events of an
/// attack's animation. It finishes at once.
class InstructionRaiseAnimationDrivenHit final : public Engine::Scripting::InstantInstruction {
public:
    /// The name under which scripts use it.
    static constexpr const char* TYPE = "emit-animation-driven-hit";
    /// What a catalogue of nodes shows of it.
    static constexpr const char* TITLE = "Emit Animation Driven Hit";
    static constexpr const char* CATEGORY = "Visual Scripting/Emit Animation Driven Hit";
    static constexpr const char* DESCRIPTION = "Emits a specific animation driven hit, which is captured by other "
                                               "listeners";
    static constexpr const char* PARAMETER = "Animation Driven Hit";
    static constexpr const char* PARAMETER_TIP = "The animation driven hit name emitted";
    static constexpr const char* KEYWORDS[] = {"Event", "Raise", "Command", "Fire", "Trigger", "Dispatch", "Execute"};
    static constexpr const char* VERSION = "0.0.1";

    /// Both characters default to the player's.
    InstructionRaiseAnimationDrivenHit();

    std::string Title() const override;
    /// From {"self", "target", "limb"}, each optional.
    static std::shared_ptr<const InstructionRaiseAnimationDrivenHit> Read(const Engine::AssetNode& node);
    /// Makes it usable from scripts in this run.
    static void Register();

    Engine::Scripting::PropertyGetGameObject m_Self;
    Engine::Scripting::PropertyGetGameObject m_Target;
    std::string m_Limb;

private:
    void Do(const Engine::Scripting::Args& args) const override;
};

} // namespace Content::Scripts::CustomInstructions

namespace Content::Scripts {

/// Makes the older units' script nodes usable from JSON; at start-up, in every run.
void RegisterUnitNodes();

} // namespace Content::Scripts
