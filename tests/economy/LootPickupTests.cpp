/*
 * Drops loot into a running arena and follows it through the flying pickups to what the player
 * gains. The fixture reads the pickups straight from the scene, so "collected" means that none is
 * left there. Tests that look at hints, labels or combo popups put an Overlay into the service
 * slots once the arena is launched and before the first drop. Ground limits and prefabs come from
 * the GameManager's config, which some tests alter in place before dropping.
 */
#include "EconomyTest.h"
#include "combat/units/EnemyController.h"
#include "combat/units/SpawnerNames.h"
#include "content/units/Spawners.h"
#include "economy/loot/FloatingTextPluginBootstrap.h"
#include "economy/loot/LootDropper.h"
#include "economy/loot/LootKinds.h"
#include "economy/loot/LootParabolaMover.h"
#include "economy/loot/LootPickupGeneric.h"
#include "economy/loot/LootWindows.h"
#include "economy/loot/SimLootConfig.h"
#include "economy/potions/HealthPotion.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "foundation/util/FloatingNumber.h"
#include "foundation/util/FloatingTextHelper.h"
#include "ui/hud/overlays/LootItemViews.h"
#include "world/root/GameManager.h"

namespace Vardello::Loot {
namespace {

using std::make_shared;

/// Stands in for the overlay and the labels, and notes what pickups tell them.
class Overlay final : public Tracked, public ILootTexts, public IWorldLootLabels {
public:
    // Registers itself by address in both slots, so it has to stay in scope for as long as pickups
    // may report to it.
    Overlay()
    {
        Service<ILootTexts>::Set(this);
        Service<IWorldLootLabels>::Set(this);
    }

    void SpawnLootPickup(const ALootable&, std::optional<Color>) override {}
    void ShowComboShardRewardPopup(const ShardsLoot&, bool isNewCombo) override { newCombos.push_back(isNewCombo); }
    // The throttle state is a dummy, since the callee ignores it: each call is noted and reported
    // as shown.
    bool TrySpawnEnergyFullToast() override { return TrySpawnHealThrottled(unused, "energy full"); }
    // Keeps the last text alone, so a later hint replaces an earlier one.
    bool TrySpawnHealThrottled(float&, const std::string& text) override { return (hint = text, true); }
    void Bind(LootPickupGeneric& pickup) override { ++labels[pickup.loot->LootViewKey()]; }
    // The entry stays in the map at zero after the last unbind, which matters where a test
    // compares the whole map.
    void Unbind(LootPickupGeneric& pickup) override { --labels[pickup.loot->LootViewKey()]; }
    int CountByLootViewKey(std::string_view key) const override { return labels[std::string(key)]; }

    std::vector<bool> newCombos;
    std::string hint;
    // Mutable because the const count above uses operator[], which adds a zero entry for a key not
    // seen before.
    mutable std::map<std::string, int> labels;
    float unused = 0;
};

class LootPickupTest : public Testing::EconomyTest {
protected:
    static std::vector<LootPickupGeneric*> Pickups() { return Scenes::FindAll<LootPickupGeneric>(); }
    static SimLootConfig& Config() { return *GameManager::Instance()->simLootConfig; }
    // A scene that never held a pickup meets the condition too, so a test should first make sure
    // that something was dropped.
    bool RunUntilAllCollected()
    {
        return RunUntil([] { return Pickups().empty(); }, 4);
    }
};

TEST_F(LootPickupTest, AKillDropsLootThatFliesToThePlayerAndIsSaved)
{
    // Chances of 100 and equal bounds such as [12, 12] take the luck out of the drops, so the
    // totals below can be exact.
    LaunchArena([](SceneObject& level) {
        Content::AddSpawner(level, Asset(fmt::format(R"({{"key": "{}", "unit": "enemy_prison", "position": [0, 0, 14],
            "maxAlive": 1, "fillOnStart": true, "once": true, "params": {{"gold": [12, 12], "energy": [2, 2],
            "gems": {{"chance": 100, "amount": [3, 3]}}, "stats": {{"chance": 100, "amount": 4, "types": ["Legs"]}}}}}})",
                                                     SpawnerNames::GetNames().back())));
    });
    ASSERT_TRUE(RunUntil([] { return Scenes::FindFirst<EnemyController>() != nullptr; }));
    const float energy = Player().Energy();
    const float legs = Player().stats.legs.Exp();
    // Leaves room for one charge. With full potions, a potion charge among the drops would stay on
    // the ground and the wait for an empty scene would fail.
    Player().healthPotion->Restore(-1);

    The<EnemyController>().TakeDamage(&Player(), nullptr, 1e6f);
    // Gold, energy, gems and the Legs stat each make a pickup of their own, hence at least four.
    // The gold is still 0 after this, because a reward is given on arrival and not on the drop.
    ASSERT_TRUE(RunUntil([] { return Pickups().size() >= 4; }));
    EXPECT_EQ(Gold(), 0);
    ASSERT_TRUE(RunUntilAllCollected());

    // The amounts are read after a relaunch, so they prove what was saved and not just what was
    // held in memory.
    Relaunch();
    EXPECT_EQ(Gold(), 12);
    EXPECT_EQ(Wallet()["GEMS"], 3);
    EXPECT_EQ(Player().Energy(), energy + 2);
    EXPECT_EQ(Player().stats.legs.Exp(), legs + 4);
}

