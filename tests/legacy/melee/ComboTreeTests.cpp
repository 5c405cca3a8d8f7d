/*
 * Builds small combo trees and asks which item a press leads to, given the id of the running combo
 * or -1 when none runs. The fixture feeds a press into the input and takes it out again before a
 * match, since matching works on the press last handed out. Tests keep the ids returned when a
 * chain is added and look up children from them. The later tests cover replacing chains, the
 * stored form, and the link checks that refuse a broken tree.
 */
#include "engine/core/Assets.h"
#include "engine/core/Json.h"
#include "engine/core/Time.h"
#include "engine/scripting/Choices.h"
#include "engine/scripting/Condition.h"
#include "legacy/melee/ComboTree.h"
#include "legacy/melee/Input.h"
#include "legacy/melee/Skill.h"
#include "support/EngineTest.h"

#include <fmt/format.h>

using namespace Melee;

namespace {

/// A condition that always answers the same.
class Fixed final : public Engine::Scripting::Condition {
public:
    explicit Fixed(bool answer) : answer(answer) {}
    bool Run(const Engine::Scripting::Args&) const override { return answer; }
    std::string Summary() const override { return answer ? "Always" : "Never"; }
    bool answer;
};

// Holds one tree, one input and a single skill shared by all items. Time for the input is moved by
// changing a field, while frames advance through Step, so a test can change one without the other.
class ComboTreeTest : public Testing::EngineTest {
protected:
    // By default an item is a tap that follows in order. It gets a skill because an item without
    // one is passed over in matching.
    std::shared_ptr<ComboItem> Item(MeleeKey key, MeleeMode mode = MeleeMode::Tap,
                                    MeleeExecute when = MeleeExecute::InOrder)
    {
        auto item = std::make_shared<ComboItem>();
        item->m_Key = key;
        item->m_Mode = mode;
        item->m_When = when;
        item->m_Skills = {skill};
        return item;
    }
    // Adds the items as one line: the first becomes a root and each later one the child of the
    // item before it. Passing -1 replaces nothing, and the root's id comes back.
    int Chain(std::vector<std::shared_ptr<ComboItem>> items)
    {
        int id = -1;
        tree.ReplaceOrAdd(items, -1, id);
        return id;
    }
    /// Taps the key now and hands it out, as the attack states do.
    void Tap(MeleeKey key)
    {
        input.InputExecute(key);
        float charge = 0;
        // A failed assertion returns from this helper only, and the calling test carries on.
        ASSERT_TRUE(input.ConsumeExecute(charge));
        lastCharge = charge;
    }
    // The counterpart of Tap for a key held down: the press must be consumed before MatchCharge
    // can see it.
    void Charge(MeleeKey key)
    {
        input.InputCharge(key);
        ASSERT_TRUE(input.ConsumeCharge());
    }

