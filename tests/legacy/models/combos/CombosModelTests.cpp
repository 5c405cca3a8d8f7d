/*
 * Takes combos through their life: creation from a configured kind, equipping, hits and cooldown,
 * damage estimates, saving and loading. Equipping takes a free key, puts a chain of the hits'
 * copies for that key into the unit's combo tree and makes the combo listen to the unit's stance;
 * the id of the chain's root links stance events back to the combo. The saved equipped state is
 * separate from ownership: a loaded combo knows its key and id but has no unit until it is
 * re-equipped. The fake units expose mana, parameters and free keys as fields, so effects are read
 * directly.
 */
#include "legacy/models/combos/CombosTest.h"

namespace Content::Scripts::DataModels {
namespace {

using Melee::MeleeKey;
using Stats::StatParameters;

class CombosModelTest : public Testing::CombosTest {};

TEST_F(CombosModelTest, ACreatedComboIsEquippedOnTheFirstFreeKeyAndComesBackFromTheFileEquipped)
{
    StartCombos();
    EXPECT_EQ(Combos().CreateCombo("guid-unknown", "combo_unknown", true), nullptr);
    auto combo = Combos().CreateCombo("guid-saved", "combo_armR", true);
    // Created as unsaved, so it is gone after the restart below, where a single combo is left.
    Combos().CreateCombo("guid-unsaved", "combo_armR", false);
    ASSERT_NE(combo, nullptr);
    EXPECT_EQ(combo->Guid(), "guid-saved");
    EXPECT_EQ(combo->ComboKey(), "combo_armR");
    EXPECT_EQ(combo->Data().MeleeKey->Value(), "A");
    EXPECT_EQ(combo->Rarity(), Data::Scripts::Rarity::Common);
    EXPECT_EQ(combo->ComboId(), ComboModel::NOT_EQUIPPED_ID);
    EXPECT_FALSE(combo->IsEquipped());
    // The configured key without a skill hit is passed over; the repeated hit stays.
    ASSERT_EQ(combo->SkillHits().size(), 3u);
    EXPECT_EQ(combo->SkillHits()[0], combo->SkillHits()[2]);

    auto player = Player();
    // B is taken although C comes first in the list: the order of the keys decides, not their
    // place among the free ones.
    player->freeKeys = {MeleeKey::C, MeleeKey::B};
    ASSERT_TRUE(combo->Ownership().TryEquip(*player));
    EXPECT_EQ(combo->MeleeKey(), MeleeKey::B);
    EXPECT_EQ(player->freeKeys, std::vector<MeleeKey>{MeleeKey::C});
    EXPECT_TRUE(combo->IsPlayerOwner());
    EXPECT_EQ(combo->OwnerUnit(), player.get());
    EXPECT_EQ(player->combos, std::vector<std::shared_ptr<ComboModel>>{combo});
    // The chain in the tree is the hits' copies for key B, first at the root.
    auto& tree = player->Tree();
    ASSERT_EQ(tree.Roots(), std::vector<int>{combo->ComboId()});
    EXPECT_EQ(tree.Get(combo->ComboId()), combo->SkillHits()[0]->GetComboItem(MeleeKey::B));
    EXPECT_EQ(tree.GetCandidates(combo->ComboId()).size(), 1u);
    EXPECT_EQ(Combos().EquippedPlayerCombos(), std::vector<std::shared_ptr<ComboModel>>{combo});
    const int savedRoot = combo->ComboId();
    // The unit goes before the save. The record keeps its equipped state and key without it, as
    // the loaded combo shows.
    player.reset();

    Utils::Service<IUserDataService>::Require().SaveUserData();
    // This restart does not go through StartCombos, so the wired hits have to be passed again;
    // without them the hits have no combo items to build a chain from.
    RestartRoot({WiredSkillHits()});
    EXPECT_EQ(Combos().All().size(), 1u);
    auto& loaded = Combos().GetByGuid("guid-saved");
    EXPECT_TRUE(loaded.IsEquipped());
    EXPECT_TRUE(loaded.IsPlayerOwner());
    EXPECT_EQ(loaded.MeleeKey(), MeleeKey::B);
    // The root id comes back from the file as it was, but there is no owner yet and the slot stays
    // empty until ReEquipCombo runs.
    EXPECT_EQ(loaded.ComboId(), savedRoot);
    EXPECT_EQ(loaded.OwnerUnit(), nullptr);
    EXPECT_TRUE(Model<ComboSlotsModel>().SlotB().IsEmpty());

    auto again = Player();
    // Takes the recorded key B out of the new unit's free keys and builds the chain in that unit's
    // own tree.
    loaded.Ownership().ReEquipCombo(*again);
    EXPECT_EQ(loaded.OwnerUnit(), again.get());
    EXPECT_EQ(again->freeKeys, (std::vector<MeleeKey>{MeleeKey::A, MeleeKey::C, MeleeKey::D}));
    EXPECT_EQ(again->Tree().Roots(), std::vector<int>{loaded.ComboId()});
    EXPECT_EQ(Model<ComboSlotsModel>().SlotB().Combo().get(), &loaded);
}

TEST_F(CombosModelTest, FourCombosTakeTheFourKeysInOrderAndAFreedKeyGoesToTheNextOne)
{
    StartCombos();
    auto unit = Enemy();
    std::vector<ComboModel*> combos;
    for (int index = 0; index < 5; ++index)
        combos.push_back(&Create("combo_armL"));
    for (int index = 0; index < 4; ++index)
        ASSERT_TRUE(combos[index]->Ownership().TryEquip(*unit));
    // No key is left, so the fifth combo is refused and stays unequipped.
    EXPECT_FALSE(combos[4]->Ownership().TryEquip(*unit));
    EXPECT_FALSE(combos[4]->IsEquipped());
    EXPECT_FALSE(combos[4]->IsPlayerOwner());
    EXPECT_EQ(unit->Tree().Roots().size(), 4u);

    // Read before unequipping, which resets ComboId to NOT_EQUIPPED_ID.
    const int chainOfB = combos[1]->ComboId();
    ASSERT_TRUE(combos[1]->Ownership().TryUnEquip(*unit));
    // A second call reports failure, because the unit no longer holds the combo.
    EXPECT_FALSE(combos[1]->Ownership().TryUnEquip(*unit));
    EXPECT_EQ(combos[1]->ComboId(), ComboModel::NOT_EQUIPPED_ID);
    EXPECT_EQ(combos[1]->OwnerUnit(), nullptr);
    EXPECT_EQ(unit->Tree().Get(chainOfB), nullptr);
    EXPECT_EQ(unit->freeKeys, std::vector<MeleeKey>{MeleeKey::B});

    ASSERT_TRUE(combos[4]->Ownership().TryEquip(*unit));
    EXPECT_EQ(combos[4]->MeleeKey(), MeleeKey::B);
    std::vector<MeleeKey> order;
    for (const auto& combo : unit->combos)
        order.push_back(combo->MeleeKey());
    // The unit's list is in key order: the fifth combo, equipped last, lands at position 1 in B's
    // place and not at the end.
    EXPECT_EQ(order, (std::vector<MeleeKey>{MeleeKey::A, MeleeKey::B, MeleeKey::C, MeleeKey::D}));
    EXPECT_EQ(unit->combos[1].get(), combos[4]);
}

TEST_F(CombosModelTest, TheStancesHitsMoveTheComboAndTheRecoveryOfItsLastHitPutsItOnCooldown)
{
    StartCombos();
    auto unit = Enemy();
    auto& combo = Create("combo_armR");
    auto& other = Create("combo_armL");
    float toldCooldown = 0;
    combo.onCooldown = [&](float seconds) { toldCooldown = seconds; };
    ASSERT_TRUE(combo.Ownership().TryEquip(*unit));
    ASSERT_TRUE(other.Ownership().TryEquip(*unit));
    const int root = combo.ComboId();
    EXPECT_EQ(combo.CurrentHit(), nullptr);
    EXPECT_EQ(combo.NextHit(), combo.SkillHits()[0]);

    // The id names the chain, so a hit of the other combo on the same stance leaves this one where
    // it was.
    unit->stance.OnUseHit(other.ComboId(), 1);
    EXPECT_EQ(combo.LastUsedHitIndex(), ComboModel::START_HIT_INDEX);
    unit->stance.OnUseHit(root, 1);
    EXPECT_EQ(combo.CurrentHit(), combo.SkillHits()[1]);
    EXPECT_EQ(combo.NextHit(), combo.SkillHits()[2]);
    // Position 1 is not the last of the three hits, so its recovery starts no cooldown.
    unit->stance.OnPlayHit(root, 1);
    EXPECT_EQ(combo.Cooldown(), 0);

    unit->stance.OnUseHit(root, 2);
    // Position 2 is the last hit. Its recovery starts the full 3 s, as this unit has no
    // intelligence set, tells the callback, returns the position to the start, takes 5 of the 100
    // mana and clears the unit's last used combo once.
    unit->stance.OnPlayHit(root, 2);
    EXPECT_FLOAT_EQ(combo.Cooldown(), 3);
    EXPECT_FLOAT_EQ(toldCooldown, 3);
    EXPECT_EQ(combo.LastUsedHitIndex(), ComboModel::START_HIT_INDEX);
    EXPECT_EQ(combo.NextHit(), combo.SkillHits()[0]);
    EXPECT_DOUBLE_EQ(unit->mana, 95);
    EXPECT_EQ(unit->lastUsedComboClears, 1);
    EXPECT_FALSE(combo.IsAvailableToUse());
    // The cooldown belongs to one combo, not to the unit.
    EXPECT_TRUE(other.IsAvailableToUse());

    // On cooldown the hits are not followed, and the last one finishes nothing again.
    unit->stance.OnUseHit(root, 1);
    unit->stance.OnPlayHit(root, 2);
    EXPECT_EQ(combo.LastUsedHitIndex(), ComboModel::START_HIT_INDEX);
    EXPECT_DOUBLE_EQ(unit->mana, 95);

    // 3 s at 60 updates a second take about 180 frames; the bound of 200 ends the loop even if the
    // timer does not run out.
    for (int frame = 0; frame < 200 && combo.Cooldown() > 0; ++frame)
        Model<CombosModel>().OnUpdate(1.f / 60);
    EXPECT_LE(combo.Cooldown(), 0);
    // The last step may carry the timer below zero by less than one frame, so ready means zero or
    // less, not equal to zero.
    EXPECT_GT(combo.Cooldown(), -1.f / 60);
    EXPECT_TRUE(combo.IsAvailableToUse());

    // Once off the unit, its stance is no longer heard.
    ASSERT_TRUE(combo.Ownership().TryUnEquip(*unit));
    unit->stance.OnUseHit(root, 1);
    EXPECT_EQ(combo.LastUsedHitIndex(), ComboModel::START_HIT_INDEX);
}

TEST_F(CombosModelTest, TheHitPositionWrapsAroundTheHitsAndAComboWithoutHitsHasNone)
{
    Data::Scripts::CombosModelConfig config;
    config.entries.push_back({});
    config.entries.back().key = "combo_empty";
    // No skill hit has this key, so it is passed over and the combo ends up with no hits.
    config.entries.back().skillHitKeys = {"hit_missing"};
    config.entries.push_back({});
    config.entries.back().key = "combo_armR";
    config.entries.back().skillHitKeys = {"hit_jab", "hit_kick", "hit_knee_and_fist"};
    StartCombos({std::make_shared<Data::Scripts::CombosModelConfig>(config)});
    auto& combo = Create("combo_armR");
    const auto& hits = combo.SkillHits();
    // Each row: the last used index, and the positions of the current and the next hit (-1 for none).
    struct Row {
        int lastUsed;
        int current;
        int next;
    };
    // With three hits, 4 wraps to 1 and the next is 2. For -5 there is no current hit, and the
    // next position, -4, wraps upwards to 2; the plain C++ remainder would be -1, outside the
    // list.
    for (const Row& row : {Row{-1, -1, 0}, Row{0, 0, 1}, Row{2, 2, 0}, Row{4, 1, 2}, Row{-5, -1, 2}}) {
        SCOPED_TRACE(row.lastUsed);
        combo.SetLastUsedHitIndex(row.lastUsed);
        EXPECT_EQ(combo.CurrentHit(), row.current < 0 ? nullptr : hits[row.current]);
        EXPECT_EQ(combo.NextHit(), hits[row.next]);
    }

    auto& empty = Create("combo_empty");
    empty.SetLastUsedHitIndex(0);
    EXPECT_EQ(empty.CurrentHit(), nullptr);
    EXPECT_EQ(empty.NextHit(), nullptr);
    EXPECT_EQ(empty.MaxPossibleHits(), 0);
    // Equipped without a chain: nothing to take out of the tree.
    auto unit = Enemy();
    ASSERT_TRUE(empty.Ownership().TryEquip(*unit));
    // Being equipped does not guarantee an id: without a first hit there is no root, so code that
    // looks a combo up in the tree has to allow for NOT_EQUIPPED_ID.
    EXPECT_EQ(empty.ComboId(), ComboModel::NOT_EQUIPPED_ID);
    EXPECT_FALSE(empty.Ownership().TryUnEquip(*unit));
    EXPECT_TRUE(empty.IsEquipped());
}

TEST_F(CombosModelTest, TheOwnersIntelligenceShortensTheCooldownDownToATenthOfASecond)
{
    StartCombos();
    // Each row: the owner's intelligence and the cooldown that a 3 s combo gets.
    for (const auto& [intelligence, cooldown] :
         {std::pair{0., 3.f}, {2., 2.4f}, {9.5, 0.15f}, {10., 0.1f}, {30., 0.1f}}) {
        SCOPED_TRACE(intelligence);
        // A new unit for each row has its four keys free; one shared unit would run out of them at
        // the fifth combo.
        auto unit = Enemy();
        unit->parameters[StatParameters::Intelligence] = intelligence;
        auto& combo = Create("combo_armR");
        ASSERT_TRUE(combo.Ownership().TryEquip(*unit));
        // Each point takes a tenth off: 3 x (1 - 0.2) = 2.4 and 3 x (1 - 0.95) = 0.15. At 10 the
        // product is 0 and at 30 it is negative, so both end at the floor of 0.1 s.
        EXPECT_FLOAT_EQ(combo.MaxCooldown(), cooldown);
    }
}

TEST_F(CombosModelTest, TheManaCostIsTakenEvenBelowZeroUnlessTheOwnerPaysNoMana)
{
    StartCombos();
    auto free = Enemy();
    free->freeManaCost = true;
    free->mana = 0;
    auto& freeCombo = Create("combo_armL");
    ASSERT_TRUE(freeCombo.Ownership().TryEquip(*free));
    EXPECT_TRUE(freeCombo.IsAvailableToUse());
    // ForceCooldown does the charging itself; this owner is exempt, so the mana stays at 0.
    freeCombo.ForceCooldown();
    EXPECT_DOUBLE_EQ(free->mana, 0);

    auto poor = Enemy();
    poor->mana = 3;
    auto& combo = Create("combo_armL");
    ASSERT_TRUE(combo.Ownership().TryEquip(*poor));
    EXPECT_FALSE(combo.IsAvailableToUse());
    // 3 - 5 = -2: too little mana makes the combo unavailable, but it does not stop the payment
    // once a cooldown is forced.
    combo.ForceCooldown();
    EXPECT_DOUBLE_EQ(poor->mana, -2);
    // Ends the cooldown so that mana alone decides the next checks. The limit is inclusive: 5 is
    // enough for a cost of 5.
    combo.SetCooldownTimer(0);
    poor->mana = 4.9;
    EXPECT_FALSE(combo.IsAvailableToUse());
    poor->mana = 5;
    EXPECT_TRUE(combo.IsAvailableToUse());
    // Has no owner, so it cannot be used although it was never on cooldown.
    EXPECT_FALSE(Create("combo_armL").IsAvailableToUse());
}

TEST_F(CombosModelTest, AComboIsOfferedOnlyAgainstTheGroupsItTargetsAndOnlyForItsOwnPurpose)
{
    StartCombos();
    auto unit = Enemy();
    auto& attack = Create("combo_armL");  // Light and Medium
    auto& picky = Create("combo_armR");   // Light, and never against an attacker
    auto& defence = Create("combo_legL"); // a defence against Heavy
    for (auto* combo : {&attack, &picky, &defence})
        ASSERT_TRUE(combo->Ownership().TryEquip(*unit));

    using Flags = UnitGroupFlags;
    const auto both = static_cast<Flags>(static_cast<int>(Flags::Light) | static_cast<int>(Flags::Medium));
    const auto lightHeavy = static_cast<Flags>(static_cast<int>(Flags::Light) | static_cast<int>(Flags::Heavy));
    // Every group in the flags must be among the combo's targets, and there must be at least one.
    // Light with Medium passes, Light with Heavy fails on Heavy, and None fails although it holds
    // nothing outside the targets.
    for (const auto& [flags, expected] : {std::pair{Flags::None, false},
                                          {Flags::Light, true},
                                          {both, true},
                                          {lightHeavy, false},
                                          {Flags::Heavy, false}}) {
        SCOPED_TRACE(static_cast<int>(flags));
        EXPECT_EQ(attack.IsInTargetGroup(flags), expected);
    }

    auto girl = Enemy("punks_girl");      // Light
    auto fatman = Enemy("police_fatman"); // Light and Heavy
    // Without a target there is no group to check; the purpose and the combo's own readiness
    // decide.
    EXPECT_TRUE(attack.IsAvailableToAttack(nullptr));
    EXPECT_TRUE(attack.IsAvailableToAttack(girl.get()));
    EXPECT_FALSE(attack.IsAvailableToAttack(fatman.get()));
    EXPECT_FALSE(attack.IsAvailableToDefend(nullptr));
    girl->attacking = true;
    EXPECT_TRUE(attack.IsAvailableToAttack(girl.get()));
    // Light is a target of this combo, so the refusal comes from the attacking state alone, as the
    // check after its reset confirms.
    EXPECT_FALSE(picky.IsAvailableToAttack(girl.get()));
    girl->attacking = false;
    EXPECT_TRUE(picky.IsAvailableToAttack(girl.get()));

    EXPECT_FALSE(defence.IsAvailableToAttack(nullptr));
    EXPECT_TRUE(defence.IsAvailableToDefend(nullptr));
    // This unit is Heavy but also Light, which the combo does not target.
    EXPECT_FALSE(defence.IsAvailableToDefend(fatman.get()));
    // The temporary unit lives to the end of the full expression, so the raw pointer is valid
    // throughout the call.
    EXPECT_FALSE(defence.IsAvailableToDefend(Enemy("player").get()));
    defence.ForceCooldown();
    EXPECT_FALSE(defence.IsAvailableToDefend(nullptr));
}

TEST_F(CombosModelTest, DamageEstimatesShareTheComboTermBetweenTheHitsWithHalfForTheFinisher)
{
    StartCombos();
    auto unit = Enemy();
    unit->parameters = {{StatParameters::Strength, 10}, {StatParameters::Arms, 4}, {StatParameters::Legs, 6}};
    auto& single = Create("combo_armL");
    auto& triple = Create("combo_armR"); // jab, kick, jab: Arms, Legs, Arms
    // The estimate needs the owner's parameters; for a combo without an owner the call reports
    // this error and returns 0.
    ExpectError("Invoke only when equipped");
    EXPECT_EQ(single.GetCurrentDamageByLimb("Arms", 1), 0);
    ASSERT_TRUE(single.Ownership().TryEquip(*unit));
    ASSERT_TRUE(triple.Ownership().TryEquip(*unit));

    // A single hit: 10 x 0.3 + 4 + (10 x 3 x (rarity + 1) + 30).
    EXPECT_DOUBLE_EQ(single.GetCurrentDamageByLimb("Arms", 1), 67);
    // Each merge raises the rarity by one. From 0 to 2 the combo term grows from 60 to 10 x 3 x 3
    // + 30 = 120, and 7 more gives 127.
    single.UpgradeByMerge();
    single.UpgradeByMerge();
    EXPECT_DOUBLE_EQ(single.GetCurrentDamageByLimb("Arms", 1), 127);
    // Three hits: a quarter of the combo term each for the first two, half for the third.
    EXPECT_EQ(triple.MaxPossibleHits(), 3);
    EXPECT_DOUBLE_EQ(triple.GetCurrentDamageByLimb("Arms", 1), 7 + 60 * 0.25);
    // The limb picks the parameter that is added: 3 + 6 for Legs, 3 + 4 for Arms. The hit number
    // counts from 1 here.
    EXPECT_DOUBLE_EQ(triple.GetCurrentDamageByLimb("Legs", 2), 9 + 60 * 0.25);
    EXPECT_DOUBLE_EQ(triple.GetCurrentDamageByLimb("Arms", 3), 7 + 60 * 0.5);
    // The whole combo leaves the rarity out, and both jabs count as the finishing hit.
    triple.UpgradeByMerge();
    // The first jab gets 30 here and not the 15 of its single estimate, so the total of 98 is more
    // than the 22 + 24 + 37 = 83 of the three estimates above.
    EXPECT_DOUBLE_EQ(triple.GetAllComboDamage(unit.get()), (7 + 30) + (9 + 15) + (7 + 30));
    ExpectError("Unit cannot be null");
    EXPECT_EQ(triple.GetAllComboDamage(nullptr), 0);

    auto target = Enemy();
    target->health = 37;
    // The hit index counts from 0 here, and the rarity is included. After one merge the combo term
    // is 90, so the last hit does 7 + 45 = 52 and the first 7 + 22.5 = 29.5, on either side of 37.
    EXPECT_TRUE(triple.WillKillTarget(target.get(), "Arms", 2));
    EXPECT_FALSE(triple.WillKillTarget(target.get(), "Arms", 0));
    // Just above the 22 that the first hit does at rarity 0, so it kills only because the merge
    // raised it to 29.5.
    target->health = 22.1;
    EXPECT_TRUE(triple.WillKillTarget(target.get(), "Arms", 0));
    target->dead = true;
    EXPECT_FALSE(triple.WillKillTarget(target.get(), "Arms", 2));
    EXPECT_FALSE(triple.WillKillTarget(nullptr, "Arms", 2));
}

TEST_F(CombosModelTest, UnequippedPlayerCombosAreThoseThePlayersLimbsCanPlay)
{
    StartCombos();
    auto& jab = Create("combo_armL");
    // With no player set there are no limbs to judge by, and the list is empty rather than full.
    EXPECT_TRUE(Combos().UnequippedPlayerCombos().empty());
    auto player = Player();
    player->parameters = {{StatParameters::Arms, 1}};
    PlayerComboOwner::Set(Engine::Ref<IComboOwner>(player.get()));
    EXPECT_EQ(Combos().UnequippedPlayerCombos().size(), 1u) << "a player who comes later is seen at the next read";
    // Needs both Arms and Legs. The player has no Legs entry yet, which reads as 0, so this combo
    // stays off the list until one is set.
    auto& mixed = Create("combo_armR");
    Create("combo_legL"); // not for the player
    EXPECT_EQ(Combos().UnequippedPlayerCombos(), std::vector<std::shared_ptr<ComboModel>>{Combos().All()[0]});
    player->parameters[StatParameters::Legs] = 1;
    auto& later = Create("combo_long_full");
    EXPECT_EQ(Combos().UnequippedPlayerCombos().size(), 3u);
    ASSERT_TRUE(jab.Ownership().TryEquip(*player));
    // All() is in order of creation: 0 is the jab, now equipped, 1 the mixed one, 2 the leg combo
    // that is not for the player, 3 the later one.
    EXPECT_EQ(Combos().UnequippedPlayerCombos(),
              (std::vector<std::shared_ptr<ComboModel>>{Combos().All()[1], Combos().All()[3]}));
    EXPECT_EQ(Combos().EquippedPlayerCombos().size(), 1u);
    EXPECT_TRUE(mixed.Ownership().IsAvailableToEquip(*player));
    EXPECT_TRUE(later.Ownership().IsAvailableToEquip(*player));
    // The owner is set through a global call and not on a model of this root, so it is cleared
    // while the player still exists.
    PlayerComboOwner::Set(nullptr);
}

TEST_F(CombosModelTest, CheatsGiveUnsavedCombosOfEveryKindOrOfThePresetSet)
{
    StartCombos();
    Combos().GivePresetCombos();
    ASSERT_EQ(Combos().All().size(), 1u);
    EXPECT_EQ(Combos().All()[0]->ComboKey(), "combo_long_full");
    // The length of a GUID in text form: 32 digits and 4 hyphens.
    EXPECT_EQ(Combos().All()[0]->Guid().size(), 36u);
    // Adds one of each kind without regard to what is already there, so combo_long_full ends up in
    // the list twice.
    Combos().GiveAllPlayerCombos();
    std::vector<std::string> kinds;
    for (const auto& combo : Combos().All())
        kinds.push_back(combo->ComboKey());
    EXPECT_EQ(kinds, (std::vector<std::string>{"combo_long_full", "combo_armL", "combo_armR", "combo_legL",
                                               "combo_long_full"}));
    // Saving changes nothing for these combos: both cheats create them as unsaved, and the
    // restarted root has none.
    Utils::Service<IUserDataService>::Require().SaveUserData();
    RestartRoot({WiredSkillHits()});
    EXPECT_TRUE(Combos().All().empty());
}

} // namespace
} // namespace Content::Scripts::DataModels
