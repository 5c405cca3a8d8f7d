#include "app/faults/DiskObstacles.h"
#include "app/faults/LegacySave.h"
#include "app/faults/Monkey.h"
#include "engine/platform/Preferences.h"

namespace {

using namespace Vardello;
using namespace Testing;
namespace fs = std::filesystem;

class LegacyFailingSaves : public LegacySave {
protected:
    /// Where the obstacle stands in the way: of the saves that play makes, or from the start on, of the save that the
    /// start makes of what it loaded and of the backup's refresh.
    enum class Meets { Play, Start };
    /// Whether the saves themselves fail while the obstacle stands, or go on and only a step around them fails.
    enum class Saves { Fail, GoOn };

    /// Plays while the obstacle that the function makes is in the way of saving, and again once it is gone. The game
    /// logs the complaint; the files named stay as they were meanwhile, and every camp stays in the preference store.
    template <class MakeObstacle>
    void PlayThrough(MakeObstacle makeObstacle, Meets meets, const std::vector<fs::path>& unchanged,
                     const std::string& complaint = "Failed to save UserData", Saves saves = Saves::Fail)
    {
        ExpectError(complaint);
        Launch("legacy");
        Coin().AddCurrency(10, true);
        // A second start, so that the backup stands beside the main file.
        Relaunch();
        FellAnEnemy();
        std::vector<Bytes> lastGood;
        for (const fs::path& file : unchanged) {
            lastGood.push_back(ReadBytes(file));
            ASSERT_TRUE(TryLoad(lastGood.back())) << file;
        }
        const std::map<std::string, Json> campsBefore = Camps();
        ASSERT_FALSE(campsBefore.empty());
        {
            const auto obstacle = makeObstacle();
            if (meets == Meets::Start)
                Relaunch();
            Coin().AddCurrency(25, true);
            // Long enough for the play time to move on, which the pause writes to the live game's save.
            RunFor(1.5f);
            runtime->SetFocused(false);
            // Paused, where a phone may kill it: saves that go on leave the latest in the main file, whole.
            if (saves == Saves::GoOn) {
                const auto saved = TryLoad(ReadBytes(Main()));
                EXPECT_TRUE(saved && saved->HashMatched() && Coins(*saved) == Coin().Amount())
                    << "the pause's save is not whole in the main file";
            }
            runtime->SetFocused(true);
            // Its pauses save again, and fail again. The walk that follows is made with no finger of its left down.
            Monkey monkey(*runtime, random.NextBits());
            monkey.Play(10.0 * rounds);
            monkey.LiftFingers();
            EXPECT_TRUE(PlayerCanWalk());
            for (std::size_t i = 0; i < unchanged.size(); ++i)
                EXPECT_TRUE(ReadBytes(unchanged[i]) == lastGood[i]) << unchanged[i] << " changed";
            // One line for the whole run of failures: the first, however many saves the play then makes.
            if (meets == Meets::Play && saves == Saves::Fail) {
                EXPECT_EQ(CountLogged(complaint), 1);
            } else {
                EXPECT_GE(CountLogged(complaint), 1);
            }
            // Unless it is the obstacle itself, a backup's copy that failed is cleared away.
            EXPECT_TRUE(fs::is_directory(BackupCopy()) || !fs::exists(BackupCopy())) << "a failed copy is left behind";
            const std::map<std::string, Json> campsBlocked = Camps();
            for (const auto& [key, value] : campsBefore)
                EXPECT_TRUE(campsBlocked.contains(key)) << key << " is gone from the preference store";
        }
        Coin().AddCurrency(1, true);
        FellAnEnemy();
        runtime->SetFocused(false);
        runtime->SetFocused(true);
        const auto saved = TryLoad(ReadBytes(Main()));
        ASSERT_TRUE(saved);
        EXPECT_EQ(Coins(*saved), Coin().Amount()) << "saving resumes once the way is clear";
        if (meets == Meets::Play && saves == Saves::Fail) {
            EXPECT_EQ(CountLogged("Saving UserData works again after"), 1);
        }
        EXPECT_TRUE(PreferencesOnDiskHoldTheCamps());
        EXPECT_FALSE(fs::exists(Temp()));
        const double coins = Coin().Amount();
        EXPECT_TRUE(StartsPlayable());
        // That start refreshed the backup from what it loaded.
        const auto backup = TryLoad(ReadBytes(Backup()));
        ASSERT_TRUE(backup);
        EXPECT_TRUE(backup->HashMatched());
        EXPECT_GE(Coins(*backup), coins);
    }