    std::shared_ptr<Skill> skill = std::make_shared<Skill>();
    ComboTree tree;
    float now = 10;
    // The clock is read through the captured pointer on each call, so raising the field above
    // takes effect at once.
    Input input{[this] { return now; }};
    float lastCharge = -1;
    Engine::Scripting::Args args;
};

TEST_F(ComboTreeTest, TheEarlierRootWinsWhenNoComboRuns)
{
    const int inOrder = Chain({Item(MeleeKey::A)});
    Chain({Item(MeleeKey::A, MeleeMode::Tap, MeleeExecute::AnyTime)});
    Tap(MeleeKey::A);
    // Both roots fit the key. With no combo running, any-time gives no priority, and the order in
    // the tree decides.
    EXPECT_EQ(tree.MatchExecuteTap(-1, input, args), inOrder);
}

TEST_F(ComboTreeTest, AnAnyTimeRootBreaksIntoARunningComboButNeverRestartsItself)
{
    const int first = Chain({Item(MeleeKey::A), Item(MeleeKey::B)});
    const int child = tree.GetCandidates(first).front();
    const int anyTime = Chain({Item(MeleeKey::B, MeleeMode::Tap, MeleeExecute::AnyTime), Item(MeleeKey::B)});
    Tap(MeleeKey::B);
    // While X runs, the any-time root wins over X's own child of the same key.
    EXPECT_EQ(tree.MatchExecuteTap(first, input, args), anyTime);
    // While the any-time root runs, its key plays its child rather than the root again.
    EXPECT_EQ(tree.MatchExecuteTap(anyTime, input, args), tree.GetCandidates(anyTime).front());
    // An in-order root never matches while a combo runs.
    Tap(MeleeKey::A);
    // The running item has no children, so the in-order root is the only item with this key, and
    // it is not considered.
    EXPECT_EQ(tree.MatchExecuteTap(child, input, args), -1);
}

TEST_F(ComboTreeTest, EachTestMatchesOnlyItsOwnMode)
{
    const int tap = Chain({Item(MeleeKey::A)});
    const int charge = Chain({Item(MeleeKey::C, MeleeMode::Charge)});
    Charge(MeleeKey::A);
    // The held key belongs to a tap item, so there is nothing to charge.
    EXPECT_EQ(tree.MatchCharge(-1, input, args).ChargeId, -1);
    Tap(MeleeKey::A);
    // Even a long hold of 5 does not turn a tap item into a charge.
    EXPECT_EQ(tree.MatchExecuteCharge(tap, input, 5, args), -1);
    Tap(MeleeKey::C);
    EXPECT_EQ(tree.MatchExecuteTap(-1, input, args), -1);
    Charge(MeleeKey::C);
    EXPECT_EQ(tree.MatchCharge(-1, input, args).ChargeId, charge);
}

TEST_F(ComboTreeTest, AChargeMatchesOnlyInTheFrameItWasTakenAndHandsBackThePreviousCombo)
{
    const int root = Chain({Item(MeleeKey::A), Item(MeleeKey::C, MeleeMode::Charge)});
    Charge(MeleeKey::C);
    const ChargeMatch match = tree.MatchCharge(root, input, args);
    EXPECT_EQ(match.PreviousComboId, root);
    EXPECT_EQ(match.ChargeId, tree.GetCandidates(root).front());
    // This moves to the next frame but leaves the input's clock alone, so the match below is lost
    // because of the frame and not because of elapsed time.
    Step();
    const ChargeMatch stale = tree.MatchCharge(root, input, args);
    // The running combo's id is handed back even when no charge matched.
    EXPECT_EQ(stale.PreviousComboId, root);
    EXPECT_EQ(stale.ChargeId, -1);
}

TEST_F(ComboTreeTest, AReleasePlaysTheChargeItemFromItsTimeoutOn)
{
    const int charge = Chain({Item(MeleeKey::C, MeleeMode::Charge)});
    tree.Get(charge)->m_Timeout = Engine::Scripting::Constant(1.0);
    Tap(MeleeKey::C);
    // The timeout is inclusive: a charge of exactly 1.0 plays the item, while 0.99 does not.
    EXPECT_EQ(tree.MatchExecuteCharge(charge, input, 1.0f, args), charge);
    EXPECT_EQ(tree.MatchExecuteCharge(charge, input, 0.99f, args), -1);
    // An id that the tree does not hold gives -1 instead of an error.
    EXPECT_EQ(tree.MatchExecuteCharge(12345, input, 5, args), -1);
}

TEST_F(ComboTreeTest, ADelayedChildMatchesOnlyAfterItsGap)
{
    auto delayed = Item(MeleeKey::B);
    delayed->m_HasDelay = {true, 0.5f};
    const int root = Chain({Item(MeleeKey::A), delayed});
    const int delayedId = tree.GetCandidates(root).front();

    // The presses come at 10, 10.3 and 10.9. The second is 0.3 after the first, short of the 0.5
    // delay, and fails. The third is 0.6 after the second, so it matches.
    Tap(MeleeKey::A);
    now += 0.3f;
    Tap(MeleeKey::B);
    EXPECT_EQ(tree.MatchExecuteTap(root, input, args), -1);
    now += 0.6f;
    Tap(MeleeKey::B);
    EXPECT_EQ(tree.MatchExecuteTap(root, input, args), delayedId);
}

TEST_F(ComboTreeTest, DisabledItemsAndFailedConditionsNeverMatch)
{
    auto disabled = Item(MeleeKey::A);
    disabled->m_IsDisabled = true;
    auto refused = Item(MeleeKey::A);
    refused->m_Conditions = Engine::Scripting::ConditionList({std::make_shared<Fixed>(false)});
    auto empty = Item(MeleeKey::A);
    empty->m_Skills.clear();
    Chain({disabled});
    Chain({refused});
    Chain({empty});
    // The usable root is added last on purpose. Earlier roots win, so its id can come back only if
    // all three before it were skipped.
    const int plain = Chain({Item(MeleeKey::A)});
    Tap(MeleeKey::A);
    EXPECT_EQ(tree.MatchExecuteTap(-1, input, args), plain);
}

TEST_F(ComboTreeTest, ReplaceOrAddSwapsAChainWhereverItsIdSits)
{
    const int first = Chain({Item(MeleeKey::A), Item(MeleeKey::B), Item(MeleeKey::C)});
    const int second = tree.GetCandidates(first).front();
    const int third = tree.GetCandidates(second).front();
    EXPECT_EQ(tree.GetFirstParentId(third), first);
    EXPECT_EQ(tree.GetDepth(third), 2);
    // Parents are listed from the root down, without the item itself, so their number equals its
    // depth. A root has none, yet counts as its own first parent.
    const std::vector<ComboItemParent> parents = tree.GetParentData(third);
    ASSERT_EQ(parents.size(), 2U);
    EXPECT_EQ(parents[0].Key, MeleeKey::A);
    EXPECT_EQ(parents[1].Key, MeleeKey::B);
    EXPECT_TRUE(tree.GetParentData(first).empty());
    EXPECT_EQ(tree.GetFirstParentId(first), first);

    // An unknown id removes nothing and appends after the roots.
    int added = -1;
    // The id is simply not found, so this acts as a plain addition.
    tree.ReplaceOrAdd({Item(MeleeKey::D)}, 777, added);
    EXPECT_EQ(tree.Roots(), (std::vector<int>{first, added}));
    // A child's id takes out its subtree; the new chain is a new root with a new id.
    int replaced = -1;
    // The id sits in the middle of the chain A, B, C. B and its child C are removed, and A stays
    // as a root without children.
    tree.ReplaceOrAdd({Item(MeleeKey::E), Item(MeleeKey::F)}, second, replaced);
    EXPECT_FALSE(tree.Get(second));
    EXPECT_FALSE(tree.Get(third));
    EXPECT_TRUE(tree.GetCandidates(first).empty());
    EXPECT_TRUE(tree.IsRoot(replaced));
    EXPECT_NE(replaced, second);
    // An empty list only removes.
    int none = 0;
    // The result starts at 0 so that the -1 checked below must have been written by the call.
    tree.ReplaceOrAdd({}, replaced, none);
    EXPECT_EQ(none, -1);
    EXPECT_EQ(tree.Roots(), (std::vector<int>{first, added}));
}

TEST_F(ComboTreeTest, AnIdOfAnotherTreeRemovesNothingFromAFreshOne)
{
    // Older combo models replay the ids they saved into the fresh tree of a new clone; ids counted from the same
    // start would make a stale one name another combo's chain.
    const int stale = Chain({Item(MeleeKey::A), Item(MeleeKey::B)});
    ComboTree fresh;
    int kept = -1;
    fresh.ReplaceOrAdd({Item(MeleeKey::C), Item(MeleeKey::D)}, -1, kept);
    int added = -1;
    // The id comes from the other tree and matches nothing here, so the new chain is only added.
    // If ids restarted in each tree, it would name the chain just kept and remove it.
    fresh.ReplaceOrAdd({Item(MeleeKey::E)}, stale, added);
    EXPECT_EQ(fresh.Roots(), (std::vector<int>{kept, added}));
    EXPECT_EQ(fresh.GetCandidates(kept).size(), 1U);
    EXPECT_NE(kept, stale);
}

TEST_F(ComboTreeTest, AStoredRootLosesItsDelayButKeepsItsSeconds)
{
    auto root = Item(MeleeKey::A);
    root->m_HasDelay = {true, 0.7f};
    auto child = Item(MeleeKey::B);
    child->m_HasDelay = {true, 0.4f};
    Chain({root, child});
    // The tree holds the same item objects as this test, so preparing for storage changes them in
    // place. The root's switch goes off with its seconds untouched, and the child keeps both.
    tree.OnBeforeSerialize();
    EXPECT_FALSE(root->m_HasDelay.m_IsEnabled);
    EXPECT_FLOAT_EQ(root->m_HasDelay.m_Value, 0.7f);
    EXPECT_TRUE(child->m_HasDelay.m_IsEnabled);
}

// A switched-off delay keeps its seconds through the stored form, and the older one-number form still means a delay
// that is switched on.
TEST_F(ComboTreeTest, AStoredDelayKeepsItsSwitchAndItsSecondsApart)
{
    // Puts one piece of JSON into a minimal item and reads it. The callback answers any skill name
    // with the fixture's skill, so only the delay differs between calls.
    const auto read = [this](std::string_view delay) {
        return ComboItem::Read(
            Engine::AssetNode(Engine::Json::Parse(fmt::format(R"({{"key": "B", {}, "skills": ["jab"]}})", delay)),
                              "combos.json"),
            [this](const Engine::AssetNode&) { return skill; });
    };
    const OptionalSeconds switchedOff{false, 0.7f};
    // The text comes from the type's own writer, so writing and reading are checked against each
    // other.
    const auto stored = read(R"("m_HasDelay": )" + switchedOff.Write().Dump());
    EXPECT_FALSE(stored->m_HasDelay.m_IsEnabled);
    EXPECT_FLOAT_EQ(stored->m_HasDelay.m_Value, 0.7f);
    const auto older = read(R"("delay": 0.3)");
    EXPECT_TRUE(older->m_HasDelay.m_IsEnabled);
    EXPECT_FLOAT_EQ(older->m_HasDelay.m_Value, 0.3f);
    // Giving both forms at once is refused, since they could disagree.
    EXPECT_THROW(read(R"("delay": 0.3, "m_HasDelay": {"m_IsEnabled": true})"), Engine::AssetError);
    // An unknown field is an error too; a misspelt switch would otherwise silently lose the delay.
    EXPECT_THROW(read(R"("m_HasDelay": {"enabled": true})"), Engine::AssetError);
}

TEST_F(ComboTreeTest, SetupFromModelMakesAnAutoReleasedItemOfTheKey)
{
    auto item = Item(MeleeKey::A);
    // Key, mode and timeout are overwritten together, and auto-release is turned on although no
    // argument asks for it.
    item->SetupFromModel(MeleeKey::G, MeleeMode::Charge, 0.8f);
    EXPECT_EQ(item->Key(), MeleeKey::G);
    EXPECT_EQ(item->Mode(), MeleeMode::Charge);
    EXPECT_TRUE(item->AutoRelease());
    EXPECT_FLOAT_EQ(item->GetTimeout(args), 0.8f);
    EXPECT_EQ(tree.CreateEmpty()->Roots().size(), 0U);
}

} // namespace

