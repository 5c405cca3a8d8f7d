#include "engine/platform/DataFolder.h"
#include "engine/platform/Files.h"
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

TEST_F(DataFolder, AFailedReplaceLeavesTheOldFile)
{
    const auto file = options.dataFolder / "file";
    Files::Replace(file, "old");
    // A folder that is not empty cannot give way to the new file.
    std::filesystem::create_directories(options.dataFolder / "file.tmp" / "in the way");
    EXPECT_THROW(Files::Replace(file, "new"), std::system_error);
    EXPECT_EQ(Files::Read(file), "old");
}

TEST_F(DataFolder, AHeadlessClockNeverRunsBackAcrossARestart)
{
    runtime->Step(3600);
    const Time::UtcTime before = Time::UtcNow();
    Restart();
    EXPECT_GE(Time::UtcNow(), before);
    EXPECT_LT(Time::UtcNow(), before + std::chrono::seconds(1));
}

} // namespace
