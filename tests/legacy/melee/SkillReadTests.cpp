/*
 * Reads skills, weapons and shields from JSON and checks them twice: first through their getters,
 * then by fighting with them in the fixture's attacker and defender. References to other assets
 * are resolved by an AssetLookup whose functions each test supplies, so no asset files are needed.
 * The last test feeds in faulty JSON and checks what the error says.
 */
#include "MeleeFightTest.h"

#include "engine/core/Assets.h"
#include "engine/core/Json.h"
#include "legacy/melee/MeleeSequence.h"

#include <stdexcept>

using namespace Melee;

namespace {

using SkillRead = Testing::MeleeFightTest;

/// The skill of the JSON, its clips and reactions taken from the fixture by name.
std::shared_ptr<Skill> ReadSkill(std::string_view json, const std::shared_ptr<Engine::Reaction>& stagger)
{
    auto clip = std::make_shared<Engine::AnimationClip>();
    clip->length = 0.8f;
    // The lookup's functions go by position: clips first, then reactions. The ones after these are
    // left unset, as the skills read here refer to no other kind of asset.
    const AssetLookup lookup{
        [clip](const Engine::AssetNode& name) {
            // Throwing here, and not returning null, lets a test see that a wrong clip name comes
            // out of Skill::Read as an error.
            if (name.As<std::string>() != "Uppercut")
                throw std::runtime_error("no clip " + name.As<std::string>());
            return clip;
        },
        [stagger](const Engine::AssetNode&) { return stagger; },
    };
    // The second argument names the source of the JSON, which the error messages are expected to
    // repeat.
    return Skill::Read(Engine::AssetNode(Engine::Json::Parse(json), "uppercut.json"), lookup);
}

TEST_F(SkillRead, AStoredSkillKeepsItsSettingsAndFightsAsItSays)
{
    const auto stagger = Flinch(0.3f);
    const auto uppercut = ReadSkill(R"({
        "name": "Uppercut", "title": "Rising Fist", "animation": "Uppercut",
        "strike": {"direction": "Upwards", "predictions": 3, "useStrikers": "All"},
        "trail": {"quads": 12},
        "effects": {"hitPause": false, "timeScale": "CasterTime"},
        "motion": "RootMotion", "syncReaction": "Stagger", "canFallback": false, "allowMultiHit": true,
        "transitionOut": 0.1, "gravity": 0.5,
        "sequence": {"phases": [0.25, 0.25], "cancel": null},
        "speedStrike": 2, "power": 3, "poiseDamage": 4,
        "canParry": [{"type": "melee-is-blocking", "character": {"type": "target"}}]
    })",
                                    stagger);
    // The attacker comes first and the defender second, so "target" in the canParry condition
    // means the defender.
    const Engine::Scripting::Args pair(&attacker.Object(), &defender.Object());
    EXPECT_EQ(uppercut->AssetName(), "Uppercut");
    EXPECT_EQ(uppercut->GetName(pair), "Rising Fist");
    EXPECT_EQ(uppercut->Strike().Direction(), MeleeDirection::Upwards);
    EXPECT_EQ(uppercut->Strike().Predictions(), 3);
    EXPECT_EQ(uppercut->Trail().Quads(), 12);
    EXPECT_FALSE(uppercut->Trail().HasLength());
    EXPECT_FALSE(uppercut->Effects().UseUnscaledTime());
    EXPECT_EQ(uppercut->Motion(), MeleeMotion::RootMotion);
    EXPECT_EQ(uppercut->SyncReaction(), stagger);
    EXPECT_FALSE(uppercut->CanFallback());
    EXPECT_TRUE(uppercut->AllowMultiHit());
    EXPECT_FLOAT_EQ(uppercut->Gravity(), 0.5f);
    EXPECT_FLOAT_EQ(uppercut->GetPoiseDamage(pair), 4);
    // The condition asks whether the target is blocking, and the defender has not raised its
    // guard.
    EXPECT_FALSE(uppercut->CanParry(pair));
    // Phases of a quarter each of the 0.8 s clip, the strike at twice the speed; nothing that cannot be cancelled.
    const AttackDuration duration = uppercut->GetDuration(pair, uppercut->GetSpeed(pair));
    // Anticipation is 0.25 × 0.8 = 0.2 s, the strike 0.25 × 0.8 / 2 = 0.1 s, and recovery gets the
    // remaining half, 0.4 s. The JSON gives only the strike a speed, so the other two run at 1.
    EXPECT_FLOAT_EQ(duration.Anticipation, 0.2f);
    EXPECT_FLOAT_EQ(duration.Strike, 0.1f);
    EXPECT_FLOAT_EQ(duration.Recovery, 0.4f);
    // The default span from 0.2 to 0.7 would refuse 0.3 at these speeds, so this shows that a null
    // "cancel" leaves the skill without one.
    EXPECT_TRUE(uppercut->CanCancel(0.3f, uppercut->GetSpeed(pair)));

    attackerStance.PlaySkill(sword, uppercut, nullptr);
    ASSERT_TRUE(RunToPhase(attackerStance, MeleePhase::Strike));
    Step();
    // The list is compared whole, so an extra event or another order fails as well.
    EXPECT_EQ(TakeEvents(), (std::vector<std::string>{"attacker use-hit -1", "defender before-hit right hand",
                                                      "defender hit 1", "defender after-hit"}));
}

