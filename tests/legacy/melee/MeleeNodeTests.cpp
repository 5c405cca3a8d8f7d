/*
 * Checks the melee nodes that scripts use, from their JSON names to their effect on a running
 * fight. Conditions, instructions and properties get an Args pair whose Self and Target choose the
 * characters, and events are heard through a Trigger whose instruction writes down what it saw.
 * Node reads from the registry, while some tests build the node classes directly to set their
 * fields. The last part compares the catalogue with the registries and the nodes' own titles, so a
 * node that is renamed or described in one place alone makes a test fail.
 */
#include "MeleeFightTest.h"

#include "engine/core/Assets.h"
#include "engine/core/Json.h"
#include "engine/scripting/Read.h"
#include "engine/scripting/Trigger.h"
#include "engine/scripting/ValueTypes.h"
#include "legacy/melee/scripting/MeleeCatalogue.h"
#include "legacy/melee/scripting/MeleeChoices.h"
#include "legacy/melee/scripting/MeleeEvents.h"

using namespace Melee;
using namespace Melee::Scripting;
using Engine::Scripting::Args;

namespace {

using MeleeNodes = Testing::MeleeFightTest;

/// Runs the instruction and marks when it is over.
Engine::Task<> RunThenMark(std::shared_ptr<const Engine::Scripting::Instruction> instruction, Args args, bool& done)
{
    // The instruction and the arguments are taken by value, so they stay alive while the coroutine
    // is suspended. done is a reference and must outlive the task.
    co_await instruction->Run(std::move(args));
    done = true;
}

/// Reads one node of the family from JSON.
template <class Family>
std::shared_ptr<const Family> Node(std::string_view json)
{
    // Reading goes through the registry, so a test that uses this also depends on the node's
    // registered name and its JSON fields.
    return Engine::Scripting::Nodes().Read<Family>(Engine::AssetNode(Engine::Json::Parse(json), "test"));
}

TEST_F(MeleeNodes, ConditionsReadTheCharactersStanceAndGuard)
{
    // The attacker is Self and the defender is Target, which is why the guard conditions below
    // name the target.
    const Args pair(&attacker.Object(), &defender.Object());
    const auto inPhase =
        Node<Engine::Scripting::Condition>(R"({"type": "melee-in-phase", "phases": ["Anticipation", "Strike"]})");
    const auto blocking =
        Node<Engine::Scripting::Condition>(R"({"type": "melee-is-blocking", "character": {"type": "target"}})");
    const auto recentBlock = Node<Engine::Scripting::Condition>(
        R"({"type": "melee-time-since-block", "character": {"type": "target"}, "time": 1})");
    EXPECT_FALSE(inPhase->Run(pair));
    attackerStance.InputExecute(MeleeKey::A);
    Step();
    EXPECT_TRUE(inPhase->Run(pair));
    ASSERT_TRUE(RunToPhase(attackerStance, MeleePhase::None));
    EXPECT_FALSE(inPhase->Run(pair));

    EXPECT_FALSE(blocking->Run(pair));
    defender.Combat().Block().Raise();
    EXPECT_TRUE(blocking->Run(pair));
    // Half a second outlasts the parry time of 0.25 s, so the strike below is blocked and not
    // parried.
    RunFor(0.5f);
    // A raised guard alone is no block: until a blow meets it there is no time to measure from.
    EXPECT_FALSE(recentBlock->Run(pair));
    attackerStance.InputExecute(MeleeKey::A);
    ASSERT_TRUE(RunToPhase(attackerStance, MeleePhase::Strike));
    EXPECT_TRUE(recentBlock->Run(pair));
    // The condition allows 1 s since the block, and 1.05 s goes just past it.
    RunFor(1.05f);
    EXPECT_FALSE(recentBlock->Run(pair));
    // A missing character makes every condition false.
    EXPECT_FALSE(blocking->Run(Args(&attacker.Object())));
}

TEST_F(MeleeNodes, AChargeEventRunsForEveryKeyButItsOwnAndAnExecuteEventForItsOwnOnly)
{
    std::vector<std::string> runs;
    // Builds an instruction list that adds its label to runs. The label is copied into the
    // handler, which runs later, while runs is shared by reference so that the test can read it.
    const auto record = [&](std::string what) {
        return Engine::Scripting::InstructionList({std::make_shared<InstructionMeleeStance>(
            what, [&runs, what](Engine::Character&, const Args&) { runs.push_back(what); })});
    };
    attacker.Object().Add<Engine::Scripting::Trigger>(std::make_shared<EventMeleeOnInputCharge>(MeleeKey::C),
                                                      record("charge but C"));
    attacker.Object().Add<Engine::Scripting::Trigger>(std::make_shared<EventMeleeOnInputExecute>(MeleeKey::A),
                                                      record("execute A"));
    int chain = -1;
    // Gives the sword a chain that starts by charging B, so that the first case charges a key
    // which the weapon answers to.
    sword->Combo()->ReplaceOrAdd({Item(MeleeKey::B, jab, MeleeMode::Charge)}, -1, chain);
    struct Case {
        bool charge;
        MeleeKey key;
        std::vector<std::string> runs;
    };
    // The two events treat their key in opposite ways: charging C is the one charge here that
    // stays silent, and executing A is the one execute that runs.
    const Case cases[] = {{true, MeleeKey::B, {"charge but C"}},
                          {true, MeleeKey::C, {}},
                          {false, MeleeKey::A, {"execute A"}},
                          {false, MeleeKey::B, {}}};
    for (const Case& test : cases) {
        runs.clear();
        if (test.charge)
            attackerStance.InputCharge(test.key);
        else
            attackerStance.InputExecute(test.key);
        Step(2);
        // Each case must start from rest, or a charge or skill of the last one would carry over.
        attackerStance.ForceCancel();
        EXPECT_EQ(runs, test.runs) << (test.charge ? "charge " : "execute ") << static_cast<int>(test.key);
    }
}

TEST_F(MeleeNodes, EquipEventsRunOnlyForMeleeWeaponsAndOnlyWhileEnabled)
{
    std::vector<std::string> runs;
    const auto record = [&](std::string what) {
        return Engine::Scripting::InstructionList({std::make_shared<InstructionMeleeStance>(
            what, [&runs, what](Engine::Character& character, const Args& args) {
                // Tells whether the event passed the character itself as its target.
                runs.push_back(what + (args.Target() == &character.Object() ? " on self" : " elsewhere"));
            })});
    };
    // This trigger sits on a child object and the unequip trigger on the character itself; both
    // must hear the character's events.
    auto& onEquip = attacker.Object().AddChild("Sheath").Add<Engine::Scripting::Trigger>(
        std::make_shared<EventMeleeEquipWeapon>(), record("equip"));
    attacker.Object().Add<Engine::Scripting::Trigger>(std::make_shared<EventMeleeUnequipWeapon>(), record("unequip"));
    auto dagger = std::make_shared<MeleeWeapon>();
    auto torch = std::make_shared<Engine::Weapon>();
    // The element type is spelled out because a plain braced list cannot mix the two pointer
    // types. The torch is an ordinary weapon and must leave no line in runs.
    for (const std::shared_ptr<Engine::Weapon>& weapon : std::vector<std::shared_ptr<Engine::Weapon>>{dagger, torch}) {
        Engine::StartTask(scope, attacker.Combat().Equip(weapon));
        Step(2);
        Engine::StartTask(scope, attacker.Combat().Unequip(weapon));
        Step(2);
    }
    onEquip.SetEnabled(false);
    Engine::StartTask(scope, attacker.Combat().Equip(dagger));
    Step(2);
    // Shows that the dagger was really equipped this time, so the missing third line comes from
    // the disabled trigger.
    EXPECT_TRUE(attacker.Combat().IsEquipped(*dagger));
    EXPECT_EQ(runs, (std::vector<std::string>{"equip on self", "unequip on self"}));
}

TEST_F(MeleeNodes, AMeleeHitRunsTheStruckObjectsTriggerWithTheAttackerAsTarget)
{
    Engine::SceneObject* seen = nullptr;
    // The trigger belongs to the struck object, so Target in its arguments is the one who struck.
    defender.Object().Add<Engine::Scripting::Trigger>(
        std::make_shared<EventMeleeHit>(),
        Engine::Scripting::InstructionList({std::make_shared<InstructionMeleeStance>(
            "seen", [&seen](Engine::Character&, const Args& args) { seen = args.Target(); })}));
    attackerStance.InputExecute(MeleeKey::A);
    ASSERT_TRUE(RunToPhase(attackerStance, MeleePhase::Strike));
    Step();
    EXPECT_EQ(seen, &attacker.Object());
}

TEST_F(MeleeNodes, InstructionsDriveTheStance)
{
    const Args pair(&attacker.Object(), &defender.Object());
    const auto execute = Node<Engine::Scripting::Instruction>(R"({"type": "melee-input-execute", "key": "A"})");
    const auto wait =
        Node<Engine::Scripting::Instruction>(R"({"type": "melee-wait-skill", "until": "FinishRecovery"})");
    const auto defense = Node<Engine::Scripting::Instruction>(
        R"({"type": "melee-set-defense", "character": {"type": "target"}, "value": 4})");
    EXPECT_EQ(execute->Title(), "Input Execute[A] on Player");
    EXPECT_EQ(wait->Title(), "Wait Player until Finish Recovery");
    // Idle, the wait is over at once; once the skill runs it lasts until the recovery is over.
    bool done = false;
    // StartTask runs the coroutine at once up to its first suspension. An idle stance gives the
    // wait nothing to suspend for, so done is set before the call returns.
    Engine::StartTask(scope, RunThenMark(wait, pair, done));
    EXPECT_TRUE(done);
    Engine::StartTask(scope, execute->Run(pair));
    // The execute instruction only queues the key; the skill starts in the next update.
    Step();
    EXPECT_EQ(attackerStance.CurrentPhase(), MeleePhase::Anticipation);
    // The flag is still set from the first wait and would end the check below too early.
    done = false;
    Engine::StartTask(scope, RunThenMark(wait, pair, done));
    EXPECT_FALSE(done);
    ASSERT_TRUE(RunUntil([&] { return done; }, 1));
    EXPECT_EQ(attackerStance.CurrentPhase(), MeleePhase::None);
    Engine::StartTask(scope, defense->Run(pair));
    EXPECT_FLOAT_EQ(defender.Combat().Block().Defense(), 4);

    using Until = InstructionMeleeWaitSkill::UntilPhase;
    // A wait is over once the phase lies beyond the one it names: recovery is past the strike, but
    // is not yet past itself, and anticipation comes before both.
    EXPECT_TRUE(InstructionMeleeWaitSkill::HasFinished(MeleePhase::Recovery, Until::FinishStrike));
    EXPECT_FALSE(InstructionMeleeWaitSkill::HasFinished(MeleePhase::Recovery, Until::FinishRecovery));
    EXPECT_FALSE(InstructionMeleeWaitSkill::HasFinished(MeleePhase::Anticipation, Until::FinishStrike));
}

TEST_F(MeleeNodes, TheReactionAndSkillInstructionsPlayOnTheCharactersStance)
{
    // The pair is turned round in this test: Self is the defender and Target the attacker.
    const Args pair(&defender.Object(), &attacker.Object());
    InstructionMeleeReact react;
    // With nothing set, the title names the player and shows the missing reaction as (none).
    EXPECT_EQ(react.Title(), "React Player with (none)");
    react.m_Character = Engine::Scripting::SelfObject();
    auto stagger = std::make_shared<MeleeReaction>();
    stagger->name = "StaggerBack";
    stagger->clip = defender.Combat().defaultReaction->clip;
    react.m_Reaction = stagger;
    // The title splits the asset name into words, from StaggerBack to Stagger Back.
    EXPECT_EQ(react.Title(), "React Self with Stagger Back");
    // By default it comes from behind, with no force and no attacker.
    Engine::StartTask(scope, react.Run(pair));
    EXPECT_EQ(defenderStance.CurrentPhase(), MeleePhase::Reaction);
    EXPECT_EQ(defenderStance.Attacks().ReactionAsset, stagger);
    EXPECT_EQ(defenderStance.Attacks().ReactionInput.direction, -Engine::Axis::Forward);
    EXPECT_EQ(defenderStance.Attacks().ReactionInput.power, 0);
    EXPECT_EQ(defenderStance.Args().Target(), nullptr);

    // A skill plays at once, whatever the character was doing; without a skill nothing happens.
    InstructionMeleeSkill play;
    play.m_Character = Engine::Scripting::SelfObject();
    Engine::StartTask(scope, play.Run(pair));
    // The instruction has no skill yet, so the reaction from above must go on untouched.
    EXPECT_EQ(defenderStance.CurrentPhase(), MeleePhase::Reaction);
    play.m_Skill = GetSkillInstance::Create(jab);
    play.m_Target = Engine::Scripting::TargetObject();
    EXPECT_EQ(play.Title(), "Skill Jab on Self");
    Engine::StartTask(scope, play.Run(pair));
    // No step is taken: the skill replaces the reaction within the call, though the flinch is
    // still playing.
    EXPECT_EQ(defenderStance.CurrentPhase(), MeleePhase::Anticipation);
    EXPECT_EQ(defenderStance.Attacks().ComboSkill, jab);
    EXPECT_EQ(defenderStance.Args().Target(), &attacker.Object());
}

TEST_F(MeleeNodes, PropertiesFindTheCharactersWeaponShieldAndTarget)
{
    const Args pair(&defender.Object(), &attacker.Object());
    GetDirectionMeleeCharacterTarget toward;
    // The pair stands 1.2 apart. A ratio of 1.5 would make that 1.8, yet the result stays at the
    // full distance and does not reach past the target.
    toward.m_Ratio = 1.5f;
    EXPECT_NEAR(Engine::Length(toward.Get(pair)), 1.2f, 1e-4f);
    // Self is the defender here, yet clearing the attacker's target is what empties the result: by
    // default this property follows the player, not Self.
    attacker.Combat().Targets().ClearPrimary();
    EXPECT_EQ(toward.Get(pair), Engine::Vec3(0));
    GetShieldMeleeCurrentWeapon current;
    current.m_Character = Engine::Scripting::SelfObject();
    EXPECT_EQ(current.Get(pair), shield);
    GetWeaponMeleeCharacter equipped;
    EXPECT_EQ(equipped.Get(pair), guard);
    // The same property gives another weapon for another Self, so by default it follows the
    // arguments.
    EXPECT_EQ(equipped.Get(Args(&attacker.Object())), sword);
}

TEST(MeleeInputDirection, AnInputAcrossTheTargetCountsAsBothPushAndPull)
{
    // The identity rotation leaves the input as it is, so the vectors can be compared directly.
    // Across the target their dot product is 0 and passes for both signs, 1 for push and -1 for
    // pull; straight at the target it is 1 and passes for push alone.
    const Engine::Quat camera(1, 0, 0, 0);
    EXPECT_TRUE(InputPointsAt({1, 0, 0}, {0, 0, 1}, 1, camera));
    EXPECT_TRUE(InputPointsAt({1, 0, 0}, {0, 0, 1}, -1, camera));
    EXPECT_TRUE(InputPointsAt({0, 0, 1}, {0, 0, 1}, 1, camera));
    EXPECT_FALSE(InputPointsAt({0, 0, 1}, {0, 0, 1}, -1, camera));
}

} // namespace

