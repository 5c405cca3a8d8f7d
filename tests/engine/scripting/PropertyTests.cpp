/*
 * Checks that properties, whether read from JSON or built in code, give the right value for a set
 * of arguments. The fixture supplies three objects: self and target travel in `args`, while the
 * player is found through a lookup function. Object properties are resolved at each `Get`, so the
 * same property gives null once its object has been destroyed.
 */
#include "TestNodes.h"
#include "engine/scripting/Choices.h"
#include "engine/scripting/Read.h"
#include "support/EngineTest.h"

namespace Testing::Scripting {
namespace {

struct Properties : EngineTest {
    Properties()
    {
        self.SetPosition({1, 0, 2});
        target.SetPosition({1, 0, 5});
        player.SetPosition({-3, 0, 0});
        // The lookup goes through a reference, which reads null after the player is destroyed,
        // rather than through the plain `player` member.
        SetPlayerLookup([this] { return playerRef.Get(); });
    }

    // Takes the same path as an asset: the text is parsed, wrapped in a node and read as a
    // property of type `T`.
    template <class T>
    PropertyGet<T> Read(std::string json)
    {
        return ReadProperty<T>(AssetNode(Json::Parse(json), "test.json"));
    }

    SceneObject& self = SceneObject::Create("self");
    SceneObject& target = SceneObject::Create("target");
    SceneObject& player = SceneObject::Create("player");
    Ref<SceneObject> playerRef = player;
    Args args{&self, &target};
};

TEST_F(Properties, ObjectChoicesResolveFromTheArgsAndThePlayerLookup)
{
    const struct {
        std::string json;
        SceneObject* expected;
    } cases[] = {
        {R"({"type": "self"})", &self},
        {R"({"type": "target"})", &target},
        {R"({"type": "player"})", &player},
        {R"({"type": "none"})", nullptr},
    };
    for (const auto& [json, expected] : cases) {
        SCOPED_TRACE(json);
        EXPECT_EQ(Read<SceneObject*>(json).Get(args), expected);
    }
    EXPECT_EQ(PropertyGetGameObject().Get(args), nullptr);
    EXPECT_EQ(PlayerObject().String(), "Player");
}

TEST_F(Properties, ObjectsReadAsMissingOnceDestroyedAndArgsRetargetOnlyTheirCopy)
{
    const Args copy = args;
    // `WithTarget` returns a changed copy and `ChangeSelf` alters that copy in place, so `copy`
    // and `args` keep their target.
    Args retargeted = args.WithTarget(&player);
    retargeted.ChangeSelf(&target);
    EXPECT_EQ(TargetObject().Get(retargeted), &player);
    EXPECT_EQ(SelfObject().Get(retargeted), &target);
    EXPECT_EQ(TargetObject().Get(copy), &target);
    // A constant object is held weakly too: it reads null after the destruction below.
    const PropertyGetGameObject fixed = Constant(&target);
    EXPECT_EQ(fixed.String(), "target");

    target.DestroyNow();
    player.DestroyNow();
    EXPECT_EQ(TargetObject().Get(args), nullptr);
    EXPECT_EQ(PlayerObject().Get(args), nullptr);
    EXPECT_EQ(fixed.Get(args), nullptr);
    EXPECT_EQ(From<Location>(Source::Target).Get(args), Location{});
    // With no lookup set, the player simply reads as null.
    SetPlayerLookup({});
    EXPECT_EQ(PlayerObject().Get(args), nullptr);
}

TEST_F(Properties, ConstantsAndNoneOfEveryKind)
{
    // A bare JSON value is short for the constant form in the next line.
    EXPECT_DOUBLE_EQ(Read<double>("2.5").Get(args), 2.5);
    EXPECT_DOUBLE_EQ(Read<double>(R"({"type": "constant", "value": 4})").Get(args), 4);
    EXPECT_DOUBLE_EQ(Read<double>(R"({"type": "none"})").Get(args), 0);
    EXPECT_EQ(Read<int>("7").Get(args), 7);
    EXPECT_TRUE(Read<bool>("true").Get(args));
    EXPECT_FALSE(PropertyGetBool().Get(args));
    EXPECT_EQ(Read<std::string>(R"("Хук слева")").Get(args), "Хук слева");
    EXPECT_EQ(Read<Color>(R"("#FF0000")").Get(args), Colors::Red);
    EXPECT_EQ(Read<Vec3>("[0, 0, -1]").Get(args), Vec3(0, 0, -1));
    EXPECT_TRUE(Read<AudioClipPtr>(R"([{"note": "C4", "duration": 0.1}])").Get(args));
    EXPECT_FALSE(PropertyGetAudio().Get(args));

    const Location location = Read<Location>(R"({"type": "constant", "value": {"position": [1, 2, 3]}})").Get(args);
    EXPECT_EQ(location.position, Vec3(1, 2, 3));
    // Only a position was given, and the missing rotation stays absent instead of becoming a
    // default one.
    EXPECT_FALSE(location.HasRotation());
    EXPECT_EQ(Read<double>("2.5").String(), "2.5");
}

TEST_F(Properties, LocationsOfObjectsAndTracking)
{
    const Location ofSelf = Read<Location>(R"({"type": "self"})").Get(args);
    EXPECT_EQ(ofSelf.position, self.Position());
    EXPECT_EQ(ofSelf.rotation, self.Rotation());

    // The position comes from the first object and the rotation faces the second: from (1, 0, 2)
    // to (1, 0, 5) is straight along +Z.
    const Location tracking = Location::Tracking(&self, &target);
    EXPECT_EQ(tracking.position, self.Position());
    ASSERT_TRUE(tracking.HasRotation());
    EXPECT_NEAR(glm::distance(*tracking.rotation * Axis::Forward, Vec3(0, 0, 1)), 0, 1e-5f);
    // An object tracking itself has no direction to face, so no rotation is set. A missing target
    // gives an empty location, without even a position.
    EXPECT_FALSE(Location::Tracking(&self, &self).HasRotation());
    EXPECT_EQ(Location::Tracking(&self, nullptr), Location{});
}

} // namespace
} // namespace Testing::Scripting
