/*
 * Follows a hit through the damage code: technique resistance, rank, criticals, precision and
 * knockdown, then the texts, health, lifesteal and kill reports that come out of it. The fixture
 * replaces the combat text service with a log of plain strings, so tests can compare what the
 * player would be shown with what the unit really lost. Random outcomes are checked by repeating a
 * hit some hundreds of times and allowing a margin around the expected count.
 */
#include "UnitsTest.h"

#include "combat/units/CombatListeners.h"
#include "foundation/analytics/Analytics.h"

namespace Vardello {
namespace {

using Combat::CombatTechniques;
using ::testing::ElementsAre;

// Turns each combat text into one line, in call order. The resistance is appended when one is
// passed, which lets a test tell a neutral hit from a resisted one of the same size.
struct TextLog final : Tracked, ICombatTexts {
    void SpawnDamageDealt(int amount, bool isCrit, CombatTechniques, std::optional<float> resistance) override
    {
        lines.push_back(fmt::format("dealt {}{}{}", amount, isCrit ? " crit" : "",
                                    resistance ? fmt::format(" resisted {}", *resistance) : ""));
    }
    void SpawnDamageReceived(int amount) override { lines.push_back(fmt::format("received {}", amount)); }
    void SpawnHeal(const std::string& text, std::optional<Color>, const std::string&) override
    {
        lines.push_back(text);
    }

    std::vector<std::string> lines;
};

struct DodgingBot final : Tracked, IAutoplayBot {
    void NotifyKill(EnemyController&) override { ++kills; }
    float DodgeDamageFactor() const override { return 0.25f; }

    int kills = 0;
};

class DamageTest : public UnitsTest {
protected:
    DamageTest()
    {
        LaunchArena();
        // Without this, random criticals would upset the exact numbers in the tests below.
        Player().stats.critChance.SetExp(0);
        Service<ICombatTexts>::Set(&texts);
    }

    TextLog texts;
};

TEST_F(DamageTest, RankAndDefenceScaleThePlayersHit)
{
    const struct {
        const char* unit;
        CombatTechniques technique;
        double dealt;
        const char* text;
    } cases[] = {
        {"enemy_punk", CombatTechniques::None, 20, "dealt 20"},
        {"enemy_punk", CombatTechniques::Hands, 15, "dealt 15 resisted 0.25"},
        {"enemy_punk", CombatTechniques::Legs, 30, "dealt 30 resisted -0.5"},
        {"enemy_strong_1", CombatTechniques::Hands, 22.5, "dealt 22 resisted 0.25"},
        {"BOSS_3", CombatTechniques::Spin, 40, "dealt 40"},
    };
    // The damage of 10 is doubled by the multiplier, scaled by 1 minus the resistance, then by
    // rank: 1.5 for the strong enemy and 2 for the boss. For the strong one, 10 * 2 * 0.75 * 1.5 =
    // 22.5. Health loses the exact amount while the text rounds it, with halves going to the even
    // number. A negative resistance is a weakness: 20 * 1.5 = 30.
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.text);
        auto& enemy = Spawn(expected.unit, {0, 0, 20},
                            R"({"hp": 100, "defense": {"multiplier": 2, "hands": 0.25, "legs": -0.5}})");
        const Combat::Strike strike{.technique = expected.technique};
        enemy.TakeDamage(&Player(), &strike, 10);
        EXPECT_DOUBLE_EQ(enemy.Hp(), 100 - expected.dealt);
        EXPECT_EQ(texts.lines.back(), expected.text);
    }
}

TEST_F(DamageTest, CriticalHitsAreCappedAndMultiplyBeforeTheRank)
{
    Player().stats.critChance.SetExp(1000);
    Player().stats.critDmg.SetExp(20);
    auto& elite = Spawn("enemy_strong_1", {0, 0, 20}, R"({"hp": 1e6})");
    for (int hit = 0; hit < 400; ++hit)
        elite.TakeDamage(&Player(), nullptr, 100);

    // An ordinary hit is 100 * 1.5 for rank = 150, and a critical adds a factor of 1.7: 100 * 1.7
    // * 1.5 = 255. The chance stops at 95%, so about 380 of 400 are critical however high the stat
    // goes. The sum of 400 proves that no third number appeared.
    const auto critical = std::ranges::count(texts.lines, "dealt 255 crit");
    EXPECT_EQ(critical + std::ranges::count(texts.lines, "dealt 150"), 400);
    EXPECT_NEAR(critical, 380, 15);
}

