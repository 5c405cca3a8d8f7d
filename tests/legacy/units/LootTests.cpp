/*
 * Follows a reward from the drop request to the model it pays into. CreateRequest queues a drop,
 * the system spawns its pickups one after another, and each pickup lies still, flies to the player
 * and pays on arrival. CollectImmediate and MakeLootData reach the payment without a pickup. The
 * fixture records pickups through OnLootSpawned, and the tests run the clock to just before and
 * just after each expected moment.
 */
#include "engine/character/Character.h"
#include "engine/render/ParticleSystem.h"
#include "legacy/models/LegacyModelsTest.h"
#include "legacy/models/combos/CombosModel.h"
#include "legacy/models/items/ItemsModel.h"
#include "legacy/models/simple/CurrenciesModel.h"
#include "legacy/units/loot/Loot.h"
#include "legacy/units/loot/LootData.h"
#include "legacy/units/systems/LootSpawnSystem.h"

namespace Content::Scripts::DataModels::Testing {
namespace {

using Scripts::Loot::Loot;
using Systems::Loot::LootSpawnSystem;

/// The older root with its wallet, a loot system and the player's character.
class LootTest : public LegacyModelsTest {
protected:
    LootTest()
    {
        StartRoot();
        player = &Engine::SceneObject::Create("Player").Add<Engine::Character>();
        player->SetPlayer(true);
        auto& object = Engine::SceneObject::CreateInactive("Loot System");
        system = &object.Add<LootSpawnSystem>();
        // The template is in place before the system's object is activated below.
        system->pickupTemplate = Engine::Template("Coin Pickup", [](Engine::SceneObject& root) {
            auto& loot = root.Add<Loot>();
            loot.glowFx1 = &root.AddChild("Glow").Add<Engine::ParticleSystem>();
            loot.raritiesColor = std::make_shared<Tallomer::StyleComponents::StyleAssets::ColorStyleAsset>(
                "Rarities", Tallomer::StyleComponents::StyleAssets::ColorStyleAsset::Variants{
                                {"Uncommon", Engine::Color(0, 1, 0)}});
        });
        object.SetActive(true);
        system->OnLootSpawned.Subscribe(scope, [this](Loot& loot) { spawned.push_back(&loot); });
        // The first pickup of a run waits one spawn delay.
        RunFor(0.25f);
    }

    double Coins() const { return Model<CurrenciesModel>().Coin().Amount(); }

