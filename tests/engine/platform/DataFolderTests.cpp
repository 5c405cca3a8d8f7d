#include "engine/platform/DataFolder.h"
#include "engine/platform/Files.h"
#include "engine/platform/Guid.h"
#include "engine/platform/Preferences.h"
#include "support/EngineTest.h"

namespace {

using namespace Engine;
using DataFolder = Testing::EngineTest;

TEST_F(DataFolder, PreferencesSurviveAQuitAndADamagedFileIsSetAside)
{
    Files::Replace(options.dataFolder / "preferences.json", "{\"half\":");
    EXPECT_FALSE(Preferences::Has("half"));
    Preferences::SetInt("count", 3);
    Preferences::SetFloat("volume", 0.1f);
    Restart();
    EXPECT_EQ(Preferences::GetInt("count"), 3);
    EXPECT_EQ(Preferences::GetFloat("volume"), 0.1f);
    EXPECT_EQ(Preferences::GetString("count", "another type"), "another type");
    EXPECT_EQ(Files::Read(options.dataFolder / "preferences.json.damaged"), "{\"half\":");
}

TEST_F(DataFolder, PreferencesKeepEachTypeAndADeletedKeyStaysGone)
{
    Preferences::SetInt("amount", -7);
    Preferences::SetFloat("speed", 2.f);
    Preferences::SetString("name", "Тренер");
    Preferences::SetString("gone", "soon");
    Preferences::Delete("gone");
    Restart();
    for (const char* key : {"amount", "speed", "name"})
        EXPECT_TRUE(Preferences::Has(key)) << key;
    EXPECT_FALSE(Preferences::Has("gone"));
    EXPECT_EQ(Preferences::GetString("gone", "fallback"), "fallback");
    EXPECT_EQ(Preferences::GetInt("amount"), -7);
    EXPECT_EQ(Preferences::GetFloat("speed"), 2.f);
    EXPECT_EQ(Preferences::GetString("name"), "Тренер");
    Preferences::Delete("amount");
    EXPECT_EQ(Preferences::GetInt("amount", 5), 5);
}

TEST_F(DataFolder, AStoredGuidIsARandomGuidTextMadeOnceAndKept)
{
    const std::string id = StoredGuid("device");
    EXPECT_THAT(id, ::testing::MatchesRegex("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}"));
    EXPECT_NE(NewGuid(), NewGuid());
    Restart();
    EXPECT_EQ(StoredGuid("device"), id);
}

TEST_F(DataFolder, AFailedReplaceLeavesTheOldFile)
{
    const auto file = options.dataFolder / "file";
    Files::Replace(file, "old");
    // A folder that is not empty cannot give way to the new file.
    std::filesystem::create_directories(options.dataFolder / "file.tmp" / "in the way");
    EXPECT_THROW(Files::Replace(file, "new"), std::system_error);
    EXPECT_EQ(Files::Read(file), "old");
}

TEST_F(DataFolder, AReplaceMakesItsFolderAndTakesThePlaceOfATemporaryFileThatAKilledOneLeft)
{
    const auto file = options.dataFolder / "not yet made" / "file";
    const auto temporary = std::filesystem::path(file) += ".tmp";
    Files::Replace(file, "old");
    Files::Replace(temporary, "half written");
    Files::Replace(file, "new");
    EXPECT_EQ(Files::Read(file), "new");
    EXPECT_FALSE(std::filesystem::exists(temporary));
}

TEST_F(DataFolder, AHeadlessClockStartsOnAWholeSecondAndNeverRunsBackAcrossARestart)
{
    // So that the stamps that a save keeps in whole seconds fall on the same frames in every run of a seed.
    const auto startsOnAWholeSecond = [] {
        const auto sinceStart = std::chrono::round<Time::UtcTime::duration>(
            std::chrono::duration<double>(Time::PreciseNow(Time::Clock::Unscaled)));
        return (Time::UtcNow() - sinceStart).time_since_epoch() % std::chrono::seconds(1) ==
               Time::UtcTime::duration::zero();
    };
    EXPECT_TRUE(startsOnAWholeSecond());
    runtime->Step(3600.25);
    const Time::UtcTime before = Time::UtcNow();
    Restart();
    EXPECT_TRUE(startsOnAWholeSecond());
    EXPECT_GE(Time::UtcNow(), before);
    EXPECT_LT(Time::UtcNow(), before + std::chrono::seconds(1));
}

TEST_F(DataFolder, ALinkPlantedAtTheLocksNameIsRefusedAndMakesNoFileOutsideTheFolder)
{
    const auto folder = options.dataFolder / "planted";
    const auto outside = options.dataFolder / "outside";
    std::filesystem::create_directories(folder);
    std::filesystem::create_symlink(outside, folder / "lock");
    EXPECT_THROW(DataFolderLock{folder}, std::runtime_error);
    EXPECT_FALSE(std::filesystem::exists(outside));
}

} // namespace