TEST_F(SkillRead, AStoredWeaponWithItsShieldAndCombosIsEquippedAndFought)
{
    const auto recoil = Flinch(0.4f);
    // No clip function is given, since the weapons below name no clip. Every reaction name yields
    // the recoil.
    const AssetLookup lookup{
        nullptr,
        [recoil](const Engine::AssetNode&) { return recoil; },
        [this](const Engine::AssetNode& name) { return name.As<std::string>() == "jab" ? jab : cross; },
        [](const Engine::AssetNode& node) {
            return Shield::Read(node, {nullptr, [](const Engine::AssetNode&) { return nullptr; }, nullptr, nullptr});
        },
    };
    const auto read = [&](std::string_view json) {
        return MeleeWeapon::Read(Engine::AssetNode(Engine::Json::Parse(json), "arms.json"), lookup);
    };
    // The combo tree is stored in parts joined by id: m_Data holds each move, m_Nodes its parent
    // and children, and m_Roots where a chain may start. Here 3 is the root and 5 its only child,
    // so B plays the jab and B again the cross.
    const auto staff = read(R"({
        "name": "Staff", "parriedReaction": "recoil", "layer": 4,
        "combos": {
            "m_Data": {"m_Keys": [3, 5], "m_Values": [
                {"m_Id": 3, "m_Value": {"key": "B", "skills": ["jab"]}},
                {"m_Id": 5, "m_Value": {"key": "B", "skills": ["cross"]}}]},
            "m_Nodes": {"m_Keys": [3, 5], "m_Values": [
                {"m_Id": 3, "m_Parent": -1, "m_Children": [5]}, {"m_Id": 5, "m_Parent": 3}]},
            "m_Roots": [3]}
    })");
    const auto buckler = read(R"({"name": "Buckler", "shield": {
        "name": "Round Shield", "angle": 90, "parryTime": 0, "defense": 1.5, "priority": 2,
        "block": {"instructions": []}
    }})");
    EXPECT_EQ(staff->name, "Staff");
    EXPECT_EQ(staff->parriedReaction, recoil);
    ASSERT_TRUE(buckler->m_Shield);
    EXPECT_EQ(buckler->m_Shield->Name(), "Round Shield");
    EXPECT_EQ(buckler->m_Shield->Priority(), 2);
    EXPECT_FLOAT_EQ(buckler->m_Shield->GetAngle(defender), 90);
    EXPECT_EQ(staff->Combo()->GetCandidates(3), std::vector<int>{5});

    Engine::StartTask(scope, attacker.Combat().Unequip(sword));
    Engine::StartTask(scope, attacker.Combat().Equip(staff));
    Engine::StartTask(scope, defender.Combat().Unequip(guard));
    Engine::StartTask(scope, defender.Combat().Equip(buckler));
    // Equipping runs as tasks, which need frames to make progress before the guard is raised.
    Step(2);
    defender.Combat().Block().Raise();
    RunFor(0.5f);
    // A defence of 1.5 takes one blow of power 1 and breaks at the next; the staff's chain plays B, B.
    for (const auto& [skill, outcome] :
         {std::pair(jab, Engine::BlockType::Block), std::pair(cross, Engine::BlockType::Break)}) {
        attackerStance.InputExecute(MeleeKey::B);
        // On the second pass the attacker is still in the jab's recovery. Without waiting for the
        // new skill, the wait for Recovery below could be met by the old one.
        ASSERT_TRUE(RunUntil([&] { return attackerStance.Attacks().ComboSkill == skill; }, 1));
        ASSERT_TRUE(RunToPhase(attackerStance, MeleePhase::Recovery));
        // By recovery the strike is over, so the guard shows the blow's outcome: 1.5 - 1 leaves
        // 0.5 and it stays up, and the next blow takes more than is left.
        EXPECT_EQ(defender.Combat().Block().IsBlocking(), outcome == Engine::BlockType::Block);
    }
}

TEST_F(SkillRead, AMistakeIsReportedWithWhereItLies)
{
    struct Case {
        std::string_view json;
        // Text that must occur somewhere in the message; the rest of the wording is free to
        // change.
        std::string_view said;
    };
    const auto stagger = Flinch(0.3f);
    // The first case fails in the test's own clip lookup. The other two, an unknown direction and
    // an unknown key, must name the source; a stray key is an error and is not skipped.
    for (const Case& test : {Case{R"({"animation": "Haymaker"})", "no clip Haymaker"},
                             Case{R"({"strike": {"direction": "Sideways"}})", "uppercut.json"},
                             Case{R"({"poise": 2})", "uppercut.json"}}) {
        SCOPED_TRACE(test.json);
        try {
            ReadSkill(test.json, stagger);
            // Reached only if the read succeeded. It records a failure without leaving the loop,
            // so the remaining cases still run.
            ADD_FAILURE() << "read without an error";
        } catch (const std::exception& error) {
            EXPECT_NE(std::string_view(error.what()).find(test.said), std::string_view::npos) << error.what();
        }
    }
}

} // namespace
