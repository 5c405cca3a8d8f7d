/*
 * Follows combos through their progress: unlocking and upgrading with shards, mastery by use,
 * equipping, the opening of slots, and the ways enemies and the randomiser choose. Much of it
 * rests on saved values, so tests write a save or relaunch the game and then read the same combo
 * again. The last two leave the player's progress alone and work on an enemy's combo picker and on
 * a randomiser with data of its own.
 */
#include "combat/combos/ComboRandomizer.h"
#include "combat/combos/CombosTest.h"
#include "economy/wallet/CurrenciesModel.h"
#include "world/root/GameManager.h"

namespace Vardello {
namespace {

using namespace Combat;
using ConditionType = ComboSlotUnlockCondition::ConditionType;
using ::testing::ElementsAre;

class ProgressionTest : public CombosTest {
protected:
    /// A Common skill of punches only.
    static RuntimeCombo& Skill() { return *Player().combos.Get(ComboNames::MASTER_1_1); }
    // Like its neighbours, this asks for the player anew on each call, so it still works after
    // Relaunch.
    static void GiveShards(int count) { Player().wallet->Add("SHARD_COMBO_MASTER_1_1", count); }
    static float Damage() { return Skill().GetDamage(Player().stats); }
};

TEST_F(ProgressionTest, ShardsUnlockAndUpgradeAComboAndItsDamageFollowsAtOnce)
{
    EXPECT_FALSE(Skill().TryUnlock());
    GiveShards(10);
    EXPECT_TRUE(Player().combos.HasAnyToUnlock());
    EXPECT_FALSE(Player().combos.HasAnyToUpgrade());
    ASSERT_TRUE(Skill().TryUnlock());
    EXPECT_TRUE(Player().combos.HasAnyToUpgrade());

    const float first = Damage();
    // Read before the upgrade, since afterwards it would speak of the level after that.
    const float promised = Skill().GetNextDamage(Player().stats);
    EXPECT_GT(promised, first);
    ASSERT_TRUE(Skill().TryUpgrade());
    EXPECT_FLOAT_EQ(Damage(), promised);
    EXPECT_FALSE(Skill().TryUpgrade());
    // Of the 10 shards, unlocking and one upgrade have used 9, which is why the second upgrade was
    // refused.
    EXPECT_EQ(Player().wallet->Get("SHARD_COMBO_MASTER_1_1"), 1);

    Player().stats.hands.SetExp(10);
    EXPECT_FLOAT_EQ(Damage(), promised + 1.2f * 10);

    Skill().MaxLevelAndTierCheats();
    EXPECT_FLOAT_EQ(Damage(), Skill().def->GetBaseDmg(50) + 12);
    // With shards in plenty, only the level limit can refuse the upgrade.
    GiveShards(100);
    EXPECT_FALSE(Skill().CanUpgrade());
    EXPECT_FALSE(Skill().TryUpgrade());

    Relaunch();
    EXPECT_TRUE(Skill().IsUnlocked());
    EXPECT_EQ(Skill().Level(), 50);
    EXPECT_EQ(Skill().Tier(), 5);
}

TEST_F(ProgressionTest, TheThousandthUseTriplesTheDamage)
{
    WriteSave(R"({"combo_COMBO_MASTER_1_1_mastery_uses": 998})");
    Relaunch();
    const float unpractised = Damage();
    int changes = 0;
    Skill().OnChanged.Subscribe(scope, [&] { ++changes; });

    // From 998 this is use 999, which changes neither damage nor level and raises no event. The
    // next one is the thousandth.
    Skill().Mastery()->AddUse();
    EXPECT_EQ(Skill().Mastery()->RemainingUses(), 1);
    EXPECT_EQ(Damage(), unpractised);
    Skill().Mastery()->AddUse();
    EXPECT_EQ(Skill().Mastery()->Level(), 1);
    EXPECT_EQ(Skill().Mastery()->Progress(), 0);
    EXPECT_FLOAT_EQ(Damage(), 3 * unpractised);
    EXPECT_EQ(changes, 1);
}

TEST_F(ProgressionTest, StarterCombosAreGivenOnceAndEquipmentIsSaved)
{
    PlayerComboInventory& inventory = Player().combos;
    RuntimeCombo* starter = inventory.ComboInSlot(0);
    ASSERT_NE(starter, nullptr);
    EXPECT_TRUE(starter->IsUnlocked());

    std::vector<std::pair<int, RuntimeCombo*>> changes;
    inventory.OnEquipChanged.Subscribe(scope,
                                       [&](int slot, RuntimeCombo* combo) { changes.emplace_back(slot, combo); });
    inventory.UnequipCombo(starter);
    // Taking off a combo that is not equipped must raise no second event.
    inventory.UnequipCombo(starter);
    inventory.EquipCombo(&Skill(), 2);
    EXPECT_THAT(changes, ElementsAre(std::pair(0, nullptr), std::pair(2, &Skill())));

    Relaunch();
    EXPECT_FALSE(Player().combos.HasComboInSlot(0));
    EXPECT_EQ(Player().combos.ComboInSlot(2), &Skill());
}

TEST_F(ProgressionTest, AbsurdSavedValuesStillGiveAPlayableCombo)
{
    for (const char* value : {"-7", "2147483647", "-2147483648", "1e308", "\"many\"", "[1]", "null"}) {
        SCOPED_TRACE(value);
        // This string is not formatted: the braces are an empty object, one more value of the
        // wrong type. The outer object stays open until the brace added after the loop.
        std::string save = R"({"combo_slot_1_unlocked": {})";
        for (const char* cell : {"unlocked", "level", "tier", "equipped_index", "mastery_uses", "mastery_level"})
            save += fmt::format(R"(, "combo_COMBO_MASTER_1_1_{}": {})", cell, value);
        WriteSave(save + "}");
        Relaunch();

        Skill().Mastery()->AddUse();
        EXPECT_TRUE(Skill().Level() >= 1 && Skill().Level() <= 50);
        EXPECT_TRUE(Skill().Tier() >= 1 && Skill().Tier() <= 5);
        EXPECT_FALSE(Skill().IsEquipped());
        EXPECT_TRUE(Skill().Mastery()->Progress() >= 0 && Skill().Mastery()->Progress() <= 1);
        EXPECT_TRUE(std::isfinite(Damage()) && Damage() > 0);
    }
}

TEST_F(ProgressionTest, EachSlotOpensOnceOnItsOwnCondition)
{
    Quests::QuestStorage& quests = *GameManager::FindQuests();
    // Each condition belongs to the slot of the same index. Slot 0 wants a kill from a certain
    // spawner, slot 1 any enemy_girl, slot 2 a combo that is no starter, slot 3 the first quest.
    // Slot 4 has none and is open from the start.
    const ComboSlotUnlockCondition conditions[] = {
        {.type = ConditionType::KillEnemy, .enemyKey = "enemy_punk", .spawnerKey = "some_spawner"},
        {.type = ConditionType::KillEnemy, .enemyKey = "enemy_girl", .spawnerKey = "NONE"},
        {.type = ConditionType::UnlockAnyNonStarterCombo},
        {.type = ConditionType::CompleteQuest, .questKey = quests.Quests().at(0)->Key()},
    };
    for (int slot = 0; slot < PlayerComboSlots::MAX_SLOTS; ++slot)
        SavableCache::Put(fmt::format("combo_slot_{}_unlocked", slot), false);
    PlayerComboSlots slots;
    slots.Initialize(conditions);
    std::vector<int> opened;
    slots.OnSlotUnlocked.Subscribe(scope, [&](int slot) { opened.push_back(slot); });
    EXPECT_TRUE(slots.IsSlotUnlocked(4));
    EXPECT_FALSE(slots.IsSlotUnlocked(5));

    // Neither may open a slot: this punk does not come from some_spawner, and BASIC is a starter
    // combo.
    Kill(Dummy(0, 5));
    Player().combos.Get(ComboNames::BASIC)->HardUnlock();
    EXPECT_THAT(opened, ElementsAre());

    Kill(Spawn("enemy_girl", {3, 0, 5}));
    Kill(Spawn("enemy_girl", {6, 0, 5}));
    Skill().HardUnlock();
    quests.OnQuestCompleted.Raise(*quests.Quests()[0]);
    EXPECT_THAT(opened, ElementsAre(1, 2, 3));
    // Only slot 0 was still closed.
    EXPECT_EQ(slots.UnlockAllSlotsCheat(), 1);
    EXPECT_EQ(*ReadSave().Find("combo_slot_0_unlocked"), Json(true));
}

TEST_F(ProgressionTest, AnEnemyPicksByWeightWithoutRepeatsAndWaitsForTheCooldown)
{
    EnemyComboProfiler& picker = *Dummy(0, 20).comboProfiler;
    picker.overrideMinCooldown.reset();
    // The negative weight keeps kick out, which leaves 3 against the firecracker's default of 1,
    // so punches should make up 3 / 4 of the picks. With 1000 picks the spread is about 0.014,
    // well within the 0.05 allowed. A noRepeatN of 2 bars the punch only once the last two uses
    // were both punches.
    picker.entries = {{.key = "punch", .weight = 3, .minCooldown = 1, .noRepeatN = 2},
                      {.key = "kick", .weight = -1},
                      {.key = "firecracker"}};
    const auto shareOfPunches = [&] {
        int punches = 0;
        for (int pick = 0; pick < 1000; ++pick) {
            const int index = picker.PickNextIndex();
            EXPECT_TRUE(index == 0 || index == 2);
            punches += index == 0;
        }
        return punches / 1000.0;
    };
    picker.MarkUsed(2);
    picker.MarkUsed(0);
    EXPECT_NEAR(shareOfPunches(), 0.75, 0.05);
    picker.MarkUsed(0);
    EXPECT_EQ(shareOfPunches(), 0);

    picker.EquipIndex(picker.comboExecutor, 0);
    // An index of -1 must not upset the punch equipped before it, whose cooldown of 1 s still
    // holds at 0.9 s and is over at 1.05 s.
    picker.EquipIndex(picker.comboExecutor, -1);
    EXPECT_FALSE(picker.SelectedComboHasTravelingAoeHit());
    RunFor(0.9f);
    EXPECT_FALSE(picker.CanAttack());
    RunFor(0.15f);
    EXPECT_TRUE(picker.CanAttack());

    // The attack is one more punch in a row, so the next choice can only be the firecracker.
    picker.Attack(&Player());
    picker.comboExecutor->Cancel();
    EXPECT_EQ(picker.GetSelectedIndex(), 2);
    EXPECT_TRUE(picker.SelectedComboHasTravelingAoeHit());
}

TEST_F(ProgressionTest, TheRandomiserReplacesCombosWithinItsLimits)
{
    auto& randomizer = SceneObject::Create("Randomizer").Add<ComboRandomizer>();
    randomizer.comboData = std::make_shared<ComboData>();
    randomizer.key = ComboNames::BASIC;
    for (const auto& [asked, made] : {std::pair{0, 1}, std::pair{12, 8}}) {
        randomizer.minStrikes = randomizer.maxStrikes = asked;
        randomizer.Randomize();
        // Still one entry on the second round: the combo is replaced under its key, not added
        // again.
        ASSERT_EQ(randomizer.comboData->entries.size(), 1u);
        EXPECT_EQ(randomizer.comboData->entries[0]->StrikeCount(), made);
    }

    randomizer.RandomizeAll();
    EXPECT_EQ(randomizer.comboData->entries.size(), 59u);
    // Both limits still stand at 12 from the loop, which would give 8 strikes. Three to five shows
    // that this combo has limits of its own here.
    const auto ultra = randomizer.comboData->GetByKey(ComboNames::STREET_ULTRA_1);
    EXPECT_TRUE(ultra->StrikeCount() >= 3 && ultra->StrikeCount() <= 5);
    EXPECT_NE(ultra->GetStrike(0), nullptr);
}

} // namespace
} // namespace Vardello