TEST_F(DamageTest, AnOverkillShowsInFullAndKillsOnce)
{
    DodgingBot bot;
    Service<IAutoplayBot>::Set(&bot);
    auto& enemy = Spawn("enemy_punk", {0, 0, 20}, R"({"hp": 10})");
    int hits = 0;
    enemy.OnTakeDamage.Subscribe(scope, [&](const HitInfo& hit) { hits += hit.attacker == &Player(); });

    enemy.TakeDamage(&Player(), nullptr, 13.5f);
    // The enemy is already dead, so this hit must raise no event, kill or text.
    enemy.TakeDamage(&Player(), nullptr, 5);

    EXPECT_EQ(enemy.Hp(), 0);
    EXPECT_EQ(hits, 1);
    EXPECT_EQ(bot.kills, 1);
    // The text shows the blow of 13.5, rounded to 14, and not the 10 health that was left.
    EXPECT_THAT(texts.lines, ElementsAre("dealt 14"));
}

TEST_F(DamageTest, EnemiesShowNumbersOnlyOnThePlayerWhomABotMayDodgeFor)
{
    auto& attacker = Spawn("BOSS_3", {0, 0, 20});
    Spawn("enemy_punk", {5, 0, 20}).TakeDamage(&attacker, nullptr, 7);
    Player().TakeDamage(&attacker, nullptr, 20);

    // The bot is installed after the first hit, so that one lands in full. The second is scaled by
    // the bot's factor, 20 * 0.25 = 5, leaving 100 - 25 = 75.
    DodgingBot bot;
    Service<IAutoplayBot>::Set(&bot);
    Player().TakeDamage(&attacker, nullptr, 20);

    EXPECT_EQ(Player().Hp(), 75);
    EXPECT_THAT(texts.lines, ElementsAre("received 20", "received 5"));
}

TEST_F(DamageTest, LifestealHealsUpToTheMaximumAndShowsTheWholeAmount)
{
    Combat::RuntimeCombo& combo = *Player().combos.Get(ComboNames::BASIC);
    combo.Stats()->GetOrCreateStat(Combat::ComboStatType::Lifesteal).AddModifier(Stats::StatType::Flat, 0.125, "test");
    // Lifesteal comes from the combo being played, so it must be started before the hits; the hit
    // event takes its combo key from there as well.
    Player().comboExecutor->StartCombo(&combo);
    Player().SetHp(92);
    auto& enemy = Spawn("enemy_punk", {0, 0, 20});
    std::string comboKey;
    enemy.OnTakeDamage.Subscribe(scope, [&](const HitInfo& hit) { comboKey = hit.comboKey; });

    enemy.TakeDamage(&Player(), nullptr, 40);
    EXPECT_EQ(Player().Hp(), 97);
    // 40 * 0.125 = 5 again, but from 97 there is room for 3. Health stops at 100 while the text
    // still says +5.
    enemy.TakeDamage(&Player(), nullptr, 40);
    EXPECT_EQ(Player().Hp(), 100);
    EXPECT_THAT(texts.lines, ElementsAre("dealt 40", "+5", "dealt 40", "+5"));
    EXPECT_EQ(comboKey, ComboNames::BASIC);

    Kill(Player());
    enemy.TakeDamage(&Player(), nullptr, 40);
    EXPECT_EQ(Player().Hp(), 0) << "a blow that lands late raises nobody";
}

TEST_F(DamageTest, ThePrecisionRollTurnsSomeHitsIntoGrazes)
{
    Unit::EnablePrecisionDamage() = true;
    auto& enemy = Spawn("enemy_punk", {0, 0, 20}, R"({"hp": 1e6})");
    for (int hit = 0; hit < 700; ++hit)
        enemy.TakeDamage(&Player(), nullptr, 10);
    // Ratings of 60 against 30 leave one hit in seven imprecise.
    EXPECT_NEAR(std::ranges::count(texts.lines, "dealt 3"), 100, 30);
}

