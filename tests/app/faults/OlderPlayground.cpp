/*
 * Answers the monkey's questions about the older game by asking the services and the scene anew at
 * each call. It keeps no state of its own, so one object can be used while quests, windows and
 * units change under it. The player, the quests and the windows come through Require, so those
 * services must be there when a method asks for them; NPCs, triggers and spawners are searched for
 * in the scene. Controls and buttons are told apart by their paths and names alone.
 */
#include "app/faults/Playground.h"

#include "engine/character/Character.h"
#include "engine/character/CharacterMotion.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/CanvasGroup.h"
#include "foundation/services/LegacyService.h"
#include "legacy/models/quests/NpcsModel.h"
#include "legacy/models/quests/QuestStepsModel.h"
#include "legacy/models/quests/QuestsModel.h"
#include "legacy/ui/AWindow.h"
#include "legacy/ui/WindowsController.h"
#include "legacy/units/Player.h"
#include "legacy/units/spawners/Spawner.h"
#include "legacy/units/states/StateMachineExtensions.h"
#include "legacy/units/world/Npc.h"

#include <fmt/format.h>

namespace Testing {

using namespace Engine;
namespace Scripts = ::Content::Scripts;

namespace {

/// The older game: its player is the older Player, and its windows are those of its WindowsController.
class OlderPlayground final : public Playground {
public:
    Vec3 PlayerPosition() const override { return Player().Position(); }
    // A training run hides the player, and his own flow gives him back. A strike or a reaction holds him as well: his
    // stick does not move him then, and a strike's warp would drag him back from wherever he was put.
    bool PlayerIsFree() const override
    {
        return !Player().IsDead() && Player().Object().IsActiveInHierarchy() && !Player().Character().IsBusy();
    }
    void WarpPlayer(Vec3 place) override { Player().Character().Motion().Warp(place); }

    std::vector<Vec3> Destinations(bool followStory) const override
    {
        std::vector<Vec3> places;
        // Following the story may give an empty list: a quest without an active step and a step
        // without a locator add no place, and the triggers and spawners below are not tried
        // instead.
        if (followStory) {
            for (const auto& quest :
                 Scripts::Utils::Service<Scripts::DataModels::QuestsModel>::Require().ActiveQuests())
                if (const auto step = quest->ActiveStep())
                    if (const std::optional<Vec3> goal = step->Step().TargetLocator())
                        places.push_back(*goal);
            // An NPC may have no model, so the model is tested before it is asked whether he can
            // talk.
            for (const Scripts::Npcs::Npc* npc : Scenes::FindAll<Scripts::Npcs::Npc>())
                if (npc->Model() && npc->Model()->CanTalk())
                    places.push_back(npc->Position());
            return places;
        }
        for (const Collider* collider : Scenes::FindAll<Collider>())
            if (collider->isTrigger)
                places.push_back(collider->Object().Position());
        for (const Scripts::Spawners::Spawner* spawner : Scenes::FindAll<Scripts::Spawners::Spawner>())
            places.push_back(spawner->Object().Position());
        return places;
    }

    bool GetsOnWithTheGame(const SceneObject& control) const override
    {
        // The leading slash ties each word to the start of a path part, so "/Stop" fits
        // "Panel/StopButton" but not "Panel/NonStop".
        return PathHasAny(control, {"/Slot", "/Shield", "/Talk", "/Continue", "/Revive", "/Done", "/Start", "/Stop",
                                    "/Finish", "/Sleep", "/Refill"});
    }

    bool IsAWayOut(const SceneObject& button) const override
    {
        // Whole names are compared here, unlike the paths above: "Close" fits, "CloseButton" does
        // not.
        return IsNamedAny(button, {"Continue", "Close", "Leave", "Finish", "Done", "Revive"});
    }

    std::string DescribePlayer() const override
    {
        const Scripts::Units::Player& player = Player();
        std::string text =
            fmt::format("at ({:.1f}, {:.1f}), {:.0f} hp, dead: {}, shown: {}, in state {}, time scale {}, windows:",
                        player.Position().x, player.Position().z, player.Health(), player.IsDead(),
                        player.Object().IsActiveInHierarchy(),
                        Scripts::States::StateMachineExtensions::NameOf(player.CurrentState()), Time::Scale());
        // A window counts as shown once its canvas group has any opacity, so one halfway through a
        // fade is listed too. Null entries in the list are skipped.
        for (const Scripts::UI::Helpers::AWindow* window :
             Scripts::Utils::Service<Scripts::UI::Helpers::New::WindowsController>::Require().windows)
            if (window && window->CanvasGroup().Alpha() > 0)
                text += " " + window->Object().Name();
        return text;
    }

private:
    static Scripts::Units::Player& Player() { return Scripts::Utils::Service<Scripts::Units::Player>::Require(); }
};

} // namespace

std::unique_ptr<Playground> MakeOlderPlayground()
{
    return std::make_unique<OlderPlayground>();
}

} // namespace Testing
