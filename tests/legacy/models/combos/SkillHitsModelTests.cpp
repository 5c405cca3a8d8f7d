/*
 * Checks what a skill hit builds from its configuration when the root starts: a combo item of its
 * own for each usable key, attack durations taken from the skill's clip, and the shape
 * configuration for a striker. The items are copies, but the skills inside them are shared
 * pointers, so a flag written to a skill shows in every hit that plays it. Tests that alter the
 * configuration do so before the root starts. The last test reads JSON directly and needs no root.
 */
#include "engine/animation/AnimationClip.h"
#include "engine/core/Json.h"
#include "engine/scene/SceneObject.h"
#include "engine/scripting/Choices.h"
#include "legacy/melee/SkillChange.h"
#include "legacy/melee/Striker.h"
#include "legacy/melee/StrikerShape.h"
#include "legacy/models/combos/CombosTest.h"

#include <gmock/gmock.h>

namespace Content::Scripts::SkillHits {
namespace {

using Melee::MeleeKey;

class SkillHitsModelTest : public DataModels::Testing::CombosTest {
protected:
    SkillHitModel& Hit(const std::string& key) const { return Model<SkillHitsModel>().Get(key); }
};

TEST_F(SkillHitsModelTest, EachHitHasItsOwnComboItemPerKeyWhileTheSkillsStayShared)
{
    // The kick plays the jab's skill, as two hits of one move do; the kick is set up after the jab.
    auto hits = WiredSkillHits();
    auto& jab = hits->entries[0];
    auto& kick = hits->entries[1];
    // Copying the asset copies the list of skill pointers, not the skills, so the jab and the kick
    // hold the same skill object.
    auto sharedAsset = std::make_shared<Utils::ComboItemAsset>(*jab.comboItemAsset);
    // A key outside A to D, so that the checks below can tell a copy's key from the configured
    // one.
    sharedAsset->comboItem.m_Key = MeleeKey::H;
    kick.comboItemAsset = sharedAsset;
    auto interrupt = std::make_shared<Utils::ComboItemAsset>();
    interrupt->comboItem.m_Skills = {std::make_shared<Melee::Skill>()};
    kick.interruptComboItemAsset = interrupt;
    const auto skill = jab.comboItemAsset->comboItem.m_Skills[0];
    // StartCombos appends a freshly wired skill hit configuration after this one. The test relies
    // on the one passed here taking effect, since the skill compared below belongs to it.
    StartCombos({hits});

    auto& kickHit = Hit("hit_kick");
    std::vector<const Melee::ComboItem*> copies;
    for (const MeleeKey key : SkillHitModel::AvailableMeleeKeys) {
        SCOPED_TRACE(static_cast<int>(key));
        const auto item = kickHit.GetComboItem(key);
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->Key(), key);
        EXPECT_EQ(item->Mode(), Melee::MeleeMode::Charge);
        // Set on the copies only: the configured item is checked further down and still has no
        // auto release.
        EXPECT_TRUE(item->AutoRelease());
        EXPECT_FLOAT_EQ(item->GetTimeout({}), 0.8f);
        EXPECT_EQ(item->m_Skills, std::vector{skill});
        copies.push_back(item.get());
    }
    // Four items of their own, none of them the configured one, which keeps its key.
    std::ranges::sort(copies);
    // unique folds only neighbours, hence the sort before it. The range it returns starts at the
    // end when no pointer occurs twice.
    EXPECT_EQ(std::ranges::unique(copies).begin(), copies.end());
    EXPECT_EQ(std::ranges::find(copies, kickHit.OriginalAsset().get()), copies.end());
    EXPECT_EQ(kickHit.OriginalAsset()->Key(), MeleeKey::H);
    EXPECT_FALSE(kickHit.OriginalAsset()->AutoRelease());
    EXPECT_NE(Hit("hit_jab").GetComboItem(MeleeKey::A), kickHit.GetComboItem(MeleeKey::A));
    EXPECT_EQ(Hit("hit_jab").GetComboItem(MeleeKey::A)->Mode(), Melee::MeleeMode::Tap);
    // There are no copies for keys outside A to D, so callers have to expect null.
    for (const MeleeKey outside : {MeleeKey::E, MeleeKey::H})
        EXPECT_EQ(kickHit.GetComboItem(outside), nullptr);
    // The kick was set up last, so its flags are the shared skill's.
    EXPECT_TRUE(skill->AllowMultiTargetHit());
    EXPECT_FALSE(skill->AllowMultiHit());

