/*
 * Pins which of a striker's touches count as new blows. The tests share one helper, which passes a
 * frame's touches through the record under test and then writes back what was accepted, so each
 * expectation depends on the frames before it and their order cannot be changed. Between cases the
 * record is reset, because the fixture's objects and record live for a whole test.
 */
#include "engine/scene/SceneObject.h"
#include "legacy/melee/StrikerHits.h"
#include "support/EngineTest.h"

#include <initializer_list>
#include <vector>

using namespace Melee;
using Engine::SceneObject;

namespace {

class StrikerHitsTest : public Testing::EngineTest {
protected:
    static constexpr std::int32_t Fist = 1, Foot = 2;

    /// One frame of one striker as the skill attack state runs it: what it touches, what is new, and each new blow
    /// recorded once resolved. The names of the objects struck anew.
    std::vector<std::string> Frame(std::int32_t striker, std::initializer_list<SceneObject*> touched,
                                   bool multiHit = false, bool multiTarget = false)
    {
        std::vector<StrikeOutput> outputs;
        for (SceneObject* object : touched)
            outputs.push_back({object, object->Position(), Engine::UniqueId(), "armR"});
        std::vector<StrikeOutput> accepted;
        // Collect judges the whole frame before any Record call below, so two touches in one frame
        // are both measured against the state left by earlier frames.
        hits.Collect(striker, outputs, attacker, multiHit, multiTarget, accepted);
        std::vector<std::string> names;
        for (const StrikeOutput& output : accepted) {
            hits.Record(striker, output.Object->InstanceId());
            names.push_back(output.Object->Name());
        }
        return names;
    }

    using Names = std::vector<std::string>;
    SceneObject& attacker = SceneObject::Create("Attacker");
    // Must stay declared after attacker: members are initialised in declaration order, and this
    // one takes attacker's address.
    SceneObject& hand = SceneObject::Create("Hand", &attacker);
    SceneObject& first = SceneObject::Create("First");
    SceneObject& second = SceneObject::Create("Second");
    StrikerHits hits;
};

TEST_F(StrikerHitsTest, AStrikerHitsATargetOnceWhileItStaysAndWithMultiHitAgainAfterItLeft)
{
    struct Case {
        bool multiHit;
        Names afterReturn;
    };
    for (const Case& test : {Case{false, {}}, Case{true, {"First"}}}) {
        SCOPED_TRACE(test.multiHit);
        hits.Reset();
        // The other tests never call Track, so a striker must also work without it.
        hits.Track(Fist);
        EXPECT_EQ(Frame(Fist, {&first}, test.multiHit), Names{"First"});
        EXPECT_EQ(Frame(Fist, {&first}, test.multiHit), Names{});
        // A frame that touches nothing still reaches Collect, which is how the record can learn
        // that the target has left.
        EXPECT_EQ(Frame(Fist, {}, test.multiHit), Names{});
        EXPECT_EQ(Frame(Fist, {&first}, test.multiHit), test.afterReturn);
    }
}

TEST_F(StrikerHitsTest, StrikersKeepTheirOwnRecordsButASingleTargetSkillStaysOnItsFirstTarget)
{
    struct Case {
        bool multiTarget;
        Names secondTarget;
    };
    for (const Case& test : {Case{false, {}}, Case{true, {"Second"}}}) {
        SCOPED_TRACE(test.multiTarget);
        hits.Reset();
        // The attacker's own body is never struck, nor what it holds.
        EXPECT_EQ(Frame(Fist, {&attacker, &hand, &first}, false, test.multiTarget), Names{"First"});
        EXPECT_EQ(Frame(Foot, {&first}, false, test.multiTarget), Names{"First"});
        // Foot struck First in the frame before, so only Second can be new here, and only with
        // multiTarget.
        EXPECT_EQ(Frame(Foot, {&second, &first}, false, test.multiTarget), test.secondTarget);
    }
}

TEST_F(StrikerHitsTest, ClearingLetsEveryStrikerHitAgainAndANewSkillIsFreeOfTheOldTarget)
{
    ASSERT_EQ(Frame(Fist, {&first}), Names{"First"});
    ASSERT_EQ(Frame(Foot, {&first}), Names{"First"});
    hits.Clear();
    EXPECT_EQ(Frame(Fist, {&first}), Names{"First"});
    EXPECT_EQ(Frame(Foot, {&first}), Names{"First"});
    EXPECT_EQ(Frame(Fist, {&second}), Names{}) << "a cleared record keeps the skill's one target";
    hits.Reset();
    EXPECT_EQ(Frame(Fist, {&second}), Names{"Second"});
}

} // namespace
