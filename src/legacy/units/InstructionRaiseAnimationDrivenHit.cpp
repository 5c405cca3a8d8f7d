/*
 * Turns an attack animation's event into a hit on the shared list of receivers. Read builds the
 * node from an asset, and Do later resolves both scene objects to characters and emits them with
 * the limb. Registration has to come before scripts can name the node, and RegisterUnitNodes is
 * the entry point for it.
 */
#include "legacy/units/InstructionRaiseAnimationDrivenHit.h"

#include "engine/character/Character.h"
#include "engine/core/Assets.h"
#include "engine/scripting/Choices.h"
#include "engine/scripting/Read.h"
#include "legacy/units/AnimationDrivenHits.h"

namespace Content::Scripts::CustomInstructions {

using namespace Engine::Scripting;

namespace {

// A null object gives a null character, which Do takes as nothing to report.
Engine::Character* CharacterOf(Engine::SceneObject* object)
{
    return object ? Engine::Character::Owning(*object) : nullptr;
}

} // namespace

InstructionRaiseAnimationDrivenHit::InstructionRaiseAnimationDrivenHit()
    : m_Self(PlayerObject()), m_Target(PlayerObject())
{
}

std::string InstructionRaiseAnimationDrivenHit::Title() const
{
    // An empty limb changes only the title; Do still emits the hit.
    return m_Limb.empty() ? "limb (none)" : "Raise hit with limb '" + m_Limb + "'";
}

void InstructionRaiseAnimationDrivenHit::Do(const Args& args) const
{
    Engine::Character* self = CharacterOf(m_Self.Get(args));
    if (!self)
        return;
    Engine::Character* target = CharacterOf(m_Target.Get(args));
    // Only the target is tested for death, so a hit by a striker who has just died still goes out.
    if (!target || target->IsDead())
        return;
    Utils::AnimationDrivenHits::Emit({self, target, m_Limb});
}

std::shared_ptr<const InstructionRaiseAnimationDrivenHit>
InstructionRaiseAnimationDrivenHit::Read(const Engine::AssetNode& node)
{
    auto instruction = std::make_shared<InstructionRaiseAnimationDrivenHit>();
    instruction->m_Self = ReadProperty<Engine::SceneObject*>(node, "self", PlayerObject());
    instruction->m_Target = ReadProperty<Engine::SceneObject*>(node, "target", PlayerObject());
    instruction->m_Limb = node.Get<std::string>("limb", "");
    return instruction;
}

void InstructionRaiseAnimationDrivenHit::Register()
{
    // These are the three keys that Read looks up, so keep the two in step.
    Engine::Scripting::Register<Instruction, InstructionRaiseAnimationDrivenHit>(TYPE, {"self", "target", "limb"});
}

} // namespace Content::Scripts::CustomInstructions

namespace Content::Scripts {

void RegisterUnitNodes()
{
    CustomInstructions::InstructionRaiseAnimationDrivenHit::Register();
}

} // namespace Content::Scripts