    ASSERT_NE(kickHit.InterruptComboItem(), nullptr);
    EXPECT_EQ(kickHit.InterruptComboItem()->Key(), MeleeKey::A);
    // The interrupting item is copied as well, and there is one copy, on key A, instead of one per
    // key.
    EXPECT_NE(kickHit.InterruptComboItem().get(), &interrupt->comboItem);
    EXPECT_EQ(Hit("hit_jab").InterruptComboItem(), nullptr);
    EXPECT_EQ(Hit("hit_knee_and_fist").Limbs(), (std::vector<std::string>{"Legs", "Arms"}));
    EXPECT_EQ(kickHit.AttackType(), AttackTypes::Control);
    EXPECT_TRUE(Hit("hit_jab").PureHit());
}

TEST_F(SkillHitsModelTest, AHitWithoutAConfiguredComboItemHasNoCopies)
{
    // StartRoot skips the wiring that StartCombos adds, so the hits have no combo item asset to
    // copy.
    StartRoot();
    auto& jab = Hit("hit_jab");
    EXPECT_EQ(jab.GetComboItem(MeleeKey::A), nullptr);
    EXPECT_EQ(jab.OriginalAsset(), nullptr);
    Melee::MeleeStance stance;
    // With no item there is no skill to measure, and the durations come out as zero instead of an
    // error.
    EXPECT_FLOAT_EQ(jab.GetAttackDurations(stance).Total(), 0);
}

TEST_F(SkillHitsModelTest, TheAttackDurationsFollowTheSkillsClipAndPhaseSpeeds)
{
    auto hits = WiredSkillHits();
    const auto skill = hits->entries[0].comboItemAsset->comboItem.m_Skills[0];
    auto clip = std::make_shared<Engine::AnimationClip>();
    clip->length = 2;
    MeleeTesting::ChangeSkill(*skill, [&](Melee::SkillSettings& settings) {
        settings.m_Animation = clip;
        settings.m_SpeedStrike = Engine::Scripting::Constant(2.0);
    });
    StartCombos({hits});
    Melee::MeleeStance stance;
    // The default phases: anticipation to 0.3 of the clip, strike for 0.3 more, at the strike's double speed.
    const Melee::AttackDuration durations = Hit("hit_jab").GetAttackDurations(stance);
    // The clip lasts 2 s: 0.3 of it is 0.6 s, the next 0.6 s at double speed take 0.3 s, and the
    // remaining 0.4 of the clip is 0.8 s.
    EXPECT_FLOAT_EQ(durations.Anticipation, 0.6f);
    EXPECT_FLOAT_EQ(durations.Strike, 0.3f);
    EXPECT_FLOAT_EQ(durations.Recovery, 0.8f);
}

TEST_F(SkillHitsModelTest, TheFirstShapeConfigurationOfTheStrikersKeyIsFound)
{
    auto hits = WiredSkillHits();
    std::vector<std::shared_ptr<Melee::TStrikerShapeConfig>> configs;
    for (const char* key : {"blast", "fist", "fist"}) {
        configs.push_back(std::make_shared<Melee::SphereStrikerShapeConfig>());
        configs.back()->strikerKey = key;
    }
    hits->entries[0].strikerShapeConfigs = configs;
    StartCombos({hits});
    auto& fist = Engine::SceneObject::Create("Fist").Add<Melee::Striker>();
    fist.m_ID = Engine::UniqueId("fist");
    auto& elbow = Engine::SceneObject::Create("Elbow").Add<Melee::Striker>();
    elbow.m_ID = Engine::UniqueId("elbow");

    // Compared by pointer, so the second fist entry would not pass: blast is skipped and the first
    // match wins.
    EXPECT_EQ(Hit("hit_jab").TryGetStrikerShapeConfig(fist), configs[1]);
    EXPECT_EQ(Hit("hit_jab").TryGetStrikerShapeConfig(elbow), nullptr);
    // The kick's entry was given no shapes, so even a known striker finds nothing.
    EXPECT_EQ(Hit("hit_kick").TryGetStrikerShapeConfig(fist), nullptr);
}

TEST(SkillHitsConfigTest, AMisspeltLimbOrFieldFailsAtLoadNamingItsPlace)
{
    // Three kinds of mistake: a wrong value in a list, reported with its index counted from 0, an
    // unknown value for a field, and an unknown field name, which is rejected rather than ignored.
    for (const auto& [json, message] : {
             std::pair{R"({"entries": [{"key": "hit_jab", "limbs": ["Arms", "Arm"]}]})", "limbs[1]"},
             {R"({"entries": [{"key": "hit_jab", "meleeMode": "Hold"}]})", "meleeMode"},
             {R"({"entries": [{"key": "hit_jab", "limb": ["Arms"]}]})", "limb"},
         }) {
        SCOPED_TRACE(json);
        try {
            Data::Scripts::ModelConfigLoader::ReadSkillHits(
                Engine::AssetNode(Engine::Json::Parse(json), "legacy/skill_hits.json"));
            // Reached only when the reader throws nothing; without it such a row would pass
            // unnoticed.
            ADD_FAILURE() << "no error";
        } catch (const Engine::AssetError& error) {
            EXPECT_THAT(error.what(), ::testing::HasSubstr("legacy/skill_hits.json"));
            EXPECT_THAT(error.what(), ::testing::HasSubstr(message));
        }
    }
}

} // namespace
} // namespace Content::Scripts::SkillHits
