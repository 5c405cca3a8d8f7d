#include "engine/scene/SceneObject.h"
#include "support/EngineTest.h"

namespace {

using namespace Engine;
using ::testing::ElementsAre;

struct IGreets {
    virtual std::string Greeting() const = 0;

protected:
    ~IGreets() = default;
};

struct Animal : Component {};
/// The interface comes second, so that its part of the object lies past the start.
struct Dog final : Animal, IGreets {
    std::string Greeting() const override { return "woof"; }
};
struct Rock final : Component {};

using ComponentSearch = Testing::EngineTest;

TEST_F(ComponentSearch, FindsByClassBaseOrInterfaceWhicheverTypeWasSearchedFirst)
{
    // A rock is looked at first for each wanted type, so a remembered miss must stay with the rock's type.
    SceneObject& pebble = SceneObject::Create("Pebble");
    pebble.Add<Rock>();
    SceneObject& kennel = SceneObject::Create("Kennel");
    Rock& stone = kennel.Add<Rock>();
    Dog& dog = kennel.Add<Dog>();

    for (int round = 0; round < 2; ++round) {
        EXPECT_EQ(pebble.Find<Animal>(), nullptr);
        EXPECT_EQ(pebble.Find<IGreets>(), nullptr);
        EXPECT_EQ(pebble.Find<Dog>(), nullptr);
        EXPECT_EQ(kennel.Find<Rock>(), &stone);
        EXPECT_EQ(kennel.Find<Animal>(), &dog);
        EXPECT_EQ(kennel.Find<Dog>(), &dog);
        ASSERT_EQ(kennel.Find<IGreets>(), static_cast<IGreets*>(&dog));
        EXPECT_EQ(kennel.Find<IGreets>()->Greeting(), "woof");
    }
}

TEST_F(ComponentSearch, FindAllKeepsTheOrderOfAddingAndSkipsOtherTypes)
{
    SceneObject& yard = SceneObject::Create("Yard");
    Dog& first = yard.Add<Dog>();
    yard.Add<Rock>();
    Dog& second = yard.Add<Dog>();
    SceneObject::Create("Shed", &yard).Add<Rock>();
    Dog& inShed = yard.Children()[0]->Add<Dog>();

    EXPECT_THAT(yard.FindAll<Animal>(), ElementsAre(&first, &second));
    EXPECT_THAT(yard.FindAllInChildren<IGreets>(), ElementsAre(&first, &second, &inShed));
    EXPECT_EQ(yard.FindAll<Rock>().size(), 1);
}

} // namespace
