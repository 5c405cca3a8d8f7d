/*
 * Fills the framework's node registry with the melee conditions, events, instructions and property
 * choices that asset nodes can name. Each entry joins a node name and a list of field names to a
 * factory. A typical factory makes an object with its class's defaults, then reads each input with
 * the current value as the fallback, so an input the node leaves out keeps its default. The
 * factories outlive the registering functions, so what they need from outside is captured by
 * value. RegisterMeleeNodes is the one entry point, and it runs the four groups in turn.
 */
#include "engine/core/Assets.h"
#include "engine/scripting/NodeRegistry.h"
#include "engine/scripting/Read.h"
#include "legacy/melee/MeleeNames.h"
#include "legacy/melee/scripting/LocationChoices.h"
#include "legacy/melee/scripting/MeleeChoices.h"
#include "legacy/melee/scripting/MeleeEvents.h"

namespace Melee::Scripting {

namespace {

using Engine::AssetNode;
using Engine::Scripting::Condition;
using Engine::Scripting::Instruction;
using Engine::Scripting::Nodes;
using Engine::Scripting::PropertyTypeGet;
using Engine::Scripting::ReadProperty;
using Engine::Scripting::TriggerEvent;

/// The node's "character", or the default.
Engine::Scripting::PropertyGetGameObject CharacterIn(const AssetNode& node,
                                                     Engine::Scripting::PropertyGetGameObject fallback)
{
    // Callers pass a copy of the member that the result is then assigned to, so moving from the
    // fallback leaves their object intact until that assignment.
    return ReadProperty(node, "character", std::move(fallback));
}

/// A condition whose only input is its character.
template <class C>
void AddCondition(std::string name, std::vector<std::string> fields = {},
                  std::function<void(C&, const AssetNode&)> more = {})
{
    // The shared field goes in after the caller's own, so {"weapon"} becomes {"weapon",
    // "character"}. A caller that listed "character" itself would have it in the list twice.
    fields.emplace_back("character");
    // The factory is kept beyond this call, so it holds its own copy of the extra step and not a
    // reference to the parameter.
    Nodes().Add<Condition>(std::move(name), fields, [more](const AssetNode& node) -> std::shared_ptr<const Condition> {
        // Each node gets a fresh condition. It can be changed while its inputs are read, and
        // leaves the factory as a pointer to const.
        auto condition = std::make_shared<C>();
        condition->m_Character = CharacterIn(node, condition->m_Character);
        // Calling an empty std::function throws, so a condition that has no input besides its
        // character must skip this step.
        if (more)
            more(*condition, node);
        return condition;
    });
}

// The kind of guard time is a template argument, so the node's name alone decides it and no field
// of the node can change it. Each kind makes a separate condition class with the same two inputs,
// "time" and "character".
template <GuardTime Kind>
void AddTimeCondition(std::string name)
{
    AddCondition<ConditionMeleeCompareTime<Kind>>(
        std::move(name), {"time"}, [](ConditionMeleeCompareTime<Kind>& condition, const AssetNode& node) {
            // The comparison stays a property here and is not evaluated while the node is read.
            condition.m_Time = ReadProperty(node, "time", condition.m_Time);
        });
}

void RegisterConditions()
{
    AddTimeCondition<GuardTime::Block>("melee-time-since-block");
    AddTimeCondition<GuardTime::Break>("melee-time-since-break");
    AddTimeCondition<GuardTime::Parry>("melee-time-since-parry");
    AddCondition<ConditionMeleeHasEquipped>("melee-has-equipped", {"weapon"},
                                            [](ConditionMeleeHasEquipped& condition, const AssetNode& node) {
                                                condition.m_Weapon = ReadProperty(node, "weapon", condition.m_Weapon);
                                            });
    // The phases are packed into one mask with a bit for each name. A node listing "Charge" (index
    // 2) and "Strike" (index 4) gives 4 | 16 = 20. Listing a phase twice sets the same bit again
    // and changes nothing.
    AddCondition<ConditionMeleeInPhase>(
        "melee-in-phase", {"phases"}, [](ConditionMeleeInPhase& condition, const AssetNode& node) {
            // The position in this list is the bit number, so the order is part of the meaning:
            // moving a name would make existing nodes select other phases. Six names use bits 0 to
            // 5, which fit the eight-bit mask.
            static constexpr std::array<std::string_view, 6> names{"None",         "Reaction", "Charge",
                                                                   "Anticipation", "Strike",   "Recovery"};
            // Clears the class's default first, so that the mask holds just the phases listed. An
            // empty list leaves it at 0.
            condition.m_Phases = 0;
            for (const AssetNode& phase : node.Items("phases"))
                condition.m_Phases |= static_cast<std::uint8_t>(1U << phase.IndexIn(names));
        });
    // These last four read nothing but the character. Some node names differ from their class
    // names, as with "melee-pull-from-target" for the input against the target, so search by both
    // when tracing a script.
    AddCondition<ConditionMeleeInputToTarget>("melee-push-to-target");
    AddCondition<ConditionMeleeInputAgainstTarget>("melee-pull-from-target");
    AddCondition<ConditionMeleeIsBlocking>("melee-is-blocking");
    AddCondition<ConditionMeleeWasCanceled>("melee-last-cancel-successful");
}

void RegisterEvents()
{
    // Turns a maker without parameters into a factory of the registry's form that ignores its
    // node. The stated return type converts the concrete event pointer to a pointer to the const
    // base.
    const auto plain = [](auto made) {
        return [made](const AssetNode&) -> std::shared_ptr<const TriggerEvent> { return made(); };
    };
    // The event is made inside the inner lambda, so each node gets its own and not one shared from
    // registration.
    Nodes().Add<TriggerEvent>("melee-on-equip", {}, plain([] { return std::make_shared<EventMeleeEquipWeapon>(); }));
    Nodes().Add<TriggerEvent>("melee-on-unequip", {},
                              plain([] { return std::make_shared<EventMeleeUnequipWeapon>(); }));
    Nodes().Add<TriggerEvent>("on-melee-hit", {}, plain([] { return std::make_shared<EventMeleeHit>(); }));
    // The key is handed to the constructor, unlike the inputs that other factories assign
    // afterwards. MeleeKey::A is the fallback given to the read.
    Nodes().Add<TriggerEvent>("melee-on-input-charge", {"key"},
                              [](const AssetNode& node) -> std::shared_ptr<const TriggerEvent> {
                                  return std::make_shared<EventMeleeOnInputCharge>(ReadEnum(node, "key", MeleeKey::A));
                              });
    Nodes().Add<TriggerEvent>("melee-on-input-execute", {"key"},
                              [](const AssetNode& node) -> std::shared_ptr<const TriggerEvent> {
                                  return std::make_shared<EventMeleeOnInputExecute>(ReadEnum(node, "key", MeleeKey::A));
                              });
}

/// An instant stance instruction made from its node.
void AddStance(std::string name, std::vector<std::string> fields,
               std::function<std::shared_ptr<InstructionMeleeStance>(const AssetNode&)> make)
{
    // As with the conditions, "character" is added here, so the callers list just the inputs that
    // are their own.
    fields.emplace_back("character");
    Nodes().Add<Instruction>(std::move(name), fields,
                             [make](const AssetNode& node) -> std::shared_ptr<const Instruction> {
                                 // The makers know nothing of the character, so it is set here, in
                                 // one place for all stance instructions. This works because they
                                 // return a pointer to a non-const instruction; it becomes const
                                 // on return.
                                 auto instruction = make(node);
                                 instruction->m_Character = CharacterIn(node, instruction->m_Character);
                                 return instruction;
                             });
}

void RegisterStanceInstructions()
{
    // Adapts a maker that takes no arguments to the form AddStance expects. The function name
    // passed in is taken by value and so becomes a function pointer, which the inner lambda can
    // keep.
    const auto simple = [](auto factory) { return [factory](const AssetNode&) { return factory(); }; };
    // The stance instruction's one public input is its character, so any other input must be read
    // first and passed to the maker as an argument.
    AddStance("melee-input-charge", {"key"},
              [](const AssetNode& node) { return InstructionMeleeInputCharge(ReadEnum(node, "key", MeleeKey::A)); });
    AddStance("melee-input-execute", {"key"},
              [](const AssetNode& node) { return InstructionMeleeInputExecute(ReadEnum(node, "key", MeleeKey::A)); });
    // The window is passed on as a property, not as a number, with a constant 0.5 as the fallback.
    AddStance("melee-set-buffer-window", {"bufferWindow"}, [](const AssetNode& node) {
        return InstructionMeleeInputSetBuffer(ReadProperty(node, "bufferWindow", Engine::Scripting::Constant(0.5)));
    });
    // Built in the same way as the buffer window, with a constant 99 as the fallback.
    AddStance("melee-set-defense", {"value"}, [](const AssetNode& node) {
        return InstructionMeleeSetDefense(ReadProperty(node, "value", Engine::Scripting::Constant(99.0)));
    });
    AddStance("melee-try-cancel", {}, simple(InstructionMeleeTryCancel));
    AddStance("melee-reset-hits", {}, simple(InstructionMeleeResetHitsBuffer));
    AddStance("melee-start-blocking", {}, simple(InstructionMeleeStartBlocking));
    AddStance("melee-stop-blocking", {}, simple(InstructionMeleeStopBlocking));
    AddStance("melee-reset-block-time", {}, simple(InstructionMeleeResetBlockTime));
    AddStance("melee-reset-parry-time", {}, simple(InstructionMeleeResetParryTime));
    AddStance("melee-reset-break-time", {}, simple(InstructionMeleeResetBreakTime));
}

void RegisterInstructions()
{
    RegisterStanceInstructions();
    // A node that gives just "weapon" keeps the player as its character and the
    // default-constructed property as its model.
    Nodes().Add<Instruction>("melee-equip", {"character", "weapon", "model"},
                             [](const AssetNode& node) -> std::shared_ptr<const Instruction> {
                                 auto equip = std::make_shared<InstructionMeleeEquipWeapon>();
                                 equip->m_Character = CharacterIn(node, equip->m_Character);
                                 equip->m_Weapon = ReadProperty(node, "weapon", equip->m_Weapon);
                                 equip->m_Model = ReadProperty(node, "model", equip->m_Model);
                                 return equip;
                             });
    Nodes().Add<Instruction>("melee-unequip", {"character", "weapon"},
                             [](const AssetNode& node) -> std::shared_ptr<const Instruction> {
                                 auto unequip = std::make_shared<InstructionMeleeUnequipWeapon>();
                                 unequip->m_Character = CharacterIn(node, unequip->m_Character);
                                 unequip->m_Weapon = ReadProperty(node, "weapon", unequip->m_Weapon);
                                 return unequip;
                             });
    // The local named skill is the instruction being built; the skill to play is its m_Skill
    // input. Target, weapon and skill have no initial value in the class, so their fallbacks are
    // default-constructed properties.
    Nodes().Add<Instruction>("melee-skill", {"character", "target", "weapon", "skill"},
                             [](const AssetNode& node) -> std::shared_ptr<const Instruction> {
                                 auto skill = std::make_shared<InstructionMeleeSkill>();
                                 skill->m_Character = CharacterIn(node, skill->m_Character);
                                 skill->m_Target = ReadProperty(node, "target", skill->m_Target);
                                 skill->m_Weapon = ReadProperty(node, "weapon", skill->m_Weapon);
                                 skill->m_Skill = ReadProperty(node, "skill", skill->m_Skill);
                                 return skill;
                             });
    Nodes().Add<Instruction>(
        "melee-wait-skill", {"character", "until"}, [](const AssetNode& node) -> std::shared_ptr<const Instruction> {
            auto wait = std::make_shared<InstructionMeleeWaitSkill>();
            wait->m_Character = CharacterIn(node, wait->m_Character);
            // The index found here is cast straight to UntilPhase, so the order must match its
            // values: "FinishStrike" is 0 and "FinishRecovery" is 1. Swapping the names would
            // still compile but make each wait for the other mark.
            static constexpr std::array<std::string_view, 2> until{"FinishStrike", "FinishRecovery"};
            // Without the field the class's own FinishStrike stays in force.
            if (const auto given = node.Find("until"))
                wait->m_Until = static_cast<InstructionMeleeWaitSkill::UntilPhase>(given->IndexIn(until));
            return wait;
        });
    // Storing a skill concerns no character, so this entry neither lists that field nor uses
    // CharacterIn.
    Nodes().Add<Instruction>("melee-set-skill", {"to", "skill"},
                             [](const AssetNode& node) -> std::shared_ptr<const Instruction> {
                                 auto set = std::make_shared<InstructionMeleeSetSkill>();
                                 // The destination is a property that is written to, so it goes
                                 // through ReadSetProperty, while the skill itself uses the reader
                                 // for values.
                                 set->m_To = Engine::Scripting::ReadSetProperty(node, "to", set->m_To);
                                 set->m_Skill = ReadProperty(node, "skill", set->m_Skill);
                                 return set;
                             });
    // Mirrors "melee-set-skill" with the shield's property types; a change to how one reads its
    // inputs most likely belongs in both.
    Nodes().Add<Instruction>("melee-set-shield", {"to", "shield"},
                             [](const AssetNode& node) -> std::shared_ptr<const Instruction> {
                                 auto set = std::make_shared<InstructionMeleeSetShield>();
                                 set->m_To = Engine::Scripting::ReadSetProperty(node, "to", set->m_To);
                                 set->m_Shield = ReadProperty(node, "shield", set->m_Shield);
                                 return set;
                             });
}

void RegisterChoices()
{
    // A condition above has this same name. This entry is added under the bool property base
    // instead, so the template argument is what tells the two apart.
    Nodes().Add<PropertyTypeGet<bool>>("melee-is-blocking", {"character"},
                                       [](const AssetNode& node) -> std::shared_ptr<const PropertyTypeGet<bool>> {
                                           auto choice = std::make_shared<GetBoolMeleeIsBlocking>();
                                           choice->m_Character = CharacterIn(node, choice->m_Character);
                                           return choice;
                                       });
    Nodes().Add<PropertyTypeGet<Engine::Vec3>>(
        "melee-character-target", {"character", "ratio"},
        [](const AssetNode& node) -> std::shared_ptr<const PropertyTypeGet<Engine::Vec3>> {
            auto choice = std::make_shared<GetDirectionMeleeCharacterTarget>();
            choice->m_Character = CharacterIn(node, choice->m_Character);
            // The ratio is a plain field and not a property, so the member itself is handed over
            // to be filled.
            node.Read("ratio", choice->m_Ratio);
            return choice;
        });
    using LocationChoice = PropertyTypeGet<Engine::Scripting::Location>;
    // Neither of the two location choices has inputs, so their factories ignore the node and list
    // no fields.
    Nodes().Add<LocationChoice>("melee-self-to-target", {},
                                [](const AssetNode&) -> std::shared_ptr<const LocationChoice> {
                                    return std::make_shared<GetLocationMeleeSelfToTarget>();
                                });
    Nodes().Add<LocationChoice>("melee-target-to-self", {},
                                [](const AssetNode&) -> std::shared_ptr<const LocationChoice> {
                                    return std::make_shared<GetLocationMeleeTargetToSelf>();
                                });
    using ShieldChoice = PropertyTypeGet<std::shared_ptr<Shield>>;
    // Despite the class's name this choice gives a shield, as the base it is added under shows.
    Nodes().Add<ShieldChoice>("melee-current-shield", {"character"},
                              [](const AssetNode& node) -> std::shared_ptr<const ShieldChoice> {
                                  auto choice = std::make_shared<GetShieldMeleeCurrentWeapon>();
                                  choice->m_Character = CharacterIn(node, choice->m_Character);
                                  return choice;
                              });
    using WeaponChoice = PropertyTypeGet<std::shared_ptr<MeleeWeapon>>;
    Nodes().Add<WeaponChoice>("melee-current-equipped", {"character"},
                              [](const AssetNode& node) -> std::shared_ptr<const WeaponChoice> {
                                  auto choice = std::make_shared<GetWeaponMeleeCharacter>();
                                  choice->m_Character = CharacterIn(node, choice->m_Character);
                                  return choice;
                              });
}

} // namespace

// RegisterMeleeValues calls this as its last step, after the weapon, shield and skill kinds that
// these nodes work with have been registered.
void RegisterMeleeNodes()
{
    RegisterConditions();
    RegisterEvents();
    RegisterInstructions();
    RegisterChoices();
}

} // namespace Melee::Scripting
