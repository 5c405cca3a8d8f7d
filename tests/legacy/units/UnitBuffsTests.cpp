#include "engine/core/Time.h"
#include "legacy/models/LegacyModelsTest.h"
#include "legacy/models/effects/BuffsModel.h"
#include "legacy/units/UnitBuffs.h"

#include <limits>

namespace Content::Scripts::DataModels::Testing {
namespace {

using Buffs::AttackTypes;
using Buffs::UnitBuffs;
using Stats::StatParameters;

/// A unit that only counts what its buffs do to it.
class BuffedUnit final : public Buffs::IBuffTarget {
public:
    bool IsDead() const override { return dead; }
    double Health() const override { return health; }
    double MaxHealth() const override { return maxHealth; }
    Engine::SceneObject& Body() const override { return *body; }
    void ApplyTickDamage(double damage, AttackTypes) override
    {
        // Health stops at zero, but the full damage is recorded, so `ticks` shows what the buff
        // dealt and not what was left to lose.
        health = std::max(0.0, health - damage);
        ticks.push_back(damage);
    }
    void SpawnText(std::string_view text, Engine::Color, Engine::Vec3) const override { texts.emplace_back(text); }

    bool dead = false;
    double health = 400;
    double maxHealth = 400;
    Engine::Ref<Engine::SceneObject> body = &Engine::SceneObject::Create("Unit");
    std::vector<double> ticks;
    mutable std::vector<std::string> texts;
};

class UnitBuffsTest : public LegacyModelsTest {
protected:
    UnitBuffsTest()
    {
        StartRoot();
        // `buffs` is constructed before this body runs, and so before the root has started. The
        // reset gives it a fresh start once the services are there.
        buffs.Reset();
    }

    static void Seed(const std::string& key, StatParameters stat, double value)
    {
        auto& model = Utils::Service<BuffsModel>::Require().Get(key);
        model.Stats().RegisterBaseValue(model.Lifetime(), stat, value, Stats::StatInfos::Initial());
    }

    /// Frames in which the unit is updated, as a visible or buffed unit is.
    void Play(int frames)
    {
        for (int frame = 0; frame < frames; ++frame) {
            // The frame comes first, so the buffs are applied at the time it has moved on to.
            Step();
            buffs.ApplyActiveBuffs();
        }
    }

    // Must stay declared above `buffs`, which is constructed with a reference to it.
    BuffedUnit unit;
    UnitBuffs buffs{unit};
};

TEST_F(UnitBuffsTest, AnUnstackedBuffIsRefreshedAndAStackedOneStopsAtItsLimit)
{
    Seed("bleeding", StatParameters::Duration, 10);
    const float start = Engine::Time::Now();
    buffs.AddBuff("bleeding");
    RunFor(4);
    buffs.AddBuff("bleeding");
    ASSERT_EQ(buffs.Buffs.list.size(), 1u);
    // The first buff would have ended at start + 10. Added again after 4 s it runs its 10 s from
    // there, which gives start + 14 in the same single entry.
    EXPECT_NEAR(buffs.Buffs.list[0].expirationTime, start + 14, 0.05f);

    for (int i = 0; i < 4; ++i)
        buffs.AddBuff("test_decrease_strength");
    EXPECT_EQ(buffs.Buffs.list.size(), 4u) << "three of the stacked kind, and the first";
    EXPECT_TRUE(buffs.HasActiveBuff);

    buffs.AddBuff("frozen");
    buffs.AddBuff("burning");
    // No duration is seeded for this buff, and its entry never runs out.
    EXPECT_EQ(buffs.Buffs.list.back().expirationTime, std::numeric_limits<float>::infinity());
    unit.dead = true;
    buffs.AddBuff("test_decrease_strength");
    buffs.RemoveBuff("burning");
    EXPECT_EQ(buffs.Buffs.list.size(), 5u) << "a dead unit's buffs neither come nor go";
}

TEST_F(UnitBuffsTest, StrengthLossesAddUpToAHundredAtMost)
{
    Seed("test_decrease_strength", StatParameters::Strength, 38);
    const float each = Utils::Service<BuffsModel>::Require().Get("test_decrease_strength").TestStrengthDecrease();
    // Three losses must pass 100 together for the limit to show: 3 x 34 is already 102.
    ASSERT_GT(each, 34);
    for (int i = 0; i < 3; ++i)
        buffs.AddBuff("test_decrease_strength");
    EXPECT_EQ(buffs.buffParametersAdditive.testStrengthDecrease, -100);

    buffs.ProcessRemoveBuff(0);
    // The sum is taken anew from the buffs that remain, not by adding one loss back to the limited
    // value. With 38 each that is -76, where -100 + 38 would give -62.
    EXPECT_EQ(buffs.buffParametersAdditive.testStrengthDecrease, -2 * each);
    // Removal by key takes both remaining stacks at once, where the call above took one by index.
    buffs.RemoveBuff("test_decrease_strength");
    EXPECT_EQ(buffs.buffParametersAdditive.testStrengthDecrease, 0);
    EXPECT_FALSE(buffs.HasActiveBuff);
}

TEST_F(UnitBuffsTest, ADamagingBuffTicksOneIntervalsWorthAfterEachIntervalAndExpires)
{
    Seed("bleeding", StatParameters::Duration, 1.2);
    Seed("bleeding", StatParameters::DamagePerSeconds, 20);
    // The interval is in milliseconds: 20 a second over 0.5 s makes 10 a tick. A third tick would
    // fall at 1.5 s, after the 1.2 s are over.
    Seed("bleeding", StatParameters::DamagePerSecondsFrequency, 500);
    buffs.AddBuff("bleeding");
    Play(120);
    EXPECT_EQ(unit.ticks, (std::vector<double>{10, 10})) << "at 0.5 s and 1.0 s, then the buff is over";
    EXPECT_EQ(unit.texts.front(), "Tick damage: 10");
    EXPECT_FALSE(buffs.HasActiveBuff);
}

TEST_F(UnitBuffsTest, AShareOfHealthBurnsPerSecondButNeverAUnitAlreadyAtNothing)
{
    Seed("burning", StatParameters::DamagePerSecondsByHealthPercent, 0.05);
    Seed("burning", StatParameters::DamagePerSecondsFrequency, 1000);
    buffs.AddBuff("burning");
    Play(70);
    ASSERT_EQ(unit.ticks.size(), 1u);
    // 5 percent of 400 health, for an interval of one second.
    EXPECT_FLOAT_EQ(unit.ticks[0], 20);

    // The unit's `dead` flag stays false, so it is the empty health alone that holds the tick
    // back.
    unit.health = 0;
    Play(70);
    EXPECT_EQ(unit.ticks.size(), 1u);
    EXPECT_TRUE(buffs.HasActiveBuff) << "an endless buff stays";
}

} // namespace
} // namespace Content::Scripts::DataModels::Testing
