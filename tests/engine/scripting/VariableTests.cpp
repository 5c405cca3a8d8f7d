#include "TestNodes.h"
#include "engine/scripting/GlobalVariables.h"
#include "engine/scripting/LocalVariables.h"
#include "engine/scripting/Read.h"
#include "engine/scripting/RegisterKind.h"
#include "support/EngineTest.h"

namespace Testing::Scripting {
namespace {

/// An asset kind that the engine does not know, as the code above it registers one.
struct Blade {
    std::string name;
};
using BladePtr = std::shared_ptr<const Blade>;

class BladeValue final : public VariableValue {
public:
    explicit BladeValue(BladePtr blade = nullptr) : blade(std::move(blade)) {}
    std::string ToString() const override { return blade ? blade->name : "(none)"; }
    const std::string& TypeID() const override
    {
        static const std::string id = "blade";
        return id;
    }
    std::type_index Type() const override { return typeid(BladePtr); }
    bool CanSave() const override { return false; }
    std::unique_ptr<VariableValue> Copy() const override { return std::make_unique<BladeValue>(blade); }
    std::any Get() const override { return blade; }
    void Set(const std::any& value) override
    {
        const BladePtr* given = std::any_cast<BladePtr>(&value);
        blade = given ? *given : nullptr;
    }

private:
    BladePtr blade;
};

struct Variables : EngineTest {
    Variables()
    {
        Values().Register({.id = "blade",
                           .valueClass = typeid(BladeValue),
                           .held = typeid(BladePtr),
                           .create = [](const std::any& value) -> std::unique_ptr<VariableValue> {
                               auto box = std::make_unique<BladeValue>();
                               box->Set(value);
                               return box;
                           },
                           .read = nullptr});
        RegisterKind<BladePtr>();
    }

    static AssetNode Parse(std::string_view json) { return AssetNode(Json::Parse(json), "assets/legacy/test.json"); }

