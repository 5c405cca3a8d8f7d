#include "playthrough/PaceLog.h"
#include "playthrough/PileCount.h"
#include "playthrough/Playtester.h"
#include "playthrough/Surroundings.h"
#include "support/game/GameTest.h"
#include "world/map/MapNames.h"
#include "world/quests/QuestNames.h"
#include "world/root/GameManager.h"

#include <cstdlib>
#include <optional>

namespace Testing {

namespace {

constexpr double Minute = 60;
/// No step of the story should keep a player longer, growing stronger after a defeat included.
constexpr double LongestStep = 15 * Minute;

/// The whole story, from an empty data folder, by stick and taps alone. Like every test it fails on a logged error.
/// VARDELLO_SEED tries another seed, VARDELLO_PICTURES=N takes a screenshot every N seconds of play, and
/// VARDELLO_PILES=WxH plays on a screen of that size and tells what piled up on it until any restart.
class Playthrough : public GameTest {
protected:
    /// Plays to the end, or until that much time of play has passed, and calls back whenever the story has moved to
    /// another step.
    void PlayStory(const std::function<void()>& onNewStep = {}, double playTime = 1e9)
    {
        if (const char* seed = std::getenv("VARDELLO_SEED"))
            options.seed = std::stoull(seed);
        if (const char* pileScreen = std::getenv("VARDELLO_PILES"))
            pilesOn = ParseSize(pileScreen);
        if (pilesOn)
            options.size = pilesOn;
        Launch();
        if (pilesOn)
            piles.Watch();
        stopAt = playTime;
        try {
            while (!GameManager::FindQuests()->Get(Quests::QuestNames::FINAL_BATTLE)->IsCompleted() &&
                   pace.Now() < stopAt) {
                PlayStep();
                if (onNewStep)
                    onNewStep();
            }
        } catch (const std::exception& error) {
            const Vec3 place = Surroundings::Player().Position();
            ADD_FAILURE() << fmt::format("{}, at \"{}\" while {} at ({:.1f}, {:.1f}); see {}", error.what(), StepKey(),
                                         playtester.Activity(), place.x, place.z, Screenshot("stuck").string());
        }
        std::cout << pace.Report();
        if (pilesOn)
            std::cout << piles.Report();
    }

    Playtester playtester{ui};
    PaceLog pace;
    PileCount piles;
    /// The screen on which the story counts what piles up on it, if any.
    std::optional<Vec2i> pilesOn;

private:
    static Vec2i ParseSize(std::string_view size)
    {
        const std::size_t by = size.find('x');
        return {std::stoi(std::string(size.substr(0, by))), std::stoi(std::string(size.substr(by + 1)))};
    }

    /// Empty between two quests.
    static std::string StepKey()
    {
        const Quests::RuntimeQuestStep* step = Surroundings::CurrentStep();
        return step ? step->Key() : std::string();
    }

    void PlayStep()
    {
        const double deadline = pace.Now() + LongestStep;
        for (const std::string step = StepKey(); StepKey() == step && pace.Now() < stopAt;) {
            if (pace.Now() > deadline)
                throw std::runtime_error("The story is stuck");
            playtester.Act();
            pace.Observe();
            TakePictureIfDue();
        }
    }

    void TakePictureIfDue()
    {
        if (!pictureSeconds || pace.Now() < nextPicture)
            return;
        nextPicture = pace.Now() + std::stod(pictureSeconds);
        Screenshot(fmt::format("story_{:04.0f}_{}", pace.Now(), StepKey()));
    }

    const char* pictureSeconds = std::getenv("VARDELLO_PICTURES");
    double nextPicture = 0;
    double stopAt = 0;
};

// On the narrowest screen that players use, nothing piles up over the world nor runs under the HUD in the whole story.
TEST_F(Playthrough, TheStoryCanBePlayedToItsEndAtAGoodPace)
{
    pilesOn = Vec2i(720, 1280);
    PlayStory();
    EXPECT_TRUE(piles.Total().IsClear()) << piles.Report();

    EXPECT_LT(pace.FirstFight(), 30);
    EXPECT_LT(pace.FirstSpin(), 3 * Minute);
    EXPECT_THAT(pace.FirstBoss(), testing::AllOf(testing::Gt(6 * Minute), testing::Lt(14 * Minute)));
    EXPECT_THAT(pace.Now(), testing::AllOf(testing::Gt(55 * Minute), testing::Lt(120 * Minute)));
}

TEST_F(Playthrough, TheStorySurvivesARestartAtEveryStep)
{
    PlayStory([this] {
        Relaunch();
        playtester.NoteRestart();
    });
}

// The first zone is fair: someone new, who taps the first button a moment late, drinks only when nearly down, turns on
// whoever strikes at him on the road and never thinks of a fire, is knocked out in it once or twice in his first forty
// minutes of the story, not every five.
TEST_F(Playthrough, AtANewcomersPaceTheFirstFortyMinutesOfTheStoryKnockHimOutSeldom)
{
    playtester.Adopt(NewcomerStyle());
    PlayStory({}, 40 * Minute);

    EXPECT_GE(pace.Now(), 40 * Minute);
    EXPECT_LE(pace.Deaths(Map::MapZoneNames::ZONE_1), 2);
}

} // namespace

} // namespace Testing
