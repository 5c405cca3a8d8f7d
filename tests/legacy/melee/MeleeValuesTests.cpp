/*
 * Checks the script values that hold melee weapons, shields and skills, from the bare value
 * through the type registry to named global variables. Each layer must keep the kinds apart: an
 * asset of the wrong kind is never handed out, though a bare value and a global variable treat an
 * attempt to store one differently.
 */
#include "engine/scripting/GlobalVariables.h"
#include "engine/scripting/ValueTypes.h"
#include "legacy/melee/MeleeWeapon.h"
#include "legacy/melee/Shield.h"
#include "legacy/melee/Skill.h"
#include "legacy/melee/scripting/MeleeValues.h"
#include "legacy/melee/scripting/MeleeVariables.h"
#include "support/EngineTest.h"

using namespace Melee;
using namespace Melee::Scripting;

namespace {

class MeleeValuesTest : public Testing::EngineTest {
protected:
    // GoogleTest builds a new fixture for each test, so the kinds are registered before each body
    // looks them up or creates values from them.
    MeleeValuesTest() { RegisterMeleeValues(); }
};

TEST_F(MeleeValuesTest, EachKindHoldsOnlyItsOwnAsset)
{
    SkillSettings jab;
    jab.name = "Jab";
    auto skill = std::make_shared<Skill>(std::move(jab));
    ValueSkill value;
    value.Set(std::make_shared<Shield>());
    EXPECT_FALSE(value.Get().has_value());
    EXPECT_EQ(value.ToString(), "(none)");
    value.Set(skill);
    EXPECT_EQ(value.ToString(), "Jab");
    const std::unique_ptr<Engine::Scripting::VariableValue> copy = value.Copy();
    // The any_cast throws unless the copy holds exactly a shared_ptr<Skill>. Comparing pointers
    // shows that the copy shares the asset and does not clone it.
    EXPECT_EQ(std::any_cast<std::shared_ptr<Skill>>(copy->Get()), skill);

    // A weapon given as any weapon of the framework is held when it is a melee weapon.
    ValueMeleeWeapon weapon;
    // The pointer is passed as the base type on purpose: the value has to look at the object
    // behind it, not at the pointer's static type.
    weapon.Set(std::shared_ptr<Engine::Weapon>(std::make_shared<MeleeWeapon>()));
    EXPECT_TRUE(weapon.Get().has_value());
    // The value was filled just before, so being empty now shows that a wrong kind clears it and
    // does not leave the old weapon.
    weapon.Set(std::make_shared<Engine::Weapon>());
    EXPECT_FALSE(weapon.Get().has_value());
    const ValueShield shield;
    for (const Engine::Scripting::VariableValue* each :
         std::initializer_list<const Engine::Scripting::VariableValue*>{&value, &weapon, &shield})
        EXPECT_FALSE(each->CanSave());
}

TEST_F(MeleeValuesTest, TheRegistryKnowsTheThreeKindsByIdClassAndAsset)
{
    struct Case {
        const char* id;
        std::type_index valueClass;
        // The type of the shared pointer that the value holds, not of the asset itself.
        std::type_index held;
    };
    for (const Case& test : {Case{"melee-weapon", typeid(ValueMeleeWeapon), typeid(std::shared_ptr<MeleeWeapon>)},
                             Case{"shield", typeid(ValueShield), typeid(std::shared_ptr<Shield>)},
                             Case{"skill", typeid(ValueSkill), typeid(std::shared_ptr<Skill>)}}) {
        const Engine::Scripting::ValueType* type = Engine::Scripting::Values().Find(test.id);
        // The pointer is dereferenced below, so a missing id has to end the test here.
        ASSERT_NE(type, nullptr) << test.id;
        EXPECT_EQ(type->valueClass, test.valueClass);
        // Comparing addresses proves that all three ways of looking up lead to one and the same
        // entry.
        EXPECT_EQ(Engine::Scripting::Values().FindByHeld(test.held), type);
        EXPECT_EQ(Engine::Scripting::Values().FindByClass(test.valueClass), type);
        EXPECT_FALSE(Engine::Scripting::Values().Create(test.id)->Get().has_value());
    }
}

} // namespace

namespace {

TEST_F(MeleeValuesTest, VariableChoicesOfEachKindReadAndWriteOnlyTheirOwnKind)
{
    using Engine::Scripting::Globals;
    using Engine::Scripting::Values;
    // The value given at declaration fixes the kind of the variable: "move" takes skills and
    // "guard" takes shields.
    Globals().Names("gear").Declare("move", Values().Create("skill"));
    Globals().Names("gear").Declare("guard", Values().Create("shield"));
    auto skill = std::make_shared<Skill>();
    const Engine::Scripting::Args args;

    // Setter and getter are separate objects that share only the two names, so the skill must
    // travel through the global variable.
    SetSkillGlobalName("gear", "move").Set(skill, args);
    EXPECT_EQ(GetSkillGlobalName("gear", "move").Get(args), skill);
    EXPECT_EQ(GetSkillGlobalName("gear", "move").String(), "gear.move");
    // A variable of another kind, or one that is missing, gives none and takes nothing.
    EXPECT_EQ(GetShieldGlobalName("gear", "move").Get(args), nullptr);
    EXPECT_EQ(GetSkillGlobalName("gear", "guard").Get(args), nullptr);
    // Unlike Set on a bare value, which empties it, writing the wrong kind through a variable
    // leaves the stored skill as it was.
    SetMeleeWeaponGlobalName("gear", "move").Set(std::make_shared<MeleeWeapon>(), args);
    EXPECT_EQ(GetSkillGlobalName("gear", "move").Get(args), skill);
    EXPECT_EQ(GetMeleeWeaponGlobalName("gear", "move").Get(args), nullptr);
}

} // namespace