TEST_F(LootPickupTest, WhatThePlayerHasNoRoomForRestsUntilWalkedOver)
{
    LaunchArena();
    Overlay overlay;
    // One point below the full 100: the first 5 is cut to 1, and the second then finds no room and
    // stays on the ground.
    Player().SetEnergy(99);
    // Both set off, but only the first to arrive fits.
    LootDropper::Drop({make_shared<EnergyLoot>(5), make_shared<EnergyLoot>(5)}, {0, 0, 4});
    LootDropper::Drop(make_shared<PotionChargeLoot>(), {8, 0, 0});
    RunFor(2);
    EXPECT_EQ(Player().Energy(), 100);
    // The second energy and the potion charge, which the player with full potions cannot take
    // either.
    EXPECT_EQ(Pickups().size(), 2u);
    EXPECT_EQ(overlay.hint, "energy full");

    MovePlayerTo({6, 0, 0});
    EXPECT_EQ(overlay.hint, "Max Potions");
    // Room alone does not set a resting pickup off again: the energy stays at 50 until the player
    // walks back to where it lies, and then becomes 55.
    Player().SpendEnergy(50);
    RunFor(0.5f);
    EXPECT_EQ(Player().Energy(), 50);

    MovePlayerTo({});
    EXPECT_EQ(Player().Energy(), 55);
    EXPECT_EQ(Pickups().size(), 1u);
}

TEST_F(LootPickupTest, TheGroundLimitRefusesAllButQuestItems)
{
    LaunchArena();
    Overlay overlay;
    // Quest currency shares the "currency" view key with gold. At a limit of 0 the gold is refused
    // while the quest item still lands, so the label count is 1. Of the three energies two land,
    // and the null is skipped.
    Config().groundLootLimits = {{"energy", 2}, {"currency", 0}};
    LootDropper::Drop({make_shared<EnergyLoot>(), make_shared<EnergyLoot>(), make_shared<EnergyLoot>(), nullptr,
                       make_shared<CurrencyLoot>("GOLD"), make_shared<QuestCurrencyLoot>("QuestItem1")},
                      {0, 0, 4});
    EXPECT_EQ(overlay.labels, (std::map<std::string, int>{{"energy", 2}, {"currency", 1}}));

    ASSERT_TRUE(RunUntilAllCollected());
    EXPECT_EQ(overlay.labels["energy"], 0);
    EXPECT_EQ(Gold(), 0);

    int maxOnGround = 0;
    float ttlSeconds = 0;
    EXPECT_TRUE(Config().TryGetGroundLimits("energy", maxOnGround, ttlSeconds));
    EXPECT_EQ(maxOnGround, 2);
    // A kind without an entry returns false and sets both outputs to -1, overwriting the 2 left
    // from the call before.
    EXPECT_FALSE(Config().TryGetGroundLimits("gems", maxOnGround, ttlSeconds));
    EXPECT_EQ(maxOnGround, -1);
    EXPECT_EQ(ttlSeconds, -1);
}

TEST_F(LootPickupTest, APooledPickupCarriesNothingOverFromItsLastUse)
{
    LaunchArena();
    Overlay overlay;
    // Without their own prefab the shards arrive on a pickup with its mesh switched off and a
    // canvas added. The second round must again find exactly one canvas, and the potion charge
    // after the loop must find the mesh back on and no canvas.
    Config().shardsLootPrefab = {};
    for (int drop = 0; drop < 2; ++drop) {
        LootDropper::Drop(make_shared<ShardsLoot>("COMBO_MASTER_1_1"), {0, 0, 3});
        const SceneObject& pickup = Pickups().at(0)->Object();
        EXPECT_EQ(pickup.FindAllInChildren<Canvas>().size(), 1u);
        EXPECT_FALSE(pickup.FindInChildren<MeshRenderer>()->IsEnabled());
        ASSERT_TRUE(RunUntilAllCollected());
    }
    // Only the first shards of a combo count as new.
    EXPECT_THAT(overlay.newCombos, testing::ElementsAre(true, false));

    LootDropper::Drop(make_shared<PotionChargeLoot>(), {0, 0, 3});
    EXPECT_TRUE(Pickups().at(0)->Object().FindInChildren<MeshRenderer>()->IsEnabled());
    EXPECT_EQ(Pickups().at(0)->Object().FindInChildren<Canvas>(), nullptr);
}

TEST_F(LootPickupTest, ArrivesEvenInVeryLongFrames)
{
    LaunchArena();
    // Each step now covers twenty times the game time, so a pickup can pass its moment of arrival
    // within a single frame.
    Time::SetDeveloperSpeed(20);
    LootDropper::Drop(make_shared<CurrencyLoot>("GOLD", 7), {1, 0, 6});
    Step(10);
    EXPECT_EQ(Gold(), 7);
}