namespace {

/// Whether the registry knows the name in the family that the catalogue's class belongs to.
bool Registered(const CatalogueEntry& entry)
{
    const auto& nodes = Engine::Scripting::Nodes();
    const std::string_view node = entry.node;
    // The prefix of the class name chooses the family to ask, because a name is looked up within
    // one family. A new kind of class needs a branch here, or it falls through to false and its
    // entry fails the catalogue test.
    if (node.starts_with("Condition"))
        return nodes.Has<Engine::Scripting::Condition>(entry.name);
    if (node.starts_with("Event"))
        return nodes.Has<Engine::Scripting::TriggerEvent>(entry.name);
    if (node.starts_with("Instruction"))
        return nodes.Has<Engine::Scripting::Instruction>(entry.name);
    if (node.starts_with("GetSkill") || node.starts_with("SetSkill"))
        return node.starts_with("Get") ? nodes.Has<PropertyTypeGetSkill>(entry.name)
                                       : nodes.Has<PropertyTypeSetSkill>(entry.name);
    if (node.starts_with("GetShield"))
        return nodes.Has<Engine::Scripting::PropertyTypeGet<std::shared_ptr<Shield>>>(entry.name);
    // Two prefixes lead to the same family, the properties that give a melee weapon.
    if (node.starts_with("GetMeleeWeapon") || node.starts_with("GetWeapon"))
        return nodes.Has<Engine::Scripting::PropertyTypeGet<std::shared_ptr<MeleeWeapon>>>(entry.name);
    if (node.starts_with("SetMeleeWeapon"))
        return nodes.Has<Engine::Scripting::PropertyTypeSet<std::shared_ptr<MeleeWeapon>>>(entry.name);
    if (node.starts_with("GetLocation"))
        return nodes.Has<Engine::Scripting::PropertyTypeGet<Engine::Scripting::Location>>(entry.name);
    // These two are matched by their whole name, so another bool or direction property would not
    // be covered by them.
    if (node == "GetBoolMeleeIsBlocking")
        return nodes.Has<Engine::Scripting::PropertyTypeGet<bool>>(entry.name);
    if (node == "GetDirectionMeleeCharacterTarget")
        return nodes.Has<Engine::Scripting::PropertyTypeGet<Engine::Vec3>>(entry.name);
    // Value types are kept in a registry of their own and not among the nodes.
    if (node.starts_with("Value"))
        return Engine::Scripting::Values().Find(entry.name) != nullptr;
    return false;
}

TEST_F(MeleeNodes, TheCatalogueDescribesEveryNodeUnderTheNameThatScriptsUse)
{
    for (const CatalogueEntry& entry : MeleeCatalogue()) {
        // An entry without a name has nothing to look up; the checks below still apply to it.
        if (!entry.name.empty()) {
            EXPECT_TRUE(Registered(entry)) << entry.node << " as " << entry.name;
        }
        const std::string_view node = entry.node;
        const bool scripted =
            node.starts_with("Condition") || node.starts_with("Event") || node.starts_with("Instruction");
        if (scripted) {
            EXPECT_FALSE(entry.keywords.empty()) << entry.node;
        }
        // Every node, the shot and the shapes that fix their detection point say what they do; the capsule and the
        // sphere are told by their titles alone.
        if (scripted || node.starts_with("Striker") || node.starts_with("Shot")) {
            // Comparing the two truths checks both ways: those two shapes must have no
            // description, and the others tested here must have one.
            EXPECT_EQ(entry.description.empty(), node == "StrikerCapsule" || node == "StrikerSphere") << entry.node;
        }
        if (node.starts_with("Condition") || node.starts_with("Instruction")) {
            EXPECT_FALSE(entry.inputs.empty() || entry.summary.empty()) << entry.node;
        }
        // Also checked both ways: an instruction must carry a version, and an entry of another
        // kind must not.
        EXPECT_EQ(entry.version.empty(), !node.starts_with("Instruction")) << entry.node;
        EXPECT_FALSE(entry.image.empty()) << entry.node;
    }
    // Inputs are kept in order; the second one of this instruction is the value.
    EXPECT_EQ(CatalogueOf("InstructionMeleeSetDefense").inputs[1].tip,
              "The new defense value, clamped between 0 and the maximum defense value");
    EXPECT_EQ(CatalogueOf("ConditionMeleeCompareTimeLastBreak").keywords.size(), 6u);
    // Asking for an unknown class throws, so a misspelt name cannot pass for an empty entry.
    EXPECT_THROW(CatalogueOf("ConditionMeleeNothing"), std::logic_error);
    // A developer's list has a line per entry, with the name to write in a script.
    const std::vector<std::string> lines = DescribeCatalogue();
    ASSERT_EQ(lines.size(), MeleeCatalogue().size());
    // The first line must belong to the condition on the time since a block, so this check depends
    // on the order of the catalogue.
    EXPECT_NE(lines[0].find("\"melee-time-since-block\""), std::string::npos) << lines[0];
}

TEST_F(MeleeNodes, NodesReadInTheirListsAsTheCatalogueWritesThem)
{
    struct Case {
        std::string_view json;
        std::string_view reads;
    };
    for (const Case& test : {
             // What the JSON leaves out shows up as a default: the time conditions fall back to
             // Self and to 1, so the break condition with no fields reads "Break Time of Self <
             // 1". The phase, push and cancel conditions fall back to the player.
             Case{R"({"type": "melee-time-since-block", "time": 2})", "Block Time of Self < 2"},
             Case{R"({"type": "melee-time-since-parry", "character": {"type": "target"}})", "Parry Time of Target < 1"},
             Case{R"({"type": "melee-time-since-break"})", "Break Time of Self < 1"},
             Case{R"({"type": "melee-in-phase", "phases": ["Strike", "Recovery"]})", "Player is Strike, Recovery"},
             Case{R"({"type": "melee-push-to-target"})", "is Player Push to Target"},
             Case{R"({"type": "melee-last-cancel-successful"})", "last Cancel on Player was Successful"},
         })
        EXPECT_EQ(Node<Engine::Scripting::Condition>(test.json)->Summary(), test.reads);
    for (const Case& test : {
             // The instructions here fall back to the player too, and the buffer window, given no
             // value, reads 0.5.
             Case{R"({"type": "melee-input-charge", "key": "C"})", "Input Charge[C] on Player"},
             Case{R"({"type": "melee-set-buffer-window", "character": {"type": "self"}})", "Input Self Buffer = 0.5"},
             Case{R"({"type": "melee-set-defense", "value": 4})", "Defense of Player = 4"},
             Case{R"({"type": "melee-reset-break-time"})", "Reset Player Break Time"},
             Case{R"({"type": "melee-start-blocking"})", "Start Melee blocking on Player"},
         })
        EXPECT_EQ(Node<Engine::Scripting::Instruction>(test.json)->Title(), test.reads);
}

} // namespace
