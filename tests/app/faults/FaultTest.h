#pragma once

#include "app/faults/Playground.h"
#include "engine/core/Random.h"
#include "support/Sanitizers.h"
#include "support/game/GameTest.h"

#include <functional>
#include <initializer_list>
#include <string_view>

namespace Testing {

/// The whole game under rough treatment. VARDELLO_SEED tries another seed, and VARDELLO_FAULT_ROUNDS=N makes a test
/// run N times as long.
class FaultTest : public GameTest {
protected:
    FaultTest();

    /// Starts the town from a save that is this share of the way through the story's steps, with a fighter to match.
    void LaunchPartWay(float share);
    /// With no finger down, does what a player would to get back to the street, and then walks; in the live town or
    /// the older game, whichever runs.
    ::testing::AssertionResult PlayerCanWalk();
    /// Taps what a player would to shut what covers the visible element, such as the offer of a station that the
    /// player walked onto, for as long as a dialogue takes at most; whether a finger can then reach the element.
    bool ClearTheWayTo(std::string_view element);
    /// Lets the monkey loose, and checks now and then that it has not left the player frozen.
    void RunMonkey(double seconds);
    /// Quits, and empties the data folder.
    void EraseData();
    /// Whether two saves hold the same keys in the same order with the same values, apart from clock stamps; objects
    /// inside are compared alike.
    static ::testing::AssertionResult AlikeButForClockStamps(const Engine::Json& first, const Engine::Json& second);
    /// Whether two trees hold the same keys in the same order with the same values, apart from the values at the paths
    /// named, such as "salt", and from the moment at which each game's clock started: every clock stamp of the second
    /// lies as far from the first's as its stamp at the key `writtenAt`, the moment of writing, does. Objects inside
    /// are compared alike.
    static ::testing::AssertionResult AlikeButForTheClockStart(const Engine::Json& first, const Engine::Json& second,
                                                               std::string_view writtenAt,
                                                               std::initializer_list<std::string_view> paths);
    /// Whether a key holds progress that play can only raise: quests, zones, combos and stats.
    static bool IsProgress(std::string_view key);
    /// A progress key's value as a number.
    static double Amount(const Engine::Json& value);
    /// The last good copy that the game keeps beside its save.
    Engine::Json ReadLastGood() const;

    const int rounds;
    /// The test's own, apart from the game's.
    Engine::RandomStream random;

private:
    /// Whether a value of that path, which differs from the other's, may differ.
    using MayDiffer = std::function<bool(std::string_view path, const Engine::Json& value, const Engine::Json& other)>;
    static ::testing::AssertionResult Alike(const Engine::Json& first, const Engine::Json& second,
                                            const MayDiffer& mayDiffer, const std::string& path = {});
    /// Where the picture of a frozen player went, or why there is none.
    std::string ScreenshotOfTheFreeze();
    bool TapAWayOut(const Playground& playground);
    bool TryToWalk(const Playground& playground);
};

/// While it lives, even root reads and writes only what the permissions allow.
class PermissionsBindRoot {
public:
    PermissionsBindRoot() { Override(false); }
    PermissionsBindRoot(const PermissionsBindRoot&) = delete;
    PermissionsBindRoot& operator=(const PermissionsBindRoot&) = delete;
    ~PermissionsBindRoot() { Override(true); }

private:
    static void Override(bool mayOverride);
};

} // namespace Testing