TEST_F(LootPickupTest, EveryRewardHasACardThatRefusesOtherKinds)
{
    LaunchArena();
    // Makes a fresh card from the prefab the config picks for the loot; the returned reference
    // belongs to that instance in the scene.
    const auto cardFor = [](const LootPtr& loot) -> LootRewardItemView& {
        return Config().GetViewPrefabForLoot(loot.get()).Instantiate().Get<LootRewardItemView>();
    };
    for (const LootPtr& loot :
         LootList{make_shared<CurrencyLoot>("GOLD", 12), make_shared<EnergyLoot>(12), make_shared<GemsLoot>(12),
                  make_shared<PotionChargeLoot>("", 12), make_shared<StatLoot>(Stats::MainStatType::Jump, 12),
                  make_shared<ShardsLoot>("COMBO_BASIC", 12)}) {
        LootRewardItemView& card = cardFor(loot);
        card.Bind(loot);
        EXPECT_EQ(card.amountText->GetText(), "12") << loot->ToString();
    }

    // The expected error is announced before the call that logs it. The card is picked for gems
    // but handed energy.
    ExpectError("[GemsLootView] Expected GemsLoot");
    cardFor(make_shared<GemsLoot>()).Bind(LootPtr(make_shared<EnergyLoot>()));
}

TEST_F(LootPickupTest, ShardsCanUnlockAndEquipTheirCombo)
{
    LaunchArena();
    // One shard is enough here: the combo is unlocked and put into slot 0, and COMBO_BASIC is no
    // longer equipped.
    ShardsLoot("COMBO_MASTER_1_1", 1, true, 0).Collect(&Player());
    ASSERT_NE(Player().combos.ComboInSlot(0), nullptr);
    EXPECT_EQ(Player().combos.ComboInSlot(0)->Key(), "COMBO_MASTER_1_1");
    EXPECT_FALSE(Player().combos.Get("COMBO_BASIC")->IsEquipped());

    ExpectError("Not enough shards to unlock COMBO_MASTER_1_2");
    ShardsLoot("COMBO_MASTER_1_2", 0.5, true, 0).Collect(&Player());
    ExpectError("Slot 9 is locked");
    ShardsLoot("COMBO_MASTER_1_2", 2, true, 9).Collect(&Player());
    // Neither failure costs anything: 0.5 from the refused unlock and 2 from the locked slot are
    // both still in the wallet, and slot 0 keeps its combo.
    EXPECT_EQ(Wallet()["SHARD_COMBO_MASTER_1_2"], 2.5);
    EXPECT_EQ(Player().combos.ComboInSlot(0)->Key(), "COMBO_MASTER_1_1");
}

TEST_F(LootPickupTest, PickupsLeftBehindDoNotEndTheSupply)
{
    LaunchArena();
    Config().groundLootLimits = {{"energy", 2}};
    Player().SetEnergy(100);
    // Three pointers to one record. The player is full, so the two that the limit admits stay
    // lying far away.
    LootDropper::Drop(LootList(3, make_shared<EnergyLoot>(5)), {20, 0, 0});
    EXPECT_EQ(Pickups().size(), 2u);

    Player().SetEnergy(0);
    LootDropper::Drop(make_shared<EnergyLoot>(5), {0, 0, 3});
    RunFor(2);
    EXPECT_EQ(Player().Energy(), 5);
    // The near pickup was let through and collected while both old ones remain, so pickups left
    // behind neither block a new drop nor get removed for it.
    EXPECT_EQ(Pickups().size(), 2u);
}

TEST_F(LootPickupTest, ATossPeaksHalfWayAndEndsExactly)
{
    auto& mover = SceneObject::Create("Coin").Add<LootParabolaMover>();
    mover.duration = 1;
    mover.Init({}, {4, 0, 0}, 2);
    // Half of the duration of 1 should give x = 2 and the full height of 2. The tolerance allows
    // for frames that do not end exactly on the half.
    RunFor(0.5f);
    EXPECT_LT(Distance(mover.Object().Position(), Vec3(2, 2, 0)), 0.1f);
    RunFor(0.6f);
    // Compared exactly: at 1.1 the toss is over, and the mover must have been set on its target
    // and not merely come near it.
    EXPECT_EQ(mover.Object().Position(), Vec3(4, 0, 0));
}

TEST_F(LootPickupTest, FloatingTextsNeedATemplateOrANumberInTheScene)
{
    using Slot = ::Content::Scripts::Utils::Service<FloatingTextHelper>;
    SceneObject::Create("Bare").Add<FloatingTextPluginBootstrap>();
    EXPECT_EQ(Slot::Get(), nullptr);

    // The number has to be in the scene before the bootstrap is added. No step is run in between,
    // so the search happens as the component is added.
    FloatingNumber::DefaultTemplate().Instantiate();
    SceneObject::Create("BesideANumber").Add<FloatingTextPluginBootstrap>();
    EXPECT_NE(Slot::Get(), nullptr);
}

} // namespace
} // namespace Vardello::Loot
