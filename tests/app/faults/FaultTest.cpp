/*
 * Brings a game to a chosen point of its story, lets random input loose on it, and judges whether
 * the player can still move and whether two saves agree. One random stream, seeded from the
 * environment, feeds the game's seed, the monkey and the choice of taps, so the order of draws is
 * part of what a seed reproduces. The check for a frozen player alternates between tapping a way
 * out and trying to walk until a deadline passes. The capability switch at the end serves the
 * obstacles that rely on folder permissions.
 */
#include "app/faults/FaultTest.h"

#include "app/faults/Monkey.h"
#include "combat/units/PlayerController.h"
#include "devtools/cheats/ProgressCheats.h"
#include "economy/wallet/CurrenciesModel.h"
#include "economy/wallet/CurrencyNames.h"
#include "engine/core/Frame.h"
#include "engine/input/Inputs.h"
#include "engine/platform/Screen.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Button.h"
#include "foundation/services/GameTime.h"
#include "world/map/MapZone.h"
#include "world/root/GameManager.h"

#include "engine/platform/Files.h"

#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cstdlib>

namespace Testing {

using namespace Vardello;

namespace {

/// Longer than any dialogue, cut scene or advertisement takes to tap through.
constexpr double LongestWait = 90;
constexpr double SecondsBetweenChecks = 30;

// Writes the story's progress straight into the save cache and leaves the running quests as they
// are, so it shows only after a relaunch.
void SaveStoryUpTo(float share)
{
    std::vector<const Quests::RuntimeQuestStep*> steps;
    for (const auto& quest : GameManager::FindQuests()->Quests())
        for (const auto& step : quest->Steps())
            steps.push_back(step.get());
    // The share must lie between 0 and 1, as a larger one would pad the list with null pointers.
    // With 40 steps, 0.3 keeps the first 12, in quest order.
    steps.resize(RoundToInt(steps.size() * share));
    for (const Quests::RuntimeQuestStep* step : steps) {
        const std::string quest = "quest_" + step->OwnerQuestKey();
        SavableCache::Put(quest + "_started", true);
        SavableCache::Put(quest + "_step_" + step->Key() + "_progress", step->GoalAmount());
    }
    // Zones open from the second on: a share of 0.3 opens zone 2 alone, 0.5 opens zones 2 and 3,
    // and 1 opens 2 to 4.
    for (int zone = 2; zone <= 1 + CeilToInt(3 * share); ++zone)
        SavableCache::Put(fmt::format("mapzone_zone{}_open", zone), true);
}

void Strengthen(PlayerController& player, float share)
{
    // Grows by powers: 200 at share 0, about 4472 at 0.5 and 100,000 at 1. The gold follows at a
    // hundred times as much.
    const float exp = 200 * std::pow(500.f, share);
    player.AddStatsExp(exp, exp, exp, exp, exp);
    player.wallet->Add("GOLD", 100 * exp);
    player.wallet->Add("GEMS", 1000 * share);
    for (const auto& combo : player.combos.Items())
        player.wallet->Add(CurrencyNames::GetShardKey(combo->Key()), std::round(100 * share));
    if (share > 0.5f)
        Cheats::UnlockEveryCombo(player);
}

} // namespace

FaultTest::FaultTest()
    : rounds(NumberFromEnvironment("VARDELLO_FAULT_ROUNDS", 1)), random(NumberFromEnvironment("VARDELLO_SEED", 1))
{
    // The first draw, so one VARDELLO_SEED settles the game's seed as well as the test's own
    // choices.
    options.seed = random.NextBits();
}

void FaultTest::LaunchPartWay(float share)
{
    Launch();
    // A share of zero leaves the game just launched, with no second start.
    if (share <= 0)
        return;
    // In one frame, which writes the file once.
    AddFrameSystem(FramePhase::Input, [share] {
        Strengthen(Service<PlayerController>::Require(), share);
        SaveStoryUpTo(share);
    });
    // The system added above runs only in a frame, so this step must come before the relaunch that
    // loads what it stored.
    Step();
    Relaunch();
}

void FaultTest::EraseData()
{
    // Quitting comes first, so that whatever the game writes on its way out is removed too. The
    // folder itself goes with its contents.
    Quit();
    std::filesystem::remove_all(options.dataFolder);
}

::testing::AssertionResult FaultTest::AlikeButForClockStamps(const Json& first, const Json& second)
{
    const auto isClockStamp = [](const Json& value) {
        return value.IsString() && GameTime::ParseIso(value.AsString()).has_value();
    };
    // Both sides must be stamps; a stamp against any other value still counts as a difference.
    return Alike(first, second, [&](std::string_view, const Json& value, const Json& other) {
        return isClockStamp(value) && isClockStamp(other);
    });
}

::testing::AssertionResult FaultTest::AlikeButForTheClockStart(const Json& first, const Json& second,
                                                               std::string_view writtenAt,
                                                               std::initializer_list<std::string_view> paths)
{
    const auto stampOf = [](const Json* value) {
        return value && value->IsString() ? GameTime::ParseIso(value->AsString()) : std::nullopt;
    };
    const auto firstWritten = stampOf(first.Find(writtenAt)), secondWritten = stampOf(second.Find(writtenAt));
    if (!firstWritten || !secondWritten)
        return ::testing::AssertionFailure() << "no clock stamp at " << writtenAt;
    // If the first was written at 10:00:00 and the second at 10:00:05, this is 5 s, and two stamps
    // that differ pass only when exactly 5 s apart, unless their path is named.
    const TimeSpan laterStart = *secondWritten - *firstWritten;
    return Alike(first, second,
                 [&](std::string_view path, const Json& value, const Json& other) {
                     const auto stamp = stampOf(&value), otherStamp = stampOf(&other);
                     return std::ranges::find(paths, path) != paths.end() ||
                            (stamp && otherStamp && *otherStamp - *stamp == laterStart);
                 })
           << ", the second clock having started " << laterStart.TotalSeconds() << " s later";
}

::testing::AssertionResult FaultTest::Alike(const Json& first, const Json& second, const MayDiffer& mayDiffer,
                                            const std::string& path)
{
    const Json::Object &firstKeys = first.AsObject(), &secondKeys = second.AsObject();
    // Pairs are matched by position, so equal counts are needed before one index can serve both
    // lists.
    if (firstKeys.size() != secondKeys.size())
        return ::testing::AssertionFailure() << firstKeys.size() << " keys against " << secondKeys.size();
    for (std::size_t i = 0; i < firstKeys.size(); ++i) {
        const auto& [key, value] = firstKeys[i];
        const auto& [otherKey, otherValue] = secondKeys[i];
        const std::string inner = path.empty() ? key : path + "/" + key;
        // Only objects are entered. An array is compared whole and offered to mayDiffer as one
        // value, and naming an object's path does not excuse the values inside it, whose paths
        // read like "outer/inner".
        if (key == otherKey && value.IsObject() && otherValue.IsObject()) {
            if (auto alike = Alike(value, otherValue, mayDiffer, inner); !alike)
                return alike << " in " << key;
        } else if (key != otherKey || (!(value == otherValue) && !mayDiffer(inner, value, otherValue)))
            return ::testing::AssertionFailure()
                   << key << " = " << value.Dump() << " against " << otherKey << " = " << otherValue.Dump();
    }
    return ::testing::AssertionSuccess();
}

bool FaultTest::IsProgress(std::string_view key)
{
    // The first matching prefix decides. A key ending in "_started" counts, but the "_progress"
    // keys that SaveStoryUpTo stores do not.
    if (key.starts_with("quest_"))
        return key.ends_with("_started") || key.ends_with("_step_index");
    if (key.starts_with("combo_"))
        return key.ends_with("_unlocked") || key.ends_with("_level") || key.ends_with("_tier");
    return key.starts_with("mapzone_") || key.starts_with("PlayerStat.") || key.ends_with("_Level");
}

double FaultTest::Amount(const Json& value)
{
    // A flag becomes 0 or 1, so one that goes from true to false shows as a fall.
    return value.IsBool() ? value.AsBool() : value.AsDouble();
}

Json FaultTest::ReadLastGood() const
{
    // A missing copy reads as an empty object.
    return Json::Parse(Files::Read(options.dataFolder / "save.json.bak").value_or("{}"));
}

void FaultTest::RunMonkey(double seconds)
{
    Monkey monkey(*runtime, random.NextBits());
    // For 70 seconds the monkey plays 30, 30 and 10, with a check after each. A failed check ends
    // this method only; the caller carries on.
    for (; seconds > 0; seconds -= SecondsBetweenChecks) {
        monkey.Play(std::min(seconds, SecondsBetweenChecks));
        // The walking check presses a finger of its own, and needs the others up.
        monkey.LiftFingers();
        ASSERT_TRUE(PlayerCanWalk());
    }
}

::testing::AssertionResult FaultTest::PlayerCanWalk()
{
    Screen::SetSize({540, 960});
    const auto playground = Playground::OfRunningScene();
    const double deadline = Time::PreciseNow(Clock::Unscaled) + LongestWait;
    while (Time::PreciseNow(Clock::Unscaled) < deadline) {
        runtime->Step(0.25);
        // A tap ends the round without a try at walking, so that the next step gives what was
        // tapped time to close.
        if (!TapAWayOut(*playground) && TryToWalk(*playground))
            return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << "The player is frozen after " << Time::UnscaledNow() << " s, "
                                         << playground->DescribePlayer()
                                         << ", fingers down: " << Inputs::Fingers().size() << "; "
                                         << ScreenshotOfTheFreeze();
}

std::string FaultTest::ScreenshotOfTheFreeze()
{
    // The obstacle that a test puts in the way of the saves, such as a full disk, may stand in the way of the picture
    // too, and must not hide what froze.
    try {
        return "see " + Screenshot(fmt::format("frozen_{}", *options.seed)).string();
    } catch (const std::exception& error) {
        return fmt::format("no screenshot: {}", error.what());
    }
}

bool FaultTest::ClearTheWayTo(std::string_view element)
{
    const auto playground = Playground::OfRunningScene();
    const double deadline = Time::PreciseNow(Clock::Unscaled) + LongestWait;
    // The element is looked up anew each round, as taps and steps may change what is on the
    // screen. If it can be reached at once, no time passes.
    while (!ui.CanReach(ui.Get(element))) {
        if (Time::PreciseNow(Clock::Unscaled) >= deadline)
            return false;
        TapAWayOut(*playground);
        runtime->Step(0.25);
    }
    return true;
}

bool FaultTest::TapAWayOut(const Playground& playground)
{
    std::vector<Button*> buttons = Scenes::FindAll<Button>();
    // The order is random, so that different seeds leave by different buttons.
    random.Shuffle(buttons);
    for (Button* button : buttons)
        if (playground.IsAWayOut(button->Object()) && button->CanClick() && ui.CanReach(button->Object())) {
            ui.Tap(button->Object());
            // One tap a call: the tap may take down other buttons that the list still points to.
            return true;
        }
    return false;
}

bool FaultTest::TryToWalk(const Playground& playground)
{
    const Vec2 thumb = Vec2(Screen::Size()) * Monkey::ThumbPlace;
    ui.PressAt(thumb);
    // Normalized, so the drag is 80 long whichever point was drawn. A new direction each time
    // keeps one wall from stopping every try.
    ui.MoveTo(thumb + Normalized(random.InsideUnitCircle()) * 80.f);
    const Vec3 start = playground.PlayerPosition();
    runtime->Step(0.1);
    // Both are needed: movement without input may be a push from elsewhere, and input without
    // movement is a freeze. Read before the release, which ends the input.
    const bool walked = Inputs::Move() != Vec2() && Distance(start, playground.PlayerPosition()) > 0.2f;
    ui.Release();
    return walked;
}

void PermissionsBindRoot::Override(bool mayOverride)
{
    // Process 0 means the calling thread, and only its capabilities change; threads already
    // running keep theirs.
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct sets[_LINUX_CAPABILITY_U32S_3]{};
    syscall(SYS_capget, &header, sets);
    const unsigned overrides = CAP_TO_MASK(CAP_DAC_OVERRIDE) | CAP_TO_MASK(CAP_DAC_READ_SEARCH);
    // The permitted set is left whole, which is what lets the second call raise the two rights
    // again: permitted 1111 gives effective 1001, then 1111. A user without these rights sees no
    // change. No count is kept, so two lifetimes on one thread must not overlap.
    sets[0].effective = sets[0].permitted & ~(mayOverride ? 0 : overrides);
    syscall(SYS_capset, &header, sets);
}

} // namespace Testing