    /// In the way of the saves that play makes, while the main file stays as it was.
    template <class MakeObstacle>
    void PlayThrough(MakeObstacle makeObstacle)
    {
        PlayThrough(std::move(makeObstacle), Meets::Play, {Main()});
    }

    /// Whether preferences.json holds each camp as the game holds it now.
    ::testing::AssertionResult PreferencesOnDiskHoldTheCamps() const
    {
        for (const auto& [key, value] : Camps()) {
            const bool same = value.IsInteger()  ? Preferences::GetInt(key, -1) == value.AsDouble()
                              : value.IsNumber() ? Preferences::GetFloat(key, -1) == value.AsDouble()
                                                 : value.IsString() && Preferences::GetString(key) == value.AsString();
            if (!same)
                return ::testing::AssertionFailure()
                       << key << " on disk is " << value.Dump() << ", not what the game holds";
        }
        return ::testing::AssertionSuccess();
    }

    /// The copy that a refresh of the backup writes first, and renames over the backup.
    fs::path BackupCopy() const { return fs::path(Backup()) += ".new"; }
};

TEST_F(LegacyFailingSaves, WhenTheFolderIsReadOnly)
{
    PlayThrough([this] { return ReadOnlyFolder(Folder()); });
}

TEST_F(LegacyFailingSaves, WhenTheDiskHasNoRoomLeft)
{
    // Every other file that the program keeps fails on the same disk.
    ExpectError("[Preferences] cannot write");
    ExpectError("[Savable] Failed to save");
    PlayThrough([] { return FullDisk(0); });
}

TEST_F(LegacyFailingSaves, WhenTheDiskFillsPartWay)
{
    // Every other file that the program keeps fails on the same disk.
    ExpectError("[Preferences] cannot write");
    ExpectError("[Savable] Failed to save");
    // Short of every file that the game rewrites, the live game's save among them, so that each is cut part way.
    PlayThrough([this] {
        std::uintmax_t shortest = fs::file_size(Main());
        for (const char* file : {"preferences.json", "save.json"})
            shortest = std::min(shortest, fs::file_size(options.dataFolder / file));
        return FullDisk(random.Range(8, static_cast<int>(shortest) - 1));
    });
}

TEST_F(LegacyFailingSaves, WhenTheDiskFillsAgainAfterEachRecovery)
{
    // Each run of failures has its one line, and its recovery another; a link to a full device planted where the
    // temporary file goes is no obstacle, for no save writes through it. Each round meets the full disk again after a
    // stretch of play.
    ExpectError("Failed to save UserData");
    // Every other file that the program keeps fails on the same disk.
    AllowError("[Preferences] cannot write");
    AllowError("[Savable] Failed to save");
    Launch("legacy");
    for (int round = 0; round < rounds && !HasFailure(); ++round) {
        SCOPED_TRACE(fmt::format("round {}", round));
        fs::create_symlink("/dev/full", Temp());
        Coin().AddCurrency(random.Range(1, 100), true);
        const Bytes lastGood = ReadBytes(Main());
        EXPECT_EQ(Coins(*TryLoad(lastGood)), Coin().Amount()) << "the save wrote through the link";
        {
            const FullDisk full(0);
            for (int save = 0; save < 5; ++save)
                Coin().AddCurrency(25, true);
            EXPECT_TRUE(ReadBytes(Main()) == lastGood);
            EXPECT_EQ(CountLogged("Failed to save UserData"), round + 1);
            EXPECT_TRUE(PlayerCanWalk());
        }
        Coin().AddCurrency(1, true);
        EXPECT_EQ(CountLogged("Saving UserData works again after 5 failed tries"), round + 1);
        const auto saved = TryLoad(ReadBytes(Main()));
        ASSERT_TRUE(saved);
        EXPECT_EQ(Coins(*saved), Coin().Amount()) << "saving resumes once there is room";
        EXPECT_FALSE(fs::exists(Temp()));
        RunMonkey(10);
    }
}

TEST_F(LegacyFailingSaves, AFolderWhereTheTemporaryFileOrTheBackupsCopyGoesIsSetAsideAndTheWritesGoOn)
{
    Launch("legacy");
    Coin().AddCurrency(10, true);
    for (const fs::path& blocked : {Temp(), BackupCopy()}) {
        SCOPED_TRACE(blocked.filename());
        fs::create_directories(blocked / "in_the_way");
        // A save in play, and a start, which refreshes the backup.
        Coin().AddCurrency(25, true);
        const double coins = Coin().Amount();
        Relaunch();
        EXPECT_EQ(Coin().Amount(), coins);
        for (const fs::path& file : {Main(), Backup()}) {
            const auto saved = TryLoad(ReadBytes(file));
            ASSERT_TRUE(saved) << file;
            EXPECT_GE(Coins(*saved), coins) << file;
        }
        EXPECT_FALSE(fs::exists(blocked));
        EXPECT_TRUE(fs::exists((fs::path(blocked) += ".damaged") / "in_the_way"));
        EXPECT_EQ(CountLogged("[Files] A folder stood at " + blocked.string()), 1);
    }
}

TEST_F(LegacyFailingSaves, WhenAFolderStandsWhereTheMainFileGoes)
{
    // The rename of each save fails; the backup is the whole file that is left.
    PlayThrough([this] { return FoldersInPlace({Main()}); }, Meets::Play, {Backup()});
}

TEST_F(LegacyFailingSaves, WhenAFileStandsWhereTheFolderGoes)
{
    // The first save sets the file aside, with one line, and makes the folder anew, so the saves go on.
    Launch("legacy");
    Relaunch();
    {
        const auto obstacle = FileInPlaceOfFolder(Folder());
        Coin().AddCurrency(25, true);
        runtime->SetFocused(false);
        const auto saved = TryLoad(ReadBytes(Main()));
        EXPECT_TRUE(saved && Coins(*saved) == Coin().Amount()) << "the pause's save is not in the main file";
        runtime->SetFocused(true);
    }
    EXPECT_EQ(CountLogged("is a file, not a folder; it is kept as user_data_storage.damaged"), 1);
}

TEST_F(LegacyFailingSaves, WhenThePauseCannotSyncTheFile)
{
    // The saves themselves go on working, each renaming a whole file over the main one; only the folder, which holds
    // the new name, cannot be opened to be synced.
    PlayThrough([this] { return UnreadableFolder(Folder()); }, Meets::Play, {Backup()}, "Failed to sync UserData",
                Saves::GoOn);
}

TEST_F(LegacyFailingSaves, WhenTheStartCannotSaveWhatItLoaded)
{
    PlayThrough([this] { return ReadOnlyFolder(Folder()); }, Meets::Start, {Main(), Backup()});
}

TEST_F(LegacyFailingSaves, WhenAFolderStandsWhereTheBackupGoes)
{
    // The start that refreshes the backup sets the folder aside, with one line, and makes the backup.
    Launch("legacy");
    Coin().AddCurrency(10, true);
    fs::remove_all(Backup());
    fs::create_directories(Backup() / "in the way");
    Relaunch();
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(Backup())));
    EXPECT_EQ(CountLogged("which names a file of the program's own; it is kept as"), 1);
}

} // namespace