TEST_F(DamageTest, OnlyAHeavyHitOnAHurtEnemyKnocksItDown)
{
    auto& enemy = Spawn("enemy_punk", {0, 0, 20}, R"({"hp": 100})");
    const auto knockdownsIn200 = [&](double hp, float damage) {
        int count = 0;
        enemy.SetHp(hp);
        for (int roll = 0; roll < 200; ++roll) {
            enemy.CheckKnockdown(damage, {}, 0, 0);
            count += enemy.StateIs(UnitStates::Knockdown);
            // Leaving the state makes each roll count for itself; otherwise one knockdown would be
            // counted again on the following rolls.
            enemy.ClearCurrentState();
        }
        return count;
    };
    // Damage of 9 on a maximum of 100 is too light even for a badly hurt enemy. At 60 health the
    // enemy is still too fit, at 59 it is not, so the limit is strictly below 60%. The 80 expected
    // falls out of 200 are a rate of 40%.
    EXPECT_EQ(knockdownsIn200(30, 9), 0);
    EXPECT_EQ(knockdownsIn200(60, 40), 0);
    EXPECT_NEAR(knockdownsIn200(59, 40), 80, 25);
}

TEST_F(DamageTest, AStrikeKnocksDownOnlyWhileItsComboIsStillAtIt)
{
    auto definition = std::make_shared<Combo>();
    definition->strikes.emplace_back().causesKnockdown = true;
    Combat::RuntimeCombo combo(definition);
    const auto knocksDown = [] {
        auto& enemy = Spawn("enemy_punk", {0, 0, 20});
        // No strike is passed, so the knockdown flag has to come from the combo that the player is
        // executing at that moment.
        enemy.TakeDamage(&Player(), nullptr, 999.9f);
        return enemy.StateIs(UnitStates::Knockdown);
    };

    Player().comboExecutor->StartCombo(&combo);
    EXPECT_TRUE(knocksDown());
    // As a travelling area does that lands late.
    ASSERT_TRUE(RunUntil([] { return !Player().comboExecutor->IsExecuting(); }));
    EXPECT_FALSE(knocksDown());
}

TEST_F(DamageTest, DeathsAreReportedButBrokenCratesAreNot)
{
    // One object serves both interfaces, so the order between the analytics events and the boss
    // notice is recorded too.
    struct Listener final : Tracked, IAnalyticsWrapper, IBossKillListener {
        void Send(const Analytics::BaseAnalyticsEvent& event) override { heard.push_back(event.Name()); }
        void NotifyBossKilled() override { heard.push_back("boss"); }
        std::vector<std::string> heard;
    } listener;
    Service<IAnalyticsWrapper>::Set(&listener);
    Service<IBossKillListener>::Set(&listener);

    for (const char* kind : {"enemy_strong_1", "crate", "enemy_mask"})
        Kill(Spawn(kind, {0, 0, 20}));
    Kill(Player());
    // The enemy_mask counts as a boss, giving both an event and the notice, and the crate between
    // the two enemies adds nothing.
    EXPECT_THAT(listener.heard, ElementsAre("enemy_killed", "enemy_killed", "boss", "player_death"));
}

TEST_F(DamageTest, LocksAreCountedByReason)
{
    Unit& unit = Player();
    // The same reason taken twice needs two releases, and releasing a reason that was not taken
    // changes nothing.
    unit.LockMovement("x");
    unit.LockMovement("x");
    unit.UnlockMovement("y");
    unit.UnlockMovement("x");
    EXPECT_EQ(unit.CountLocks(), 1);
    unit.UnlockMovement("x");
    EXPECT_FALSE(unit.IsMovementBlocked());

    unit.SetUntargetable("");
    EXPECT_FALSE(unit.CanBeTargeted());
    unit.ClearUntargetable("unknown");
    EXPECT_TRUE(unit.CanBeTargeted());
}

} // namespace
} // namespace Vardello
