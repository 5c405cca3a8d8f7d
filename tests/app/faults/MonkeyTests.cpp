#include "app/faults/FaultTest.h"
#include "app/faults/LateOlderGame.h"
#include "app/faults/Monkey.h"
#include "engine/scene/SceneObject.h"
#include "foundation/services/LegacyService.h"
#include "legacy/core/CheatsHelper.h"
#include "legacy/models/energy/EnergyModel.h"
#include "legacy/ui/quests/QuestsWindow.h"
#include "legacy/ui/trainings/TrainingBase.h"
#include "legacy/units/Player.h"

namespace {

using namespace Vardello;
namespace Scripts = ::Content::Scripts;

Scripts::Units::Player& Player()
{
    return Scripts::Utils::Service<Scripts::Units::Player>::Require();
}

class MonkeyTest : public Testing::FaultTest {
protected:
    /// Each round starts afresh somewhere in that stretch of the story, and is cut in two by a quit.
    void PlayFrom(float earliest, float latest)
    {
        for (int round = 0; round < rounds && !HasFailure(); ++round) {
            EraseData();
            LaunchPartWay(random.Range(earliest, latest));
            PlayAcrossAQuit();
        }
    }

    /// So many seconds of play, in two halves.
    void PlayAcrossAQuit(double seconds = 120)
    {
        RunMonkey(seconds / 2);
        Testing::Monkey(*runtime, random.NextBits()).Play(10);
        Relaunch();
        RunMonkey(seconds / 2);
    }
};

/// Seconds of the older game that each round of each of its two monkeys plays: an hour in the release build, so that a
/// round of the two is two hours of play. The sanitizers play some fifteen times slower, and get six minutes, so that a
/// run stays well inside the tests' time limit on a loaded machine; VARDELLO_FAULT_ROUNDS=10 gives them the hour.
constexpr double OlderPlayPerRound = Testing::UnderSanitizers ? 360 : 3600;

TEST_F(MonkeyTest, FromANewGame)
{
    PlayFrom(0, 0);
}

TEST_F(MonkeyTest, FromTheMiddleOfTheStory)
{
    PlayFrom(0.05f, 0.6f);
}

TEST_F(MonkeyTest, FromLateInTheStory)
{
    PlayFrom(0.6f, 1);
}

TEST_F(MonkeyTest, InTheWorkshop)
{
    // With a late fighter, who can afford what the workshop's windows offer.
    LaunchPartWay(0.7f);
    Launch("workshop");
    for (int round = 0; round < rounds && !HasFailure(); ++round)
        PlayAcrossAQuit();
}

TEST_F(MonkeyTest, InTheOlderGameFromANewGame)
{
    for (int round = 0; round < rounds && !HasFailure(); ++round) {
        EraseData();
        Launch("legacy");
        PlayAcrossAQuit(OlderPlayPerRound);
    }
}

TEST_F(MonkeyTest, InTheOlderGameFromLateInTheStory)
{
    // With every quest, item and upgrade in play.
    for (int round = 0; round < rounds && !HasFailure(); ++round) {
        EraseData();
        Launch("legacy");
        Testing::PlayTheOlderGameFarOn(random);
        Relaunch();
        PlayAcrossAQuit(OlderPlayPerRound);
    }
}

/// The moments when the older game takes the stick away. Each begins one, and tells whether it holds the player.
struct Hold {
    const char* name;
    std::function<bool(UiDriver& ui)> begin;
};

bool StartsATraining(UiDriver& ui, const char* constructionKey)
{
    auto& energy = Scripts::Utils::Service<Scripts::DataModels::EnergyModel>::Require();
    energy.Gain(energy.Capacity());
    ::TrainingBase* station = ::TrainingBase::Get(constructionKey);
    station->OnInteract();
    ui.Run(0.5f);
    ui.Tap("LegacyTrainingsPopup/Start");
    ui.Run(0.5f);
    return !Player().Object().IsActiveInHierarchy();
}

const Hold OlderHolds[] = {
    {"a death",
     [](UiDriver& ui) {
         Player().ApplyDamage(10 * Player().MaxHealth(), 1, Scripts::Units::Parameters::AttackTypes::Melee, nullptr, {},
                              true);
         ui.Run(3);
         return Player().IsDead();
     }},
    {"a gym run", [](UiDriver& ui) { return StartsATraining(ui, "gym"); }},
    {"a business run", [](UiDriver& ui) { return StartsATraining(ui, "business_kitchen"); }},
    {"a look at a quest's goal",
     [](UiDriver& ui) {
         Scripts::Helpers::CheatsHelper::StartAllQuests();
         ui.Tap("LegacyMainWindow/Menu/Quests");
         ui.Run(0.5f);
         // The log opens on the quest last looked at, which the monkey may have seen to its end since; the unfinished
         // quests come first, and the player picks the first of them.
         ui.Tap(Scripts::Utils::Service<Scripts::UI::New::Quests::QuestsWindow>::Require()
                    .QuestRows()
                    .front()
                    ->click->Object());
         ui.Run(0.5f);
         ui.Tap("LegacyQuestsWindow/Locate");
         ui.Run(3);
         return ui.IsVisible("LegacyFocusCameraWindow/Done");
     }},
};

TEST_F(MonkeyTest, EveryHoldOfTheOlderGameGivesThePlayerBack)
{
    Launch("legacy");
    for (const Hold& hold : OlderHolds) {
        SCOPED_TRACE(hold.name);
        ASSERT_TRUE(hold.begin(ui)) << "it does not hold the player";
        EXPECT_TRUE(PlayerCanWalk());
        // Again, with the monkey at the glass meanwhile.
        ASSERT_TRUE(hold.begin(ui)) << "it does not hold the player";
        RunMonkey(20.0 * rounds);
    }
}

TEST_F(MonkeyTest, TheSameSeedAndInputGiveTheSameSave)
{
    const auto play = [this](std::uint64_t seed) {
        EraseData();
        random = RandomStream(seed);
        LaunchPartWay(random.Value());
        RunMonkey(45);
        Quit();
        return ReadSave();
    };
    for (int round = 0; round < rounds && !HasFailure(); ++round) {
        const std::uint64_t seed = random.NextBits();
        const Json first = play(seed);
        EXPECT_TRUE(AlikeButForClockStamps(first, play(seed))) << "in round " << round;
    }
}

} // namespace
