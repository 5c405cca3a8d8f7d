#include "app/faults/FaultTest.h"
#include "app/faults/Monkey.h"

namespace {

using namespace Vardello;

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

    void PlayAcrossAQuit()
    {
        RunMonkey(60);
        Testing::Monkey(*runtime, random.NextBits()).Play(10);
        Relaunch();
        RunMonkey(60);
    }
};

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