    SceneObject& self = SceneObject::Create("self");
    SceneObject& target = SceneObject::Create("target");
    Args args{&self, &target};
};

TEST_F(Variables, GlobalNameAndListVariablesAreSharedByEveryScript)
{
    Globals().Read(Parse(R"({
        "names": {"fight": {"rage": {"type": "decimal", "value": 2}, "foe": {"type": "object"}}},
        "lists": {"waypoints": {"type": "direction", "values": [[0, 0, 1], [2, 0, 0]]}}
    })"));
    const PropertyGetDecimal rage =
        ReadProperty<double>(Parse(R"({"type": "global-name", "set": "fight", "name": "rage"})"));
    EXPECT_DOUBLE_EQ(rage.Get(args), 2);
    EXPECT_EQ(rage.String(), "fight.rage");

    const PropertySet<double> setRage(std::make_shared<SetVariable<double>>(VariableRef::GlobalName("fight", "rage")));
    setRage.Set(5, args);
    EXPECT_DOUBLE_EQ(rage.Get(Args()), 5);
    // A variable of another kind, or one that does not exist, gives nothing and takes nothing.
    EXPECT_EQ(GetVariable<std::string>(VariableRef::GlobalName("fight", "rage")).Get(args), "");
    SetVariable<std::string>(VariableRef::GlobalName("fight", "rage")).Set("x", args);
    SetVariable<double>(VariableRef::GlobalName("fight", "calm")).Set(1, args);
    EXPECT_DOUBLE_EQ(rage.Get(args), 5);
    EXPECT_EQ(Globals().Names("fight").Find("calm"), nullptr);

    SetVariable<SceneObject*>(VariableRef::GlobalName("fight", "foe")).Set(&target, args);
    EXPECT_EQ(GetVariable<SceneObject*>(VariableRef::GlobalName("fight", "foe")).Get(args), &target);
    target.DestroyNow();
    EXPECT_EQ(GetVariable<SceneObject*>(VariableRef::GlobalName("fight", "foe")).Get(args), nullptr);

    const auto waypoint = [this](int index) {
        return ReadProperty<Vec3>(
            Parse(fmt::format(R"({{"type": "global-list", "list": "waypoints", "index": {}}})", index)));
    };
    EXPECT_EQ(waypoint(1).Get(args), Vec3(2, 0, 0));
    EXPECT_EQ(waypoint(2).Get(args), Vec3(0));
}

TEST_F(Variables, LocalVariablesBelongToTheirObject)
{
    SceneObject& other = SceneObject::Create("other");
    for (SceneObject* object : {&self, &other}) {
        object->Add<LocalNameVariables>(NameVariables::Read(Parse(R"({"hits": {"type": "integer", "value": 0}})")));
        object->Add<LocalListVariables>("combo", ListVariables::Read(Parse(R"({"type": "text", "values": ["jab"]})")));
    }
    const PropertySet<int> hits(ReadSetProperty<int>(Parse(R"({"type": "local-name", "name": "hits"})")));
    hits.Set(3, args);
    hits.Set(4, Args(&other));
    EXPECT_EQ(hits.Get(args), 3);
    EXPECT_EQ(
        GetVariable<int>(VariableRef::LocalName(From<SceneObject*>(Source::Target), "hits")).Get(Args(&self, &other)),
        4);

    const PropertyGetString firstMove = ReadProperty<std::string>(
        Parse(R"({"type": "local-list", "object": {"type": "target"}, "list": "combo", "index": 0})"));
    other.Get<LocalListVariables>().variables.Push(std::string("hook"));
    EXPECT_EQ(firstMove.Get(Args(&self, &other)), "jab");
    EXPECT_EQ(GetVariable<std::string>(VariableRef::LocalList(TargetObject(), "combo", 1)).Get(Args(&self, &other)),
              "hook");
    EXPECT_EQ(GetVariable<std::string>(VariableRef::LocalList(TargetObject(), "combo", 1)).Get(args), "");
    EXPECT_EQ(firstMove.Get(Args(&self)), "");
}

TEST_F(Variables, KindsRegisteredAboveTheEngineAreHeldByReferenceAndNeverSaved)
{
    const auto blade = std::make_shared<const Blade>(Blade{"Katana"});
    Globals().Names("gear").Declare("blade", Values().Create("blade"));
    VariableValue& box = *Globals().Names("gear").Find("blade");
    EXPECT_EQ(box.ToString(), "(none)");
    EXPECT_FALSE(box.CanSave());

    const PropertySet<BladePtr> store =
        ReadSetProperty<BladePtr>(Parse(R"({"type": "global-name", "set": "gear", "name": "blade"})"));
    store.Set(blade, Args());
    EXPECT_EQ(store.Get(Args()), blade);
    EXPECT_EQ(box.Copy()->Get().has_value() ? std::any_cast<BladePtr>(box.Copy()->Get()) : nullptr, blade);
    box.Set(std::string("not a blade"));
    EXPECT_EQ(box.ToString(), "(none)");

    EXPECT_EQ(Values().FindByHeld(typeid(BladePtr))->id, "blade");
    EXPECT_EQ(Values().FindByClass(typeid(BladeValue))->id, "blade");
    EXPECT_EQ(Values().Find("decimal")->held, typeid(double));
    EXPECT_EQ(ReadSetProperty<BladePtr>(Parse(R"({"type": "none"})")).Get(Args()), nullptr);
}

TEST_F(Variables, MistakesInDeclarationsAreRefusedWithTheirPlace)
{
    const struct {
        std::string_view json;
        std::string_view error;
    } cases[] = {
        {R"({"names": {"fight": {"rage": {"type": "decimel"}}}})",
         R"(names.fight.rage.type: there is no variable type "decimel")"},
        {R"({"names": {"fight": {"rage": {"type": "decimal", "value": "lots"}}}})", "names.fight.rage.value:"},
        {R"({"lists": {"foes": {"type": "object", "values": [1]}}})",
         R"(lists.foes.values[0]: a value of the type "object" cannot be written here)"},
        {R"({"lists": {"foes": {"type": "object", "vales": []}}})", R"(lists.foes: unknown key "vales")"},
    };
    for (const auto& [json, error] : cases) {
        SCOPED_TRACE(json);
        try {
            Globals().Read(Parse(json));
            ADD_FAILURE() << "accepted";
        } catch (const AssetError& refusal) {
            EXPECT_THAT(refusal.what(), testing::HasSubstr(std::string(error)));
        }
    }
    struct Unheld {};
    RegisterKind<Unheld>();
    EXPECT_THROW(ReadProperty<Unheld>(Parse(R"({"type": "global-name", "set": "a", "name": "b"})")), AssetError);
}

} // namespace
} // namespace Testing::Scripting