namespace {

TEST_F(ComboTreeTest, AStoredTreeIsReadWithItsIdsLinksAndSkills)
{
    // Dictionaries are stored as parallel lists of keys and values, with the id repeated in each
    // value. The ids are kept as read, so parent, child and root links stay valid, and a parent of
    // -1 marks a root.
    const auto combos = ComboTree::Read(Engine::AssetNode(Engine::Json::Parse(R"({
            "m_Data": {"m_Keys": [7, 9], "m_Values": [
                {"m_Id": 7, "m_Value": {"key": "A", "skills": ["jab"]}},
                {"m_Id": 9, "m_Value": {"key": "C", "mode": "Charge", "timeout": 0.75, "delay": 0.2, "skills": ["jab"]}}]},
            "m_Nodes": {"m_Keys": [7, 9], "m_Values": [
                {"m_Id": 7, "m_Parent": -1, "m_Children": [9]}, {"m_Id": 9, "m_Parent": 7}]},
            "m_Roots": [7]})"),
                                                          "combos.json"),
                                        [this](const Engine::AssetNode& name) {
                                            // The reader passes on the raw skill entry, and
                                            // turning it into a skill is left to this callback.
                                            EXPECT_EQ(name.As<std::string>(), "jab");
                                            return skill;
                                        });
    EXPECT_EQ(combos->Roots(), std::vector<int>{7});
    EXPECT_EQ(combos->GetCandidates(7), std::vector<int>{9});
    const std::shared_ptr<ComboItem> charge = combos->Get(9);
    ASSERT_TRUE(charge);
    EXPECT_EQ(charge->Mode(), MeleeMode::Charge);
    EXPECT_FLOAT_EQ(charge->GetTimeout(args), 0.75f);
    // The plain number in the stored item is the older form of the delay, which counts as switched
    // on.
    EXPECT_TRUE(charge->m_HasDelay.m_IsEnabled);
    EXPECT_EQ(charge->Skill(), skill);

