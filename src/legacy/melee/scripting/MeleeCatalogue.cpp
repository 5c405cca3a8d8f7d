#include "legacy/melee/scripting/MeleeCatalogue.h"

#include <array>

namespace Melee::Scripting {

namespace {

// clang-format off
constexpr std::array entries{
    CatalogueEntry{"ConditionMeleeCompareTimeLastBlock", "Time since Last Block", "Melee/Time since Last Block"},
    CatalogueEntry{"ConditionMeleeCompareTimeLastBreak", "Time since Last Break", "Melee/Time since Last Break"},
    CatalogueEntry{"ConditionMeleeCompareTimeLastParry", "Time since Last Parry", "Melee/Time since Last Parry"},
    CatalogueEntry{"ConditionMeleeHasEquipped", "Has Equipped Melee", "Melee/Has Equipped Melee"},
    CatalogueEntry{"ConditionMeleeInPhase", "In Attack Phase", "Melee/In Attack Phase"},
    CatalogueEntry{"ConditionMeleeInputAgainstTarget", "Pull from Target", "Input/Pull from Target"},
    CatalogueEntry{"ConditionMeleeInputToTarget", "Push to Target", "Input/Push to Target"},
    CatalogueEntry{"ConditionMeleeIsBlocking", "Is Blocking", "Melee/Is Blocking"},
    CatalogueEntry{"ConditionMeleeWasCanceled", "Last Cancel Successful", "Melee/Last Cancel Successful"},
    CatalogueEntry{"EventMeleeEquipWeapon", "On Equip Weapon", "Melee/On Equip Weapon"},
    CatalogueEntry{"EventMeleeHit", "On Melee Hit", "Melee/On Melee Hit"},
    CatalogueEntry{"EventMeleeOnInputCharge", "On Input Charge", "Melee/On Input Charge"},
    CatalogueEntry{"EventMeleeOnInputExecute", "On Input Execute", "Melee/On Input Execute"},
    CatalogueEntry{"EventMeleeUnequipWeapon", "On Unequip Weapon", "Melee/On Unequip Weapon"},
    CatalogueEntry{"InstructionMeleeEquipWeapon", "Equip Melee Weapon", "Melee/Equip/Equip Melee Weapon"},
    CatalogueEntry{"InstructionMeleeUnequipWeapon", "Unequip Melee Weapon", "Melee/Equip/Unequip Melee Weapon"},
    CatalogueEntry{"InstructionMeleeInputCharge", "Input Charge", "Melee/Input/Input Charge"},
    CatalogueEntry{"InstructionMeleeInputExecute", "Input Execute", "Melee/Input/Input Execute"},
    CatalogueEntry{"InstructionMeleeInputSetBuffer", "Set Buffer Window", "Melee/Input/Set Buffer Window"},
    CatalogueEntry{"InstructionMeleeReact", "Play Melee Reaction", "Melee/Skills/Play Melee Reaction"},
    CatalogueEntry{"InstructionMeleeSkill", "Play Melee Skill", "Melee/Skills/Play Melee Skill"},
    CatalogueEntry{"InstructionMeleeTryCancel", "Try Cancel Skill", "Melee/Skills/Try Cancel Skill"},
    CatalogueEntry{"InstructionMeleeResetHitsBuffer", "Reset Skill Hits", "Melee/Skills/Reset Skill Hits"},
    CatalogueEntry{"InstructionMeleeStartBlocking", "Start Blocking", "Melee/Defense/Start Blocking"},
    CatalogueEntry{"InstructionMeleeStopBlocking", "Stop Blocking", "Melee/Defense/Stop Blocking"},
    CatalogueEntry{"InstructionMeleeResetBlockTime", "Reset Block Time", "Melee/Skills/Reset Block Time"},
    CatalogueEntry{"InstructionMeleeResetParryTime", "Reset Parry Time", "Melee/Skills/Reset Parry Time"},
    CatalogueEntry{"InstructionMeleeResetBreakTime", "Reset Break Time", "Melee/Skills/Reset Break Time"},
    CatalogueEntry{"InstructionMeleeSetDefense", "Set Defense", "Melee/Defense/Set Defense"},
    CatalogueEntry{"InstructionMeleeSetSkill", "Set Skill", "Melee/Skills/Set Skill"},
    CatalogueEntry{"InstructionMeleeSetShield", "Set Shield", "Melee/Defense/Set Shield"},
    CatalogueEntry{"InstructionMeleeWaitSkill", "Wait until Phase", "Melee/Skills/Wait until Phase"},
    CatalogueEntry{"GetBoolMeleeIsBlocking", "Is Blocking", "Melee/Is Blocking"},
    CatalogueEntry{"GetDirectionMeleeCharacterTarget", "Character Target", "Melee/Character Target"},
    CatalogueEntry{"GetLocationMeleeSelfToTarget", "Self to Target Location", "Melee/Self to Target Location"},
    CatalogueEntry{"GetLocationMeleeTargetToSelf", "Target to Self Location", "Melee/Target to Self Location"},
    CatalogueEntry{"GetShieldMeleeCurrentWeapon", "Current Melee Weapon", "Melee/Current Melee Weapon"},
    CatalogueEntry{"GetShieldMeleeInstance", "Melee Shield", "Melee Shield"},
    CatalogueEntry{"GetSkillInstance", "Skill", "Skill"},
    CatalogueEntry{"GetWeaponMeleeCharacter", "Current Equipped", "Melee/Current Equipped"},
    CatalogueEntry{"GetWeaponMeleeInstance", "Melee Weapon", "Melee/Melee Weapon"},
    CatalogueEntry{"PropertyTypeGetSkill", "Skill", "Skill"},
    CatalogueEntry{"PropertyTypeSetSkill", "Skill", "Skill"},
    CatalogueEntry{"GetShieldGlobalList", "Global List Variable", "Variables/Global List Variable"},
    CatalogueEntry{"GetShieldGlobalName", "Global Name Variable", "Variables/Global Name Variable"},
    CatalogueEntry{"GetShieldLocalList", "Local List Variable", "Variables/Local List Variable"},
    CatalogueEntry{"GetShieldLocalName", "Local Name Variable", "Variables/Local Name Variable"},
    CatalogueEntry{"GetSkillGlobalList", "Global List Variable", "Variables/Global List Variable"},
    CatalogueEntry{"GetSkillGlobalName", "Global Name Variable", "Variables/Global Name Variable"},
    CatalogueEntry{"GetSkillLocalList", "Local List Variable", "Variables/Local List Variable"},
    CatalogueEntry{"GetSkillLocalName", "Local Name Variable", "Variables/Local Name Variable"},
    CatalogueEntry{"GetMeleeWeaponGlobalList", "Melee Global List Variable", "Variables/Melee Global List Variable"},
    CatalogueEntry{"GetMeleeWeaponGlobalName", "Melee Global Name Variable", "Variables/Melee Global Name Variable"},
    CatalogueEntry{"GetMeleeWeaponLocalList", "Melee Local List Variable", "Variables/Melee Local List Variable"},
    CatalogueEntry{"GetMeleeWeaponLocalName", "Melee Local Name Variable", "Variables/Melee Local Name Variable"},
    CatalogueEntry{"SetSkillGlobalList", "Global List Variable", "Variables/Global List Variable"},
    CatalogueEntry{"SetSkillGlobalName", "Global Name Variable", "Variables/Global Name Variable"},
    CatalogueEntry{"SetSkillLocalList", "Local List Variable", "Variables/Local List Variable"},
    CatalogueEntry{"SetSkillLocalName", "Local Name Variable", "Variables/Local Name Variable"},
    CatalogueEntry{"SetSkillNone", "None", "None"},
    CatalogueEntry{"SetMeleeWeaponGlobalList", "Global List Variable", "Variables/Global List Variable"},
    CatalogueEntry{"SetMeleeWeaponGlobalName", "Global Name Variable", "Variables/Global Name Variable"},
    CatalogueEntry{"SetMeleeWeaponLocalList", "Local List Variable", "Variables/Local List Variable"},
    CatalogueEntry{"SetMeleeWeaponLocalName", "Local Name Variable", "Variables/Local Name Variable"},
    CatalogueEntry{"ShotTypeSoftLock", "Soft Lock", "Soft Lock"},
    CatalogueEntry{"StrikerCapsule", "Capsule", "Capsule"},
    CatalogueEntry{"StrikerSphere", "Sphere", "Sphere"},
    CatalogueEntry{"StrikerCone", "Cone", "Cone"},
    CatalogueEntry{"StrikerRectangleNonTarget", "3D Rectangle Non-Target", "Rectangle"},
    CatalogueEntry{"StrikerSphereNonTarget", "Sphere Non-Target", "Sphere Non-Target"},
};
// clang-format on

} // namespace

std::span<const CatalogueEntry> MeleeCatalogue()
{
    return entries;
}

} // namespace Melee::Scripting
