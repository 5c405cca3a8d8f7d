/*
 * Answers the monkey's questions about the live town from its services, its NPC cache and the
 * colliders and spawners of the scene. Nothing is kept between calls: the player is fetched again
 * whenever he is needed, so a playground outlives a player who is replaced, but a method that
 * needs him must not be called while there is none.
 */
#include "app/faults/Playground.h"

#include "combat/units/PlayerController.h"
#include "combat/units/Spawner.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Scenes.h"
#include "foundation/ui/SimWindowsController.h"
#include "world/npc/Npc.h"
#include "world/quests/RuntimeQuestStep.h"
#include "world/systems/QuestActiveStepPointerSystem.h"

#include <fmt/format.h>

namespace Testing {

using namespace Vardello;

namespace {

/// The live town: its player is the PlayerController, and its windows are those of the SimWindowsController.
class TownPlayground final : public Playground {
public:
    Vec3 PlayerPosition() const override { return Player().Position(); }
    bool PlayerIsFree() const override { return Player().IsAlive() && !Player().IsMovementBlocked(); }
    void WarpPlayer(Vec3 place) override { Player().WarpTo(place); }

    std::vector<Vec3> Destinations(bool followStory) const override
    {
        std::vector<Vec3> places;
        if (followStory) {
            // At most one quest goal is given, that of the priority step, and there may be no such
            // step or no object at its locator. Only NPCs under an exclamation sign are added, so
            // the list can be empty, and the triggers below do not fill it.
            const Quests::RuntimeQuestStep* step = Systems::QuestActiveStepPointerSystem::FindPriorityStep();
            if (const SceneObject* goal = step ? step->TargetLocator() : nullptr)
                places.push_back(goal->Position());
            for (const Npc* npc : NpcCache::Instance().Values())
                if (npc->SignState() == QuestSignState::Exclamation)
                    places.push_back(npc->Object().Position());
            return places;
        }
        for (const Collider* collider : Scenes::FindAll<Collider>())
            if (collider->isTrigger)
                places.push_back(collider->Object().Position());
        for (const Spawner* spawner : Scenes::FindAll<Spawner>())
            places.push_back(spawner->Object().Position());
        return places;
    }

    bool GetsOnWithTheGame(const SceneObject& control) const override
    {
        // Some controls count both here and as a way out: one named "Claim" below a parent matches
        // "/Claim" here and "Claim" there.
        return PathHasAny(control,
                          {"/Slot", "/Potion", "/Interaction", "/Talk", "/Continue", "/Claim", "/Close", "/Offer"});
    }

    bool IsAWayOut(const SceneObject& button) const override
    {
        return IsNamedAny(button,
                          {"Continue", "Claim", "Later", "Close", "Exit", "Skip", "Done", "Back", "CancelEquip"});
    }

    std::string DescribePlayer() const override
    {
        const PlayerController& player = Player();
        std::string text = fmt::format(
            "at ({:.1f}, {:.1f}), {} hp, {} locks, in a combo: {}, time scale {}, windows:", player.Position().x,
            player.Position().z, player.Hp(), player.CountLocks(), player.IsPlayingCombo(), Time::Scale());
        // A window can be open while its object is inactive, and the report tells the two apart:
        // an open but inactive window named Bag reads "Bag(hidden)".
        for (const SimWindowBase* window : Service<SimWindowsController>::Require().windows)
            if (window->IsOpen())
                text += " " + window->Object().Name() + (window->Object().IsActiveSelf() ? "" : "(hidden)");
        return text;
    }

private:
    static PlayerController& Player() { return Service<PlayerController>::Require(); }
};

} // namespace

std::unique_ptr<Playground> MakeTownPlayground()
{
    return std::make_unique<TownPlayground>();
}

} // namespace Testing
