/*
 * Checks how hits raised by animations travel from an emitter to the receivers subscribed to one
 * shared list. The tests subscribe Receiver objects, emit hits directly or by running an
 * instruction, and then read back what each receiver counted and recorded. An instruction is built
 * in code or read from JSON, and it emits for the characters that its arguments resolve to. The
 * list is static state, so the order of subscribing, unsubscribing and quitting decides who hears
 * a hit.
 */
#include "engine/character/Character.h"
#include "engine/core/Assets.h"
#include "engine/core/Json.h"
#include "engine/platform/Platform.h"
#include "engine/scene/SceneObject.h"
#include "engine/scripting/Args.h"
#include "engine/scripting/Choices.h"
#include "engine/scripting/NodeRegistry.h"
#include "legacy/units/AnimationDrivenHits.h"
#include "legacy/units/InstructionRaiseAnimationDrivenHit.h"
#include "support/EngineTest.h"

namespace Testing {
namespace {

using namespace Content::Scripts::Utils;
using Content::Scripts::CustomInstructions::InstructionRaiseAnimationDrivenHit;

/// Keeps the hits aimed at its character.
struct Receiver final : Engine::Tracked, IAnimationDrivenHitsReceiver {
    explicit Receiver(Engine::Character* own = nullptr) : own(own) {}
    void OnReceiveAnimationDrivenHit(AnimationDrivenHitData data) override
    {
        // Counts before the filter, so heard tells that a hit was delivered and limbs tells that
        // it was aimed at this character.
        ++heard;
        // With own left null, this matches only a hit whose target is null too.
        if (data.Target == own)
            limbs.push_back(data.Limb);
    }
    Engine::Character* own;
    int heard = 0;
    std::vector<std::string> limbs;
};

class AnimationDrivenHitsTest : public EngineTest {
protected:
    /// An instant instruction has done its work when its start returns.
    void RunNow(const Engine::Scripting::Instruction& instruction, Engine::Scripting::Args args)
    {
        // The instruction is held by reference and the task is not awaited, so this suits only
        // instructions that finish inside the call.
        Engine::StartTask(scope, instruction.Run(std::move(args)));
    }

    static Engine::Character& MakeCharacter(std::string name)
    {
        return Engine::SceneObject::Create(std::move(name)).Add<Engine::Character>();
    }
};

TEST_F(AnimationDrivenHitsTest, EveryLivingReceiverHearsEveryHitOnceInOrder)
{
    Engine::Character& attacker = MakeCharacter("Attacker");
    Engine::Character& target = MakeCharacter("Target");
    Receiver first(&target), second;
    {
        // Destroyed at the end of this block while still subscribed; the list must have dropped it
        // before the first emit.
        Receiver gone;
        AnimationDrivenHits::SubscribeOnAnimationDrivenHits(first);
        AnimationDrivenHits::SubscribeOnAnimationDrivenHits(gone);
        AnimationDrivenHits::SubscribeOnAnimationDrivenHits(second);
        // A second subscription of the same receiver must neither add an entry nor move it behind
        // the others.
        AnimationDrivenHits::SubscribeOnAnimationDrivenHits(first);
    }
    EXPECT_THAT(AnimationDrivenHits::Receivers(), testing::ElementsAre(&first, &second));

    AnimationDrivenHits::Emit({&attacker, &target, "ArmR"});
    AnimationDrivenHits::UnsubscribeAnimationDrivenHits(first);
    AnimationDrivenHits::Emit({&attacker, &target, "LegL"});

    EXPECT_THAT(first.limbs, testing::ElementsAre("ArmR"));
    // Both emits reach second, while first left the list between them and keeps just "ArmR".
    EXPECT_EQ(second.heard, 2);
    EXPECT_TRUE(second.limbs.empty());
}

TEST_F(AnimationDrivenHitsTest, TheInstructionEmitsOnlyBetweenTwoCharactersWithALivingTarget)
{
    Engine::Character& attacker = MakeCharacter("Attacker");
    Engine::Character& target = MakeCharacter("Target");
    Receiver receiver(&target);
    AnimationDrivenHits::SubscribeOnAnimationDrivenHits(receiver);
    InstructionRaiseAnimationDrivenHit instruction;
    instruction.m_Self = Engine::Scripting::SelfObject();
    instruction.m_Target = Engine::Scripting::TargetObject();
    EXPECT_EQ(instruction.Title(), "limb (none)");

    // Runs before m_Limb is set, and is the only one of the three runs that gets through. The next
    // has no attacker and the last has a dead target, so "LegR" must not reach the receiver.
    RunNow(instruction, Engine::Scripting::Args(&attacker.Object(), &target.Object()));
    instruction.m_Limb = "LegR";
    EXPECT_EQ(instruction.Title(), "Raise hit with limb 'LegR'");
    RunNow(instruction, Engine::Scripting::Args(nullptr, &target.Object()));
    target.SetDead(true);
    RunNow(instruction, Engine::Scripting::Args(&attacker.Object(), &target.Object()));

    EXPECT_THAT(receiver.limbs, testing::ElementsAre(""));
}

TEST_F(AnimationDrivenHitsTest, ScriptsNameTheInstructionAndItsCharactersDefaultToThePlayer)
{
    // The JSON names its instruction by type, so the node types have to be registered before
    // anything is read.
    Content::Scripts::RegisterUnitNodes();
    const auto read = [](std::string_view json) {
        return Engine::Scripting::Nodes().Read<Engine::Scripting::Instruction>(
            Engine::AssetNode(Engine::Json::Parse(json), "assets/legacy/test.json"));
    };
    EXPECT_EQ(read(R"({"type": "emit-animation-driven-hit", "limb": "ArmL"})")->Title(), "Raise hit with limb 'ArmL'");
    // The JSON gives a target but no self, so one field shows the value read and the other the
    // default.
    const auto hit = std::dynamic_pointer_cast<const InstructionRaiseAnimationDrivenHit>(
        read(R"({"type": "emit-animation-driven-hit", "target": {"type": "target"}})"));
    // An assertion that ends the test here, because the lines below dereference hit.
    ASSERT_NE(hit, nullptr);
    EXPECT_EQ(hit->m_Self.String(), "Player");
    EXPECT_EQ(hit->m_Target.String(), "Target");
}

TEST_F(AnimationDrivenHitsTest, NothingJoinsOrHearsWhileTheProgramQuits)
{
    Receiver listed, late;
    AnimationDrivenHits::SubscribeOnAnimationDrivenHits(listed);
    // From here on the list is frozen: late cannot join, listed cannot leave, and the emit reaches
    // nobody.
    Engine::Platform::BeginQuitting();
    AnimationDrivenHits::SubscribeOnAnimationDrivenHits(late);
    AnimationDrivenHits::UnsubscribeAnimationDrivenHits(listed);
    AnimationDrivenHits::Emit({});
    EXPECT_EQ(listed.heard, 0);
    EXPECT_THAT(AnimationDrivenHits::Receivers(), testing::ElementsAre(&listed));
}

} // namespace
} // namespace Testing
