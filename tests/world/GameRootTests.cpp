/*
 * Starts the game in a small arena or level and checks what has to survive a start, a relaunch or
 * a change of scene: launch flags, frame rate, energy cap, sound volumes and persistent objects.
 * Several tests change something, call Relaunch and read it again, so the second reading shows
 * what was kept. The sound tests either measure the captured mix or count how often a source
 * played.
 */
#include "combat/stats/GlobalStats.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/platform/Screen.h"
#include "engine/scene/Scenes.h"
#include "foundation/analytics/Analytics.h"
#include "support/game/WorldTest.h"
#include "world/map/MapZone.h"
#include "world/sound/SoundData.h"
#include "world/sound/SoundManager.h"

#include <algorithm>

namespace Testing {
namespace {

using GameRootTest = WorldTest;
using Sound::SoundNames;

double EnergyCap()
{
    return Stats::GlobalStats::EnergyMax().Value();
}

// The projection picks the sample farthest from zero but returns it with its sign, hence the outer
// abs: 0.2 and -0.5 give 0.5. The span must not be empty.
float Peak(std::span<const float> samples)
{
    return std::abs(std::ranges::max(samples, {}, [](float sample) { return std::abs(sample); }));
}

// Name and JSON are joined without a separator, so expected prefixes look like
// game_start{"is_first_launch":true.
struct EventLog : IAnalyticsWrapper {
    void Send(const Analytics::BaseAnalyticsEvent& event) override { events.push_back(event.Name() + event.ToJson()); }
    std::vector<std::string> events;
};

/// Takes the slot after the start-up hooks have filled it.
struct SinkReplacer : Component {
    // The test assigns sink after Add returns, so OnCreate has to run later than that or the slot
    // would receive a null pointer.
    void OnCreate() override { Service<IAnalyticsWrapper>::Set(sink); }
    std::shared_ptr<IAnalyticsWrapper> sink;
};

TEST_F(GameRootTest, StartsTheGameAndTellsTheFirstLaunchApart)
{
    const auto log = std::make_shared<EventLog>();
    // The setup lambda holds this by reference, so the new value set before Relaunch reaches the
    // screen. The target is rounded down and capped: 59.94 gives 59 and 120 gives 60.
    float refreshRate = 59.94f;
    LaunchArena([&](SceneObject& level) {
        level.Add<SinkReplacer>().sink = log;
        Screen::SetDisplay(96, refreshRate);
    });
    EXPECT_EQ(Time::TargetFrameRate(), 59);
    EXPECT_NE(Player().combos.ComboInSlot(0), nullptr);
    for (const char* key : {"GameManager.startedComboReceived", "game.lastOnlineTime", "game.introVideoShown",
                            "game.energyCapFromQuestUnlocked", "analytics.first_start_sent"})
        EXPECT_NE(ReadSave().Find(key), nullptr) << key;
    EXPECT_THAT(log->events, testing::Contains(testing::StartsWith(R"(game_start{"is_first_launch":true)")));

    refreshRate = 120;
    Relaunch();
    EXPECT_EQ(Time::TargetFrameRate(), 60);
    EXPECT_THAT(log->events, testing::Contains(testing::StartsWith(R"(game_start{"is_first_launch":false)")));
}

TEST_F(GameRootTest, TheQuestAndOpenZonesRaiseTheEnergyCapAtOnceAndForGood)
{
    DefineQuest(Quests::QuestNames::STRANGE_ENERGY, {Inert});
    Start(R"({"mapZones": [{"key": "zone2", "position": [0, 0, 0]}, {"key": "zone3", "position": [0, 0, 0]}]})");
    // The sums follow from here: the quest adds 20 for 120, the open zone2 adds 25 for 145, and
    // closing it takes those 25 away again.
    EXPECT_EQ(EnergyCap(), 100);

    Storage().StartQuest(Quests::QuestNames::STRANGE_ENERGY);
    Quest(Quests::QuestNames::STRANGE_ENERGY).AddProgress(1);
    EXPECT_EQ(EnergyCap(), 120);
    Map::MapZonesCache::Instance().Get("zone2")->OpenZone();
    EXPECT_EQ(EnergyCap(), 145);

    Relaunch();
    EXPECT_EQ(EnergyCap(), 145);
    Map::MapZonesCache::Instance().Get("zone2")->CloseZone();
    EXPECT_EQ(EnergyCap(), 120);
}

TEST_F(GameRootTest, EverySoundIsHeardInTheMix)
{
    Start();
    if (!Audio::OpenLoopbackDevice())
        GTEST_SKIP() << "no loopback device";
    auto& sound = Service<Sound::SoundManager>::Require();
    sound.PlayAmbient(SoundNames::MUSIC_AMBIENT);
    Step();
    EXPECT_GT(Peak(Audio::Capture(2)), 0.03f);
    // The music must be silent before the loop, or its level would count towards every sound
    // measured there.
    sound.StopAmbient();

    for (const std::string& key : SoundNames::GetNames()) {
        if (key == SoundNames::MUSIC_AMBIENT)
            continue;
        Step();
        ASSERT_LT(Peak(Audio::Capture(0.1f)), 0.3f);
        Sound::PlayOneShot(key);
        // A sound has 1.7 seconds to be heard and must have died away in the next tenth, so a clip
        // that loops or runs longer fails.
        EXPECT_GT(Peak(Audio::Capture(1.7f)), 0.02f) << key;
        EXPECT_LT(Peak(Audio::Capture(0.1f)), 0.01f) << key;
    }
}

TEST_F(GameRootTest, ASoundDoesNotPileUpAndVolumesAreClampedAndSaved)
{
    // One value far out of range and one of the wrong type: the first is clamped to 1, and the
    // second must not keep the music from playing.
    WriteSave(R"({"settings.sfxVolume": 1e30, "settings.musicVolume": "loud"})");
    Start();
    auto& sound = Service<Sound::SoundManager>::Require();
    EXPECT_EQ(sound.sfxSource->volume, 1);
    EXPECT_TRUE(sound.musicSource->IsPlaying());

    int plain = 0, muffled = 0;
    sound.sfxSource->OnPlayed.Subscribe(scope, [&] { ++plain; });
    sound.softSource->OnPlayed.Subscribe(scope, [&] { ++muffled; });
    // Four requests in one frame: the repeated hit counts once, the footstep goes to the soft
    // source, and the unknown key reaches neither.
    for (const char* key : {SoundNames::COMBAT_HIT, SoundNames::COMBAT_HIT, SoundNames::MOVE_FOOTSTEP, "unknown"})
        sound.PlayOneShot(key);
    Step(4);
    sound.PlayOneShot(SoundNames::COMBAT_HIT);
    EXPECT_EQ(plain, 1);
    EXPECT_EQ(muffled, 1);
    // The hit was refused after 4 frames and is accepted after 7. The refused request did not
    // restart the wait, since 3 frames would then be too few.
    Step(3);
    sound.PlayOneShot(SoundNames::COMBAT_HIT);
    EXPECT_EQ(plain, 2);

    sound.SetSfxVolume(0.25f);
    sound.SetMusicVolume(-1);
    Relaunch();
    // The effects volume also governs the soft source, and the music volume of -1 was clamped to
    // 0. The manager is fetched again because the earlier reference dates from before the
    // relaunch.
    EXPECT_EQ(Service<Sound::SoundManager>::Require().softSource->volume, 0.25f);
    EXPECT_EQ(Service<Sound::SoundManager>::Require().musicSource->volume, 0);
}

TEST_F(GameRootTest, ItsPersistentObjectsOutliveTheScene)
{
    Scenes::Register(Template("Rooted", [](SceneObject& root) {
        root.Add<GameManager>().uiRootTemplate = Template("UiRoot", [](SceneObject&) {});
    }));
    Scenes::Register(Template("Bare", [](SceneObject&) {}));
    Scenes::Load("Rooted");
    Step();
    Scenes::Load("Bare");
    Step();
    // The manager goes away with its scene, while the UI root made from its template stays.
    EXPECT_EQ(GameManager::Instance(), nullptr);
    EXPECT_NE(Scenes::FindByName("UiRoot"), nullptr);
}

} // namespace
} // namespace Testing
