#include "engine/character/Character.h"
#include "engine/character/CharacterCombat.h"
#include "engine/character/CharacterMotion.h"
#include "engine/character/CombatTargets.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/BlobShadow.h"
#include "engine/scene/Scenes.h"
#include "foundation/services/LegacyService.h"
#include "legacy/models/combos/CombosModel.h"
#include "legacy/units/Enemy.h"
#include "legacy/units/Player.h"
#include "legacy/units/props/Prop.h"
#include "legacy/units/spawners/Spawner.h"
#include "support/game/GameTest.h"

namespace Vardello::Content {
namespace {

namespace Scripts = ::Content::Scripts;
using Scripts::Props::Prop;

/// The older scene's breakable props, with what tells a whole one from one that has come apart.
class LegacyBreakablesTest : public Testing::GameTest {
protected:
    static Scripts::Units::Player& Player() { return Scripts::Utils::Service<Scripts::Units::Player>::Require(); }

    static bool IsWhole(const Prop& prop)
    {
        return prop.boxCollider->IsEnabled() && std::ranges::all_of(prop.children, [](const auto& piece) {
                   return piece->rb->IsKinematic() && !piece->boxCollider->IsEnabled();
               });
    }

    /// The shadows on the ground under the prop: a whole crate casts one for its boards, a piece apart its own.
    static std::size_t ShadowsCast(const Prop& prop)
    {
        return std::ranges::count_if(prop.Object().FindAllInChildren<Engine::BlobShadow>(),
                                     [](const Engine::BlobShadow* shadow) { return shadow->IsEnabled(); });
    }

    /// How far the piece that went farthest has gone from where the test first saw the pieces.
    float FarthestFlight(const Prop& prop) const
    {
        float farthest = 0;
        for (std::size_t i = 0; i < prop.children.size(); ++i)
            farthest = std::max(farthest, glm::distance(prop.children[i]->Object().Position(), starts.at(&prop)[i]));
        return farthest;
    }

    void RememberWherePiecesAre(const Prop& prop)
    {
        auto& places = starts[&prop];
        places.clear();
        for (const auto& piece : prop.children)
            places.push_back(piece->Object().Position());
    }

    std::map<const Prop*, std::vector<Vec3>> starts;
};

TEST_F(LegacyBreakablesTest, EveryBreakableStandsWholeOnTheGroundAndBlocksNobodysWay)
{
    Launch("legacy");
    const auto props = Scenes::FindAll<Prop>();
    ASSERT_GE(props.size(), 8u);
    for (const Prop* prop : props) {
        EXPECT_TRUE(IsWhole(*prop)) << prop->Object().Path();
        EXPECT_GE(prop->children.size(), 4u) << prop->Object().Path();
        EXPECT_FALSE(prop->boxCollider->isStatic) << prop->Object().Path() << " would cut the walkers' mesh";
        EXPECT_NEAR(prop->boxCollider->WorldBounds().Min().y, 0, 0.05f) << prop->Object().Path();
        const std::map<std::string, std::size_t> crates{{"crate", 1}, {"crates", 3}};
        const auto crate = crates.find(prop->Object().Name());
        EXPECT_EQ(ShadowsCast(*prop), crate != crates.end() ? crate->second : prop->children.size())
            << prop->Object().Path();
    }
}

// The scene's first camp: the player fights its punk standing in a prop set down there, whose collider his fists
// sweep through; his blows still go to the punk, and the first that lands bursts the prop. The props at the other
// camps stay whole.
TEST_F(LegacyBreakablesTest, APlayersStrikeBlowsApartThePropsNearTheUnitThatItHits)
{
    Launch("legacy");
    auto& player = Player();
    player.ComboOwner().SetIsFreeManaCost(true);
    Scripts::Spawners::Spawner* camp = Scenes::FindAll<Scripts::Spawners::Spawner>().front();
    player.Character().Motion().Warp(camp->Object().Position());
    ASSERT_TRUE(RunUntil([&] { return camp->AliveEnemiesCount() > 0 && camp->AliveEnemies().front(); }));
    Scripts::Units::Enemy& enemy = *camp->AliveEnemies().front();

    const auto props = Scenes::FindAll<Prop>();
    Prop& inTheWay = **std::ranges::min_element(props, {}, [&](const Prop* prop) {
        return glm::distance(prop->Object().Position(), camp->Object().Position());
    });
    const Vec3 spot = enemy.Position() + Vec3(1, 0, 0);
    inTheWay.Object().SetPosition(spot);
    RememberWherePiecesAre(inTheWay);

    int enemyHits = 0;
    Engine::Scope counting;
    enemy.EventOnUnitTakeDamage.Subscribe(counting, [&](auto&) { ++enemyHits; });
    for (int tap = 0; tap < 100 && enemyHits == 0; ++tap) {
        player.SetHealth(player.MaxHealth());
        player.Character().Motion().Warp(spot);
        enemy.Character().Motion().Warp(spot - Vec3(1, 0, 0));
        player.Character().Combat().Targets().SetPrimary(&enemy.Object());
        // Blows that each take one target, which a crate in their way could take from the punk.
        for (const auto& combo : player.ComboOwner().Combos())
            if (combo->Key() == "combo_armR_armL_legR")
                player.ComboOwner().TryManualAttack(combo);
        RunFor(0.2f);
    }
    ASSERT_GT(enemyHits, 0);
    RunFor(1);
    EXPECT_FALSE(IsWhole(inTheWay));
    EXPECT_FALSE(inTheWay.IsEnabled()) << "a burst prop is done with";
    EXPECT_GT(FarthestFlight(inTheWay), 0.5f) << "its pieces fly";
    EXPECT_EQ(ShadowsCast(inTheWay), inTheWay.children.size()) << "each piece casts its own, and none stays behind";
    for (const Prop* prop : props) {
        if (glm::distance(prop->Object().Position(), enemy.Position()) > 12) {
            EXPECT_TRUE(IsWhole(*prop)) << prop->Object().Path() << " is far from the fight";
        }
    }
    Screenshot("legacy_breakables_after_a_fight");
}

TEST_F(LegacyBreakablesTest, WalkingIntoAPropOutsideAFightKnocksItsPiecesAbout)
{
    Launch("legacy");
    RunFor(0.5f);
    // Just within the reach of a push, where a walker first comes to it.
    Prop& prop = *Scenes::FindFirst<Prop>();
    prop.Object().SetPosition(Player().Position() + Vec3(1.45f, 0, 0));
    RememberWherePiecesAre(prop);
    RunFor(0.5f);
    EXPECT_FALSE(IsWhole(prop));
    EXPECT_TRUE(prop.IsEnabled()) << "a push leaves the prop to be pushed again";
    EXPECT_GT(FarthestFlight(prop), 0.1f);
    EXPECT_EQ(ShadowsCast(prop), prop.children.size());
}

} // namespace
} // namespace Vardello::Content
