#pragma once

#include "engine/core/Math.h"

#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {
class SceneObject;
}

namespace Testing {

/// What the monkey and the checks after it know of a scene's player and world, so that one monkey plays the live town
/// and the older game alike.
class Playground {
public:
    virtual ~Playground() = default;

    /// The side of the scene that runs: the older game's where its player lives, or else the live town's.
    static std::unique_ptr<Playground> OfRunningScene();

    virtual Engine::Vec3 PlayerPosition() const = 0;
    /// Whether the player could walk off now: alive, and in the world rather than held by a flow of its own.
    virtual bool PlayerIsFree() const = 0;
    virtual void WarpPlayer(Engine::Vec3 place) = 0;
    /// Where something happens: the story's next goals and the people to talk to, or else every trigger and camp.
    virtual std::vector<Engine::Vec3> Destinations(bool followStory) const = 0;
    /// Whether a control gets on with the game (attacks, talks, claims) rather than opening a menu.
    virtual bool GetsOnWithTheGame(const Engine::SceneObject& control) const = 0;
    /// Whether a button ends what holds the player up: a dialogue, a reward, a window, a death.
    virtual bool IsAWayOut(const Engine::SceneObject& button) const = 0;
    /// The player's state and the windows that are open, for a report.
    virtual std::string DescribePlayer() const = 0;

protected:
    /// Whether the object's path has a part that starts with one of the names: "/Slot" finds "Slots/SlotA".
    static bool PathHasAny(const Engine::SceneObject& object, std::initializer_list<std::string_view> names);
    static bool IsNamedAny(const Engine::SceneObject& object, std::initializer_list<std::string_view> names);
};

std::unique_ptr<Playground> MakeTownPlayground();
std::unique_ptr<Playground> MakeOlderPlayground();

} // namespace Testing
