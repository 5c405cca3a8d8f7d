/*
 * Checks how the key slots mirror the equipped combos. What a slot shows follows from the combos
 * that a living unit holds, so equipping, unequipping and the unit's end show through it without
 * the slot being written to. The click handlers are reactive values that wake their readers only
 * on a real change.
 */
#include "engine/reactive/Reaction.h"
#include "legacy/models/combos/CombosTest.h"

namespace Content::Scripts::DataModels {
namespace {

using Melee::MeleeKey;

class ComboSlotsModelTest : public Testing::CombosTest {
protected:
    ComboSlotsModel& Slots() const { return Model<ComboSlotsModel>(); }
};

TEST_F(ComboSlotsModelTest, ASlotShowsTheComboEquippedOnItsKeyOnAUnitThatLives)
{
    StartCombos();
    auto& slots = Slots();
    EXPECT_EQ(slots.SlotA().SlotType(), MeleeKey::A);
    EXPECT_EQ(slots.SlotD().SlotType(), MeleeKey::D);
    // A record that says equipped shows nothing until a unit holds the combo.
    auto& saved = Create("combo_armL");
    saved.SetIsEquipped(true);
    saved.SetMeleeKey(MeleeKey::C);
    EXPECT_TRUE(slots.SlotC().IsEmpty());

    auto player = Player();
    player->freeKeys = {MeleeKey::C, MeleeKey::D};
    auto& combo = Create("combo_armR");
    ASSERT_TRUE(combo.Ownership().TryEquip(*player));
    // Both combos now carry key C, and the slot picks the one that has an owner.
    EXPECT_EQ(slots.SlotC().Combo().get(), &combo);
    EXPECT_TRUE(slots.SlotA().IsEmpty());
    ASSERT_TRUE(combo.Ownership().TryUnEquip(*player));
    EXPECT_TRUE(slots.SlotC().IsEmpty());

    // Goes by the key in the record, C, and gives the saved combo the owner it lacked.
    saved.Ownership().ReEquipCombo(*player);
    EXPECT_EQ(slots.SlotC().Combo().get(), &saved);
    player->Destroy();
    EXPECT_EQ(saved.OwnerUnit(), nullptr);
    EXPECT_TRUE(slots.SlotC().IsEmpty());
}

TEST_F(ComboSlotsModelTest, SettingTheClickThatASlotHoldsWakesNobody)
{
    StartCombos();
    auto& slot = Slots().SlotB();
    int runs = 0;
    Engine::LifetimeController reading;
    Engine::React(reading.GetLifetime(), [&] {
        slot.OnNotEmptySlotClick();
        ++runs;
    });
    // Counting from here keeps the test independent of how often the reaction ran while it was set
    // up.
    const int before = runs;
    int clicks = 0;
    const auto click = std::make_shared<const std::function<void()>>([&clicks] { ++clicks; });
    slot.SetOnNotEmptySlotClick(click);
    EXPECT_EQ(runs, before + 1);
    // The same shared pointer again is no change, so the reaction stays asleep; the null further
    // down is one.
    slot.SetOnNotEmptySlotClick(click);
    EXPECT_EQ(runs, before + 1);
    (*slot.OnNotEmptySlotClick())();
    EXPECT_EQ(clicks, 1);
    slot.SetOnNotEmptySlotClick(nullptr);
    EXPECT_EQ(runs, before + 2);
    EXPECT_EQ(slot.OnEmptySlotClick(), nullptr);
}

TEST_F(ComboSlotsModelTest, ASlotThatTheConfigurationLacksCannotBeRead)
{
    auto slots = std::make_shared<Data::Scripts::ComboSlotsModelConfig>(
        Data::Scripts::ModelConfigLoader::ReadComboSlots(Engine::Assets::Load("legacy/test/combo_slots.json")));
    // Drops the entry behind slot D. The root still starts, and the error comes only when that
    // slot is read.
    slots->entries.pop_back();
    StartCombos({slots});
    EXPECT_NO_THROW(Slots().SlotC());
    EXPECT_THROW(Slots().SlotD(), std::logic_error);
}

} // namespace
} // namespace Content::Scripts::DataModels
