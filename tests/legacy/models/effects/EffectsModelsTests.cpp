/*
 * Plays timed effects and reads buff kinds through a models root. The first test assembles that
 * root by hand, because the effect configurations need templates before the models start, and then
 * counts a parent's active children as simulated time passes. The second starts the ordinary root
 * and compares a buff's flags with the values its statistics hold.
 */
#include "engine/scene/ObjectPool.h"
#include "legacy/models/LegacyModelsTest.h"
#include "legacy/models/effects/BuffsModel.h"
#include "legacy/models/effects/TimedEffectsModel.h"

namespace Content::Scripts::DataModels {
namespace {

using EffectsTest = Testing::LegacyModelsTest;
using TimedEffect = TimedEffectModel::TimedEffect;

/// Wires a spark template into the test configuration, as the scene does.
std::vector<std::shared_ptr<const Data::Scripts::ConfigAsset>> WithSparks()
{
    auto configs = Data::Scripts::ModelConfigLoader::LoadFolder("legacy/test");
    // Taken by reference so that the assignment below replaces the pointer inside the vector.
    for (auto& config : configs)
        if (const auto effects = std::dynamic_pointer_cast<const Data::Scripts::TimedEffectsModelConfig>(config)) {
            // The loaded asset is const and shared, so the templates go into a copy and the loaded
            // one stays as it was.
            auto wired = std::make_shared<Data::Scripts::TimedEffectsModelConfig>(*effects);
            for (auto& entry : wired->entries)
                entry.fx = Engine::Template("spark_" + entry.key, [](Engine::SceneObject&) {});
            config = wired;
        }
    return configs;
}

int ActiveChildren(const Engine::SceneObject& parent)
{
    // Each child adds 0 or 1; an instance that has ended but stays under its parent for reuse is
    // inactive and does not count.
    int count = 0;
    for (const auto* child : parent.Children())
        count += child->IsActiveSelf() && child->IsAlive();
    return count;
}

TEST_F(EffectsTest, EffectsExpireWithTheirTimersAndAPooledInstanceKeepsOneTimer)
{
    Utils::Ticker::CreateTicker();
    // Kept inactive until the configurations are set, so that activation finds them in place.
    auto& object = Engine::SceneObject::CreateInactive("Legacy Root");
    object.Add<Initializer>().configs = WithSparks();
    object.SetActive(true);
    rootObject = &object;

    auto& effects = Model<TimedEffectsModel>();
    auto& hit = effects.DefaultHitEffect();
    auto& scene = Engine::SceneObject::Create("Street");
    // The three lifetimes are 0.3, 0.6 and the configured 1 second. The checks at 0.4, 0.8 and 1.2
    // each fall after one more expiry, which gives 2, 1 and 0.
    hit.PlayEffect({}, {}, &scene, 0.3f);
    hit.PlayEffect({}, {}, &scene, 0.6f);
    hit.PlayEffect({}, {}, &scene);
    EXPECT_EQ(ActiveChildren(scene), 3);
    RunFor(0.4f);
    EXPECT_EQ(ActiveChildren(scene), 2);
    RunFor(0.4f);
    EXPECT_EQ(ActiveChildren(scene), 1) << "the third lasts the configured second";
    RunFor(0.4f);
    EXPECT_EQ(ActiveChildren(scene), 0);

    auto& levelUp = effects.Get("effect_level_up");
    auto& parent = Engine::SceneObject::Create("Player");
    levelUp.PlayEffect({}, {}, &parent, 0.2f);
    // Twice the effect's 0.2 seconds, so the first instance has ended before the second play asks
    // for one.
    RunFor(0.4f);
    levelUp.PlayEffect({}, {}, &parent, 0.2f);
    ASSERT_EQ(ActiveChildren(parent), 1);
    EXPECT_EQ(parent.Children().front()->FindAll<TimedEffect>().size(), 1u) << "a reused instance has one timer";
    // The second play still has its 0.2 seconds to run; the frames after this must cope with the
    // parent being gone.
    parent.DestroyNow();
    RunFor(0.4f);
}

TEST_F(EffectsTest, ABuffKindReadsItsFlagsAndItsSeededStats)
{
    StartRoot();
    auto& buffs = Model<BuffsModel>();
    auto& strength = buffs.Get("test_decrease_strength");
    EXPECT_EQ(strength.Duration(), 2);
    EXPECT_EQ(strength.TestStrengthDecrease(), 2);
    EXPECT_EQ(strength.AttackType(), Data::Scripts::AttackTypes::Control);
    EXPECT_EQ(strength.MaxStacking(), 3);
    EXPECT_EQ(strength.EffectOnBuffApply(), "effect_default_hit");

    auto& burning = buffs.Get("burning");
    EXPECT_TRUE(burning.IsInfinity());
    // An endless buff has a duration of 0, so the flag has to be asked before the duration means
    // anything.
    EXPECT_EQ(burning.Duration(), 0);
    EXPECT_EQ(burning.DamagePerSeconds(), 0);
    EXPECT_EQ(burning.Stats().ViewStatWrappers().size(), 5u) << "zero seeds are registered too";
    burning.Stats().RegisterBaseValue(burning.Lifetime(), Stats::StatParameters::DamagePerSecondsByHealthPercent, 0.05,
                                      Stats::StatInfos::Initial());
    EXPECT_FLOAT_EQ(burning.DamagePerSecondsByHealthPercent(), 0.05f);
    EXPECT_EQ(buffs.TryGet("frozen"), nullptr);
}

} // namespace
} // namespace Content::Scripts::DataModels
