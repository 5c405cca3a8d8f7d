#include "TestNodes.h"
#include "engine/scripting/Read.h"
#include "engine/scripting/Sequence.h"
#include "support/EngineTest.h"

namespace Testing::Scripting {
namespace {

struct Reading : EngineTest {
    Reading()
    {
        Nodes().Add<Instruction>("record", {"text"}, [this](const AssetNode& node) {
            return std::make_shared<RecordInstruction>(trace, ReadProperty<std::string>(node["text"]));
        });
        Register<Instruction, WaitInstruction>("wait", {"seconds"});
        Nodes().Add<Condition>("flag", {"value"}, [this](const AssetNode& node) {
            return std::make_shared<FlagCondition>(ReadProperty<bool>(node["value"]), tests);
        });
        Nodes().Add<TriggerEvent>("on-signal", {"command"}, [this](const AssetNode& node) {
            return std::make_shared<SignalEvent>(signal, node.Get<std::string>("command", "on-test"));
        });
    }

    static AssetNode Parse(std::string_view json) { return AssetNode(Json::Parse(json), "assets/legacy/test.json"); }

    Trace trace = std::make_shared<std::string>();
    std::shared_ptr<int> tests = std::make_shared<int>(0);
    Engine::Event<> signal;
};

TEST_F(Reading, ListsAndTriggersComeFromTheirNames)
{
    const AssetNode skill = Parse(R"({
        "onStart": [{"type": "record", "text": "go"}, {"type": "wait", "seconds": 0.25},
                    {"type": "record", "text": {"type": "constant", "value": "hit"}}],
        "canHit": [{"type": "flag", "value": true}, {"type": "flag", "value": false}],
        "trigger": {"event": {"type": "on-signal"}, "instructions": [{"type": "record", "text": "signalled"}]}
    })");
    const InstructionList onStart = ReadInstructions(skill, "onStart");
    EXPECT_EQ(onStart.Items().at(1)->Title(), "Wait 0.25");
    onStart.Start(scope, Args(&SceneObject::Create("self")));
    RunFor(0.3f);
    EXPECT_EQ(*trace, "go hit ");

    EXPECT_FALSE(ReadConditions(skill, "canHit").Check({}));
    EXPECT_TRUE(ReadConditions(skill, "absent").Check({}));
    EXPECT_TRUE(ReadInstructions(skill, "absent").IsEmpty());

    const TriggerDefinition definition = ReadTrigger(skill["trigger"]);
    SceneObject::Create("lever").Add<Trigger>(definition.event, definition.instructions);
    signal.Raise();
    EXPECT_EQ(*trace, "go hit signalled ");
}

TEST_F(Reading, InstructionTracksOfSequences)
{
    const auto track = InstructionTrack::Read(Parse(R"([
        {"time": 0.5, "instructions": [{"type": "record", "text": "half"}]},
        {"time": 0, "instructions": [{"type": "record", "text": "start"}]}
    ])"));
    Sequence sequence({track});
    sequence.SetDuration(1);
    StartTask(scope, sequence.Run(Args(&SceneObject::Create("self"))));
    RunFor(0.6f);
    EXPECT_EQ(*trace, "start half ");
    EXPECT_THROW(InstructionTrack::Read(Parse(R"([{"at": 0.5}])")), AssetError);
}

TEST_F(Reading, MistakesAreRefusedWithTheirFileAndPlace)
{
    const struct {
        std::string_view json;
        std::string_view error;
    } cases[] = {
        {R"({"list": [{"type": "record", "text": "a"}, {"type": "wiat"}]})",
         R"(assets/legacy/test.json: list[1].type: "wiat" is not one of record, wait)"},
        {R"({"list": [{"type": "wait", "secs": 2}]})",
         R"(assets/legacy/test.json: list[0].secs: "wait" has no member "secs")"},
        {R"({"list": [{"type": "wait", "seconds": "long"}]})", "assets/legacy/test.json: list[0].seconds:"},
        {R"({"list": [{"type": "wait", "seconds": {"type": "player"}}]})",
         R"(list[0].seconds.type: "player" is not one of none, global-name, global-list, local-name, local-list, constant)"},
        {R"({"list": [{"text": "a"}]})", R"(list[0]: "type" is missing)"},
        {R"({"list": {"type": "wait"}})", "list: expected an array"},
        {R"({"list": [{"type": "record", "text": {"type": "constant", "value": 3}}]})", "list[0].text.value:"},
        {R"({"list": [{"type": "flag", "value": true}]})", R"(list[0].type: "flag" is not one of record, wait)"},
    };
    for (const auto& [json, error] : cases) {
        SCOPED_TRACE(json);
        try {
            (void)ReadInstructions(Parse(json), "list");
            ADD_FAILURE() << "accepted";
        } catch (const AssetError& refusal) {
            EXPECT_THAT(refusal.what(), testing::HasSubstr(std::string(error)));
        }
    }

    EXPECT_THROW(ReadTrigger(Parse(R"({"event": {"type": "on-signal"}, "instruction": []})")), AssetError);
    EXPECT_THROW(ReadProperty<SceneObject*>(Parse("3")), AssetError);
    EXPECT_THROW(ReadProperty<Sprite>(Parse(R"("no-such-icon")")), AssetError);
}

TEST_F(Reading, ANameRegisteredTwiceIsAProgrammingError)
{
    EXPECT_THROW(Nodes().Add<Instruction>("wait", {}, [](const AssetNode&) { return nullptr; }), std::logic_error);
}

} // namespace
} // namespace Testing::Scripting
