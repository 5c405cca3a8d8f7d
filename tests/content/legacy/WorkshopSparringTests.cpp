#include "content/legacy/MeleeSparring.h"
#include "devtools/console/DevConsole.h"
#include "engine/character/Character.h"
#include "engine/character/CharacterCombat.h"
#include "engine/scene/Scenes.h"
#include "engine/scripting/LocalVariables.h"
#include "legacy/melee/Attacks.h"
#include "legacy/melee/MeleeStance.h"
#include "legacy/melee/MeleeWeapon.h"
#include "legacy/melee/Shield.h"
#include "legacy/melee/Skill.h"
#include "support/game/GameTest.h"

#include <fmt/ranges.h>

namespace Vardello::Content {
namespace {

class WorkshopSparringTest : public Testing::GameTest {
protected:
    static Character& Fighter(std::string_view name)
    {
        for (Character* fighter : Scenes::FindAll<Character>())
            if (fighter->Object().Name() == name && fighter->Object().Parent()->Name() == "MeleeSparring")
                return *fighter;
        throw std::logic_error("no such fighter");
    }

    /// What the partner does and suffers, frame by frame, each change once.
    std::vector<std::string> Watch(Character& partner, Character& striker, float seconds)
    {
        std::vector<std::string> seen;
        const auto note = [&seen](std::string what) {
            if (seen.empty() || seen.back() != what)
                seen.push_back(std::move(what));
        };
        Scope watching;
        partner.Combat().EventEquip.Subscribe(
            watching, [&](const std::shared_ptr<Weapon>& weapon) { note("equips " + weapon->name); });
        partner.Combat().EventUnequip.Subscribe(
            watching, [&](const std::shared_ptr<Weapon>& weapon) { note("unequips " + weapon->name); });
        auto& struck = striker.Combat().RequestStance<Melee::MeleeStance>();
        struck.EventOnHit.Subscribe(watching, [&](const Melee::MeleeStance::HitEventData& hit) {
            if (hit.Attacker == &partner)
                note("lands on the striker");
        });
        Guard& guard = partner.Combat().Block();
        Melee::MeleeStance& stance = partner.Combat().RequestStance<Melee::MeleeStance>();
        float block = guard.LastBlockTime(), parry = guard.LastParryTime(), broken = guard.LastBreakTime();
        // Never done early: the watch runs its whole time.
        EXPECT_FALSE(RunUntil(
            [&] {
                if (guard.IsBlocking())
                    note("guards");
                if (std::exchange(block, guard.LastBlockTime()) != block)
                    note("blocks");
                if (std::exchange(parry, guard.LastParryTime()) != parry)
                    note("parries");
                if (std::exchange(broken, guard.LastBreakTime()) != broken)
                    note("is broken");
                if (stance.CurrentPhase() == Melee::MeleePhase::Strike && stance.Attacks().ComboSkill)
                    note("strikes " + stance.Attacks().ComboSkill->AssetName());
                return false;
            },
            seconds));
        return seen;
    }
};

/// Whether the events happen in this order, others between them allowed.
bool InOrder(const std::vector<std::string>& seen, const std::vector<std::string>& expected)
{
    auto next = seen.begin();
    for (const std::string& event : expected) {
        next = std::find(next, seen.end(), event);
        if (next == seen.end())
            return false;
        ++next;
    }
    return true;
}

TEST_F(WorkshopSparringTest, ThePartnersScriptEquipsGuardsCountersAndAnswersEachBlow)
{
    Launch("workshop");
    Character& partner = Fighter("Partner");
    Character& striker = Fighter("Striker");
    // The script equipped the buckler on its first frame, and its equip trigger noted the shield and the follow-up.
    ASSERT_EQ(partner.Combat().Equipped().size(), 1u);
    const auto buckler = std::dynamic_pointer_cast<Melee::MeleeWeapon>(partner.Combat().Equipped().front().weapon);
    ASSERT_TRUE(buckler);
    EXPECT_EQ(buckler->name, "Buckler");
    const auto& variables = partner.Object().Get<Scripting::LocalNameVariables>().variables;
    EXPECT_EQ(std::any_cast<std::shared_ptr<Melee::Shield>>(variables.Find("shield")->Get()), buckler->m_Shield);
    EXPECT_EQ(std::any_cast<std::shared_ptr<Melee::Skill>>(variables.Find("counter")->Get())->AssetName(), "Hook");

    const std::vector<std::string> seen = Watch(partner, striker, 10.4f);
    // Struck, it covers up and parries; it counters the parry, is broken by the charged blow, blocks the next cross
    // and counters that; then it feints a haymaker into a hook, and takes its buckler off and on for the next round.
    EXPECT_TRUE(
        InOrder(seen, {"guards", "parries", "strikes Cross", "lands on the striker", "guards", "is broken", "blocks",
                       "strikes Cross", "lands on the striker", "strikes Hook", "unequips Buckler", "equips Buckler"}))
        << fmt::format("{}", fmt::join(seen, ", "));
    // The console lists the nodes that the script is made of.
    Service<DevConsole>::Require().Run("Melee Script Nodes");
}

} // namespace
} // namespace Vardello::Content