    Engine::Character* player = nullptr;
    LootSpawnSystem* system = nullptr;
    std::vector<Loot*> spawned;
};

TEST_F(LootTest, ACampsDropHopsOutAPickupPerRewardThatFliesInAndPaysOnArrival)
{
    const double before = Coins();
    system->CreateRequest("camp_loot", {0, 0, 0});
    system->CreateRequest("", {0, 0, 0});
    system->CreateRequest("no_such_drop", {0, 0, 0});
    // Read before a frame has run, so it counts what is waiting; no pickup exists yet.
    EXPECT_EQ(system->PendingCount(), 2);

    Step();
    ASSERT_EQ(spawned.size(), 1u);
    // Counted from the first pickup, the second is still missing after 0.1 s and there after 0.22
    // s, so the spawn delay lies between the two.
    RunFor(0.1f);
    EXPECT_EQ(spawned.size(), 1u);
    RunFor(0.12f);
    ASSERT_EQ(spawned.size(), 2u);
    // The fixture's style has a color for Uncommon alone, and this pickup's glow is expected to be
    // plain white.
    EXPECT_EQ(spawned[0]->glowFx1->settings.startColor, Engine::Colors::White);

    // It lies still for two seconds, then flies in for 0.3 s and pays once.
    RunFor(1.7f);
    // About 1.92 s after the spawn it still lies there. The next 0.15 s take it to 2.07 s, past
    // the two seconds, and it is flying.
    EXPECT_FALSE(spawned[0]->ProcessCollect());
    EXPECT_EQ(Coins(), before);
    RunFor(0.15f);
    EXPECT_TRUE(spawned[0]->ProcessCollect());
    RunFor(0.5f);
    EXPECT_EQ(Coins(), before + 2);
    EXPECT_FALSE(spawned[0]->Object().IsActiveSelf());
    // A further second would bring out a second payment.
    RunFor(1);
    EXPECT_EQ(Coins(), before + 2);
}

TEST_F(LootTest, AFarPickupWaitsItsShowTimeThenReachesThePlayerWhereverItWalks)
{
    player->Object().SetPosition({20, 0, 0});
    system->CreateRequest("camp_loot", {0, 0, 0});
    RunFor(0.1f);
    ASSERT_EQ(spawned.size(), 1u);
    Loot& pickup = *spawned[0];

    // Together with the 0.1 s above this makes 11.9 s, just short of the show time. The next 0.2 s
    // lead past it, to 12.1 s.
    RunFor(11.8f);
    EXPECT_FALSE(pickup.ProcessCollect());
    RunFor(0.2f);
    ASSERT_TRUE(pickup.ProcessCollect());
    EXPECT_EQ(pickup.FlyTime(), Loot::FAR_FLY_TIME);
    // Moved after the flight has begun, so the pickup's target changes under way.
    player->Object().SetPosition({30, 0, 5});
    RunFor(0.25f);
    // Both checks are made in mid-flight: the pickup is well away from the origin but has not
    // arrived yet.
    EXPECT_GT(pickup.Object().Position().x, 10);
    EXPECT_TRUE(pickup.ProcessCollect());
}

TEST_F(LootTest, AnImmediateCollectionPaysTheDropWithNoPickup)
{
    const double before = Coins();
    // The quests pay their drops through the slot that the system fills.
    Utils::Service<ILootSpawnSystem>::Require().CollectImmediate("camp_loot");
    // An unknown drop pays nothing, so the total below comes from the first call alone.
    system->CollectImmediate("no_such_drop");
    EXPECT_EQ(Coins(), before + 2);
    // Longer than the spawn delay, so a pickup queued by mistake would have appeared by now.
    RunFor(0.5f);
    EXPECT_TRUE(spawned.empty());
}

TEST_F(LootTest, APickupTakenAgainFromThePoolHasItsScaleBack)
{
    system->CreateRequest("camp_loot", {0, 0, 0});
    // Enough for the spawn delay, two seconds on the ground and the flight, so the first pickup is
    // back in the pool.
    RunFor(3);
    ASSERT_FALSE(spawned.empty());
    // A copy, because the list is cleared before the second drop while the old pointers are still
    // needed for comparison.
    const std::vector<Loot*> flown = spawned;
    ASSERT_FALSE(flown[0]->Object().IsActiveSelf());

    spawned.clear();
    system->CreateRequest("camp_loot", {0, 0, 0});
    RunFor(0.05f);
    ASSERT_EQ(spawned.size(), 1u);
    // Any of the earlier pickups may be the one reused; the test does not depend on which.
    EXPECT_THAT(flown, testing::Contains(spawned[0]));
    EXPECT_EQ(spawned[0]->Object().LocalScale(), Engine::Vec3(1));
}

TEST_F(LootTest, ARewardKeyNamesACurrencyAnItemOrAComboAndItsLootPaysIntoThatModel)
{
    using Scripts::Loot::MakeLootData;
    // These refer to the models' live lists, so they grow as loot is collected. The sizes before
    // are therefore saved as plain numbers.
    const auto& items = Model<ItemsModel>().All();
    const auto& combos = Model<CombosModel>().All();
    const std::size_t itemsBefore = items.size(), combosBefore = combos.size();
    const double coinsBefore = Coins();
    const struct {
        std::string key;
        Scripts::Loot::Rarity rarity;
    } kinds[] = {{"coin", Scripts::Loot::Rarity::Common},
                 {"item_cap", Scripts::Loot::Rarity::Rare},
                 {"combo_armL", Scripts::Loot::Rarity::Uncommon}};
    for (const auto& [key, rarity] : kinds) {
        // The same quantity of 3 is asked for each key: the currency grows by 3, while the item
        // and the combo are added once.
        const auto loot = MakeLootData(key, 3);
        ASSERT_TRUE(loot) << key;
        EXPECT_EQ(loot->GetRarity(), rarity) << key;
        loot->Collect();
    }
    EXPECT_EQ(Coins(), coinsBefore + 3);
    ASSERT_EQ(items.size(), itemsBefore + 1) << "one item, whatever the quantity";
    EXPECT_EQ(items.back()->ItemKey(), "item_cap");
    ASSERT_EQ(combos.size(), combosBefore + 1);
    EXPECT_EQ(combos.back()->ComboKey(), "combo_armL");
    // An unknown key gives an empty result, which has to be tested before it is used, as the loop
    // above does.
    EXPECT_FALSE(MakeLootData("no_such_reward", 1));
}

} // namespace
} // namespace Content::Scripts::DataModels::Testing
