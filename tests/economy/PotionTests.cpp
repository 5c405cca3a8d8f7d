/*
 * Drinks at chosen shares of the player's health, then follows the heal over time, the charges
 * spent and what a relaunch brings back.
 */
#include "EconomyTest.h"
#include "economy/potions/HealthPotion.h"

namespace Vardello {
namespace {

class PotionTest : public Testing::EconomyTest {
protected:
    static Potions::HealthPotion& Potion() { return *Player().healthPotion; }
    static double HpShare() { return Player().Hp() / Player().hpMax.Value(); }

    static void DrinkAt(double hpShare)
    {
        Player().SetHp(hpShare * Player().hpMax.Value());
        Potion().Use(&Player());
    }
};

TEST_F(PotionTest, HealsHalfOverFiveSecondsAndItsChargesAreSaved)
{
    LaunchArena();
    // At full health the potion is refused and costs no charge.
    DrinkAt(1);
    EXPECT_EQ(Potion().Charges(), 3);

    // The target is 0.3 + 0.5 = 0.8. At 0.1 a second, two seconds give 0.5.
    DrinkAt(0.3);
    EXPECT_NEAR(Player().currentHealTotal.value_or(0) / Player().hpMax.Value(), 0.8, 1e-6);
    RunFor(2);
    EXPECT_NEAR(HpShare(), 0.5, 0.01);
    RunFor(3.2f);
    EXPECT_NEAR(HpShare(), 0.8, 1e-6);
    EXPECT_FALSE(Player().currentHealTotal);

    // Only 0.1 is missing, so the heal ends after about one second instead of five.
    DrinkAt(0.9);
    RunFor(1.1f);
    EXPECT_FALSE(Potion().IsHealing());

    Relaunch();
    EXPECT_EQ(Potion().Charges(), 1);
    // Adding this to the charge left would overflow an int; the result is held at 3.
    Potion().Restore(std::numeric_limits<int>::max());
    EXPECT_EQ(Potion().Charges(), 3);
}

TEST_F(PotionTest, DoesNotRaiseTheDead)
{
    LaunchArena();
    DrinkAt(0.3);
    Player().TakeDamage(nullptr, nullptr, 1e9f);
    // Death ends the running heal, and this second use takes no charge: 3 - 1 = 2.
    Potion().Use(&Player());
    Step(3);
    EXPECT_EQ(Player().Hp(), 0);
    EXPECT_EQ(Potion().Charges(), 2);
}

} // namespace
} // namespace Vardello
