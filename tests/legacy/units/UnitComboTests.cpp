/*
 * Checks how a unit's combo owner deals with cooldowns, target groups and manual attacks. The
 * tests equip the punk through Equip, set her cooldowns and primary target by hand, and read the
 * answer at once, without running a frame themselves.
 */
#include "engine/character/CharacterCombat.h"
#include "legacy/models/combos/CombosModel.h"
#include "legacy/units/LegacyUnitTest.h"
#include "legacy/units/states/UnitStates.h"

#include <fmt/format.h>

#include <limits>

namespace Content::Scripts::DataModels::Testing {
namespace {

using States::UnitStates;
using Units::Unit;

/// A unit of no particular kind.
class PlainUnit final : public Unit {};

/// A punk with combos of the test configuration, and a policeman of the groups Light and Heavy beside her.
class UnitComboTest : public LegacyUnitTest {
protected:
    UnitComboTest()
    {
        punk.Setup(UnitModelOf("punks_girl"), nullptr);
        police.Setup(UnitModelOf("police_fatman"), nullptr);
    }

    std::shared_ptr<ComboModel> Equip(const std::string& comboKey)
    {
        // Numbered by the combos she already has, so the first is "combo-0" and the next
        // "combo-1", and their names do not clash.
        auto combo = Model<CombosModel>().CreateCombo(fmt::format("combo-{}", punk.ComboOwner().Combos().size()),
                                                      comboKey, false);
        combo->Ownership().TryEquip(punk.ComboOwner());
        return combo;
    }

    PlainUnit& punk = MakeUnit<PlainUnit>({0, 0, 0}, "Punk");
    PlainUnit& police = MakeUnit<PlainUnit>({0, 0, 1.5f}, "Police");
};

TEST_F(UnitComboTest, TheClosestCooldownIsNothingWhileAnyComboIsReady)
{
    EXPECT_EQ(punk.ComboOwner().GetClosestNotAvailableComboCooldown(), std::numeric_limits<float>::max())
        << "no combos";
    const auto first = Equip("combo_armL");
    const auto second = Equip("combo_long_full");
    first->ForceCooldown();
    EXPECT_EQ(punk.ComboOwner().GetClosestNotAvailableComboCooldown(), 0) << "the second is ready";
    second->ForceCooldown();
    first->SetCooldownTimer(0.5f);
    // The second combo's full cooldown comes from the configuration and may be shorter than 0.5 s,
    // so the expected value is worked out as the smaller of the two.
    EXPECT_FLOAT_EQ(punk.ComboOwner().GetClosestNotAvailableComboCooldown(), std::min(0.5f, second->Cooldown()));
}

TEST_F(UnitComboTest, CombosThatCannotHitTheTargetsGroupsAreMarkedWhileItIsTheTarget)
{
    const auto light = Equip("combo_armL");
    const auto any = Equip("combo_long_full");
    punk.Character().Combat().Targets().SetPrimary(&police.Object());
    // Sharing one group with the target is not enough: the combo must be able to hit every group
    // the target belongs to.
    EXPECT_FALSE(light->IsOwnerTargetValidForCombo()) << "the policeman is Heavy too";
    EXPECT_TRUE(any->IsOwnerTargetValidForCombo());

    punk.Character().Combat().Targets().ClearPrimary();
    EXPECT_TRUE(light->IsOwnerTargetValidForCombo()) << "without a target every combo may be used";
}

TEST_F(UnitComboTest, AManualAttackNeedsATargetUnitThatTheComboMayAttack)
{
    // The punk has no state yet; any state afterwards is the attack or what it handed over to.
    const auto combo = Equip("combo_long_full");
    // Mana is taken out of the question, so that a refusal below can only come from the condition
    // under test. First the combo is ready but has no target, then it has a target but is cooling
    // down, and at last both conditions are met.
    punk.ComboOwner().SetIsFreeManaCost(true);
    punk.ComboOwner().TryManualAttack(combo);
    EXPECT_EQ(punk.CurrentState(), nullptr) << "no target";

    punk.Character().Combat().Targets().SetPrimary(&police.Object());
    combo->ForceCooldown();
    punk.ComboOwner().TryManualAttack(combo);
    EXPECT_EQ(punk.CurrentState(), nullptr) << "on cooldown";

    combo->SetCooldownTimer(0);
    punk.ComboOwner().TryManualAttack(combo);
    EXPECT_NE(punk.CurrentState(), nullptr);
}

} // namespace
} // namespace Content::Scripts::DataModels::Testing