    // One key with no value to go with it: lists of different length are refused instead of being
    // cut to the shorter.
    EXPECT_THROW(ComboTree::Read(Engine::AssetNode(Engine::Json::Parse(R"({"m_Data": {"m_Keys": [1], "m_Values": []},
        "m_Nodes": {"m_Keys": [], "m_Values": []}, "m_Roots": []})"),
                                                   "bad.json"),
                                 [this](const Engine::AssetNode&) { return skill; }),
                 Engine::AssetError);
}

} // namespace

namespace {

TEST_F(ComboTreeTest, AStoredTreeWhoseLinksDoNotHoldIsRefused)
{
    // Each of these would leave matching with an id that names nothing, or walking a loop for ever.
    struct Case {
        // The first two fields are pieces of JSON put into the stored tree, and the last is text
        // that the error must contain.
        std::string_view nodes;
        std::string_view roots;
        std::string_view said;
    };
    // In order: a root that does not exist, a child that does not exist, a listed child that calls
    // itself a root, two items that are each other's parent with no root above them, and one root
    // listed twice.
    const Case cases[] = {
        {R"({"m_Id": 1}, {"m_Id": 2, "m_Parent": 1})", "[1, 5]", "name 5"},
        {R"({"m_Id": 1, "m_Children": [2, 6]}, {"m_Id": 2, "m_Parent": 1})", "[1]", "name 6"},
        {R"({"m_Id": 1, "m_Children": [2]}, {"m_Id": 2, "m_Parent": -1})", "[1]", "names -1 as its parent"},
        {R"({"m_Id": 1, "m_Parent": 2, "m_Children": [2]}, {"m_Id": 2, "m_Parent": 1, "m_Children": [1]})", "[]",
         "reached from no root"},
        {R"({"m_Id": 1, "m_Children": [2]}, {"m_Id": 2, "m_Parent": 1})", "[1, 1]", "reached twice"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.nodes);
        // Both items are empty objects under ids 1 and 2, so the links are all that varies between
        // cases.
        const std::string json = fmt::format(R"({{
            "m_Data": {{"m_Keys": [1, 2], "m_Values": [{{"m_Id": 1, "m_Value": {{}}}}, {{"m_Id": 2, "m_Value": {{}}}}]}},
            "m_Nodes": {{"m_Keys": [1, 2], "m_Values": [{}]}}, "m_Roots": {}}})",
                                             test.nodes, test.roots);
        try {
            ComboTree::Read(Engine::AssetNode(Engine::Json::Parse(json), "combos.json"),
                            [this](const Engine::AssetNode&) { return skill; });
            ADD_FAILURE() << "read without an error";
        } catch (const Engine::AssetError& error) {
            // The message is checked as well as the type, so a tree refused for some other reason
            // does not pass. An exception of another type leaves the loop and fails the test.
            EXPECT_NE(std::string_view(error.what()).find(test.said), std::string_view::npos) << error.what();
        }
    }
}

} // namespace
