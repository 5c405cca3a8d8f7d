/*
 * Pins down the rules of the registry that maps a key, either a character or a text, to a unit.
 * The first registration of a key holds, values come in the order of registration, and listeners
 * hear only of real changes. Entries do not keep their units alive, so one whose character or unit
 * is gone reads as absent. Listeners write what they hear into told, and Names reads the
 * registry's order.
 */
#include "engine/character/Character.h"
#include "engine/scene/SceneObject.h"
#include "legacy/units/CharacterUnitCache.h"
#include "support/EngineTest.h"

namespace Testing {
namespace {

using Content::Scripts::Utils::UnitRegistry;

// Being Tracked is what lets the registry notice that a fighter was destroyed, instead of handing
// out a dangling pointer.
struct Fighter final : Engine::Tracked {
    explicit Fighter(std::string name) : name(std::move(name)) {}
    std::string name;
};

using Registry = UnitRegistry<Engine::Ref<Engine::Character>, Fighter>;

class UnitRegistryTest : public EngineTest {
protected:
    static Engine::Character& MakeCharacter()
    {
        return Engine::SceneObject::Create("Fighter").Add<Engine::Character>();
    }

    std::vector<std::string> Names() const
    {
        std::vector<std::string> names;
        for (const Fighter* fighter : registry.Values())
            names.push_back(fighter->name);
        return names;
    }

    Registry registry;
    std::vector<std::string> told;
};

TEST_F(UnitRegistryTest, TheFirstRegistrationHoldsAndTheOrderIsThatOfRegistration)
{
    Engine::Character &c = MakeCharacter(), &a = MakeCharacter(), &b = MakeCharacter();
    Fighter first("first"), second("second"), third("third"), impostor("impostor");
    registry.OnRegister.Subscribe(scope, [&](Fighter& fighter) { told.push_back("+" + fighter.name); });

    registry.Register(&c, first);
    registry.Register(&a, second);
    // The key is already held by first, so the impostor is neither stored nor told to the
    // listener, and the order of the others is not disturbed.
    registry.Register(&c, impostor);
    registry.Register(&b, third);

    EXPECT_THAT(Names(), testing::ElementsAre("first", "second", "third"));
    EXPECT_THAT(told, testing::ElementsAre("+first", "+second", "+third"));
    EXPECT_EQ(registry.Get(&c), &first);
}

TEST_F(UnitRegistryTest, AnUnregistrationIsToldWhileTheUnitCanStillBeFound)
{
    Engine::Character& character = MakeCharacter();
    Fighter fighter("fighter");
    registry.Register(&character, fighter);
    // The listener looks the key up while the event runs: "found" proves that the entry is removed
    // only after the listeners were told.
    registry.OnUnregister.Subscribe(
        scope, [&](Fighter& gone) { told.push_back(registry.Get(&character) == &gone ? "found" : "lost"); });

    registry.Unregister(&character);
    // The second call finds no entry and must tell nobody, so told keeps a single element.
    registry.Unregister(&character);

    EXPECT_THAT(told, testing::ElementsAre("found"));
    EXPECT_EQ(registry.Get(&character), nullptr);
}

TEST_F(UnitRegistryTest, AnEntryWhoseCharacterOrUnitIsGoneReadsAsAbsent)
{
    Engine::Character& stays = MakeCharacter();
    Engine::Character& goes = MakeCharacter();
    Fighter kept("kept"), orphan("orphan");
    registry.Register(&stays, kept);
    registry.Register(&goes, orphan);
    {
        // This fighter dies at the closing brace while its character lives on. The orphan below is
        // the opposite case: its character is destroyed and the fighter stays.
        Fighter brief("brief");
        registry.Register(&MakeCharacter(), brief);
    }
    goes.Object().DestroyNow();

    EXPECT_THAT(Names(), testing::ElementsAre("kept"));
    // The count leaves out dead entries too: three were registered and one is left.
    EXPECT_EQ(registry.Count(), 1);
}

TEST_F(UnitRegistryTest, TextKeysWorkTheSameWay)
{
    UnitRegistry<std::string, Fighter> npcs;
    Fighter mentor("mentor"), other("other");
    npcs.Register(std::string("npc_mentor"), mentor);
    npcs.Register(std::string("npc_mentor"), other);
    EXPECT_EQ(npcs.Get(std::string("npc_mentor")), &mentor);
    npcs.Unregister(std::string("npc_mentor"));
    EXPECT_EQ(npcs.Get(std::string("npc_mentor")), nullptr);
    // The cache is separate from the local registry above, so registering a key there does not
    // make it known here.
    EXPECT_EQ(Content::Scripts::Utils::NpcsCache::GetNpc("npc_mentor"), nullptr);
}

} // namespace
} // namespace Testing
