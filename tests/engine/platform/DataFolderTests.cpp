/*
 * Checks that the program's own files in the data folder outlast damage, failed writes, and
 * folders or links found in their place. Most tests plant such an obstacle, start the engine again
 * or write once more, and then look at what reads back, what was set aside as ".damaged" and what
 * was logged. Where a start has to meet the obstacle first, it is planted between Quit and Boot,
 * while nothing runs that could write over it.
 */
#include "engine/platform/DataFolder.h"
#include "engine/platform/Files.h"
#include "engine/platform/Guid.h"
#include "engine/platform/Preferences.h"
#include "support/EngineTest.h"
#include "support/FullDisk.h"

#include <gmock/gmock.h>

#include <functional>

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
    // An exact comparison: the float must come back from its text with no rounding.
    EXPECT_EQ(Preferences::GetFloat("volume"), 0.1f);
    // A value asked for as another type gives the fallback, not a conversion.
    EXPECT_EQ(Preferences::GetString("count", "another type"), "another type");
    EXPECT_EQ(Files::Read(options.dataFolder / "preferences.json.damaged"), "{\"half\":");
}

/// Flips one bit of the file's first byte of the text.
void FlipBitBefore(const std::filesystem::path& file, std::string_view text, int bit)
{
    // The file must exist and contain the text, as neither is checked here.
    std::string contents = *Files::Read(file);
    contents[contents.find(text)] ^= static_cast<char>(1 << bit);
    Files::Replace(file, contents);
}

TEST_F(DataFolder, AFlippedBitInThePreferencesTakesWhatItCostsFromTheLastGoodCopyWhichThatStartLeavesAsItWas)
{
    const auto file = options.dataFolder / "preferences.json";
    Preferences::SetInt("camp_amount", 0);
    Preferences::SetString("device_id", "a1b2");
    Preferences::SetFloat("volume", 0.5f);
    Restart();
    // Bit 1 turns the opening quote, 0x22, into a space, 0x20, so the key no longer parses while
    // the rest of the file stays as it was.
    FlipBitBefore(file, "\"device_id", 1);
    Restart();

    // The fallback differs from the stored 0, so a lost value would show.
    EXPECT_EQ(Preferences::GetInt("camp_amount", 1), 0);
    EXPECT_EQ(Preferences::GetString("device_id"), "a1b2");
    EXPECT_EQ(Preferences::GetFloat("volume"), 0.5f);
    EXPECT_EQ(CountLogged("[Preferences] Unreadable"), 1);
    EXPECT_TRUE(WasLogged("more from the last good copy"));
    EXPECT_TRUE(std::filesystem::exists(options.dataFolder / "preferences.json.damaged"));
    Preferences::SetInt("camp_amount", 1);
    Preferences::Save();
    // The start that had to draw on the last good copy must not write over it, so the copy still
    // holds 0 although 1 has been saved.
    EXPECT_THAT(*Files::Read(options.dataFolder / "preferences.json.bak"), testing::HasSubstr("\"camp_amount\": 0"));

    Restart();
    EXPECT_EQ(Preferences::GetInt("camp_amount"), 1);
    EXPECT_EQ(Preferences::GetString("device_id"), "a1b2");
}

TEST_F(DataFolder, APreferenceOfAnotherKindThanTheLastGoodCopysTakesTheCopysWithALine)
{
    const auto file = options.dataFolder / "preferences.json";
    Preferences::SetInt("count", 3);
    Restart();
    Quit();
    // This is valid JSON, so the file as a whole reads well and only the kind of one value is at
    // odds with the copy.
    Files::Replace(file, "{\n  \"count\": \"three\"\n}");
    Boot();

    EXPECT_EQ(Preferences::GetInt("count"), 3);
    // The number from the copy was taken, so asking for text finds none and gives the fallback.
    EXPECT_EQ(Preferences::GetString("count", "another kind"), "another kind");
    EXPECT_EQ(CountLogged("[Preferences] The value of \"count\" cannot be read, so the last good copy's was taken"), 1);
    Preferences::SetInt("new", 1);
    Preferences::Save();
    EXPECT_THAT(*Files::Read(options.dataFolder / "preferences.json.bak"), testing::Not(testing::HasSubstr("new")));
}

TEST_F(DataFolder, ALinkToDamagedPreferencesIsSetAsideItselfAndWhatItLeadsToStaysAsItWas)
{
    const auto file = options.dataFolder / "preferences.json";
    const auto outside = options.dataFolder / "elsewhere";
    Files::Replace(outside / "preferences.json", "{\"half\":");
    Quit();
    // The link is planted while the engine is stopped, so the next start is the first to meet it.
    std::filesystem::create_symlink(outside / "preferences.json", file);
    Boot();
    Preferences::SetInt("count", 3);
    Restart();

    EXPECT_EQ(Preferences::GetInt("count"), 3);
    EXPECT_EQ(Files::Read(outside / "preferences.json"), "{\"half\":");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(outside), {}), 1) << "a file made beside the target";
    // symlink_status looks at the name itself. Plain status would follow a link and call it a
    // regular file too.
    EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::symlink_status(file)));
    // The link was renamed as it is and still leads to the same target.
    EXPECT_EQ(std::filesystem::read_symlink(options.dataFolder / "preferences.json.damaged"),
              outside / "preferences.json");
}

TEST_F(DataFolder, PreferencesKeepEachTypeAndADeletedKeyStaysGone)
{
    Preferences::SetInt("amount", -7);
    // A whole number stored as a float must still read as a float after the restart.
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
    // A deletion counts at once, without a restart.
    Preferences::Delete("amount");
    EXPECT_EQ(Preferences::GetInt("amount", 5), 5);
}

TEST_F(DataFolder, AStoredGuidIsARandomGuidTextMadeOnceAndKept)
{
    const std::string id = StoredGuid("device");
    // The 4 and the [89ab] are the version and variant digits that mark a random GUID.
    EXPECT_THAT(id, ::testing::MatchesRegex("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}"));
    EXPECT_NE(NewGuid(), NewGuid());
    Restart();
    EXPECT_EQ(StoredGuid("device"), id);
}

TEST_F(DataFolder, AFailedReplaceLeavesTheOldFile)
{
    const auto file = options.dataFolder / "file";
    Files::Replace(file, "old");
    {
        // The disk is full only within this block, so the checks below run with it working again.
        const Testing::FullDisk full(0);
        EXPECT_THROW(Files::Replace(file, "new"), std::system_error);
    }
    EXPECT_EQ(Files::Read(file), "old");
    // The failed write must also clear away its temporary file.
    EXPECT_FALSE(std::filesystem::exists(options.dataFolder / "file.tmp"));
}

TEST_F(DataFolder, AFolderAtTheNameOfAFileOfTheProgramsOwnIsSetAsideWithALineAndTheWriteGoesOn)
{
    struct Case {
        const char* file;
        // The name that the write puts its bytes in first, which is where the folder is planted.
        // It equals the file where the case expects no separate temporary.
        const char* temporary;
        std::function<void(const std::filesystem::path&)> write;
    };
    const Case cases[] = {
        {"save.json", "save.json.tmp", [](const auto& file) { Files::Replace(file, "new"); }},
        {"save.json.bak", "save.json.bak.new", [](const auto& file) { Files::ReplaceCompanion(file, "new"); }},
        {"ud_data.bak", "ud_data.bak", [](const auto& file) { Files::ReplaceCompanion(file, "new"); }},
        {"ud_data.unverified", "ud_data.unverified", [](const auto& file) { Files::WriteNew(file, "new"); }},
        {"record", "record.tmp",
         [](const auto& file) { Files::ReplaceInside(file.parent_path(), file.filename(), "new"); }},
    };
    for (const Case& blocked : cases) {
        SCOPED_TRACE(blocked.file);
        const auto file = options.dataFolder / blocked.file;
        const auto temporary = options.dataFolder / blocked.temporary;
        // The folder has something in it, so neither a plain remove nor a rename of a file over it
        // could clear it away.
        std::filesystem::create_directories(temporary / "in the way");
        // The log still holds the lines of earlier cases, so only the difference is checked.
        const int linesBefore = CountLogged("which names a file of the program's own; it is kept as");

        blocked.write(file);
        // The second write finds the way clear and must not log another line.
        blocked.write(file);
        EXPECT_EQ(Files::Read(file), "new");
        if (temporary != file) {
            EXPECT_FALSE(std::filesystem::exists(temporary));
        }
        // The += lengthens the name itself, as in "save.json.tmp.damaged", where / would step into
        // the folder. It works on a copy, so the temporary path stays as it is.
        EXPECT_TRUE(std::filesystem::exists((std::filesystem::path(temporary) += ".damaged") / "in the way"));
        EXPECT_EQ(CountLogged("which names a file of the program's own; it is kept as") - linesBefore, 1);
    }
}

TEST_F(DataFolder, AReplaceMakesItsFolderAndTakesThePlaceOfATemporaryFileThatAKilledOneLeft)
{
    const auto file = options.dataFolder / "not yet made" / "file";
    const auto temporary = std::filesystem::path(file) += ".tmp";
    Files::Replace(file, "old");
    // Stands in for a write that was killed before its rename; the next replace must neither fail
    // on it nor keep its text.
    Files::Replace(temporary, "half written");
    Files::Replace(file, "new");
    EXPECT_EQ(Files::Read(file), "new");
    EXPECT_FALSE(std::filesystem::exists(temporary));
}

TEST_F(DataFolder, AHeadlessClockStartsOnAWholeSecondAndNeverRunsBackAcrossARestart)
{
    // So that the stamps that a save keeps in whole seconds fall on the same frames in every run of a seed.
    const auto startsOnAWholeSecond = [] {
        // Taking the time since the start from the present time gives the moment of the start. The
        // seconds are a double, so they are rounded to the clock's own tick, or a tiny error would
        // spoil the comparison with zero.
        const auto sinceStart = std::chrono::round<Time::UtcTime::duration>(
            std::chrono::duration<double>(Time::PreciseNow(Time::Clock::Unscaled)));
        return (Time::UtcNow() - sinceStart).time_since_epoch() % std::chrono::seconds(1) ==
               Time::UtcTime::duration::zero();
    };
    EXPECT_TRUE(startsOnAWholeSecond());
    // The quarter second leaves the clock between two whole seconds. The next start must round up:
    // rounding down would run it backwards, and a skip of a second or more would fail the last
    // check.
    runtime->Step(3600.25);
    const Time::UtcTime before = Time::UtcNow();
    Restart();
    EXPECT_TRUE(startsOnAWholeSecond());
    EXPECT_GE(Time::UtcNow(), before);
    EXPECT_LT(Time::UtcNow(), before + std::chrono::seconds(1));
}

TEST_F(DataFolder, ALockThatIsNoFileStopsTheStartWithALineThatNamesItAndMakesNoFileOutsideTheFolder)
{
    const auto folder = options.dataFolder / "planted";
    const auto outside = options.dataFolder / "outside";
    std::filesystem::create_directories(folder);
    // The target does not exist, so opening the lock through the link with leave to create it
    // would make a file outside the folder.
    std::filesystem::create_symlink(outside, folder / "lock");
    const auto message = [&folder]() -> std::string {
        try {
            // A lock that is taken after all is released again at the end of the block, and the
            // text below then fails the check.
            DataFolderLock lock{folder};
        } catch (const std::runtime_error& error) {
            return error.what();
        }
        return "no failure";
    };
    EXPECT_THAT(message(), ::testing::HasSubstr("/planted/lock, is a link, not a file; remove it"));
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(outside)));
    std::filesystem::remove(folder / "lock");
    std::filesystem::create_directories(folder / "lock" / "inside");
    EXPECT_THAT(message(), ::testing::HasSubstr("/planted/lock, is a folder, not a file"));
}

/// A file outside the data folder, and a folder, that a link planted in it may point at.
struct Outside {
    explicit Outside(const std::filesystem::path& place) : folder(place)
    {
        Files::Replace(file, "untouched");
        std::filesystem::create_directories(empty);
    }

    /// Whether nothing outside has changed.
    bool Untouched() const
    {
        // The two entries are the file and the empty folder, so a temporary file left beside them
        // is noticed too.
        return Files::Read(file) == "untouched" && std::filesystem::is_empty(empty) &&
               std::distance(std::filesystem::directory_iterator(folder), {}) == 2;
    }

    // The folder must be declared first, for the other two paths are built from it.
    std::filesystem::path folder, file = folder / "file", empty = folder / "empty";
};

TEST_F(DataFolder, NoLinkInsideTheFolderTakesAWriteOfTheProgramsOwnFileOutsideIt)
{
    struct Case {
        const char* link;
        bool atAFolder;
        // A link in the place of the file or of its temporary gives way to the new file, whatever
        // it leads to. A link in the place of a folder on the way makes the write fail.
        bool written;
    };
    const Case cases[] = {
        {"record", false, true},           {"record.tmp", false, true},           {"Reports", true, false},
        {"Reports/today.md", false, true}, {"Reports/today.md.tmp", false, true}, {"Reports/today.md", true, true},
    };
    for (const Case& planted : cases) {
        SCOPED_TRACE(planted.link);
        const auto inside = options.dataFolder / "inside";
        const Outside outside(options.dataFolder / "outside");
        // For "Reports" this makes only the folder around it, so that the name is still free for
        // the link.
        std::filesystem::create_directories((inside / planted.link).parent_path());
        std::filesystem::create_symlink(planted.atAFolder ? outside.empty : outside.file, inside / planted.link);
        const std::string name = std::string(planted.link).starts_with("Reports") ? "Reports/today.md" : "record";

        if (planted.written) {
            Files::ReplaceInside(inside, name, "new");
            // Links are refused in this read, so it also proves that the name now holds a file of
            // its own.
            EXPECT_EQ(Files::Read(inside / name, Files::AnyLength, Files::Links::Refuse), "new");
        } else {
            EXPECT_THAT([&] { Files::ReplaceInside(inside, name, "new"); },
                        ::testing::ThrowsMessage<std::system_error>(
                            ::testing::HasSubstr("/inside/Reports is a link, which is not followed out of")));
        }
        EXPECT_TRUE(outside.Untouched());
        // Both folders go, so that no link or file of this case is in the way of the next.
        std::filesystem::remove_all(inside);
        std::filesystem::remove_all(outside.folder);
    }
}

TEST_F(DataFolder, AHeadlessClockIsNeitherReadNorWrittenThroughALinkAndTellsOnceOfAFailingRecordAndOfItsRecovery)
{
    const Outside outside(options.dataFolder / "outside");
    // A stamp from 2100, which the clock must not take.
    Files::Replace(outside.file, "4102444800000");
    Quit();
    std::filesystem::remove(options.dataFolder / "headless-clock");
    std::filesystem::create_symlink(outside.file, options.dataFolder / "headless-clock");
    Boot();
    // A hundred years counted from 1970 end about 2070, well before the planted stamp, so a clock
    // that had taken it would fail here.
    EXPECT_LT(Time::UtcNow(), Time::UtcTime(std::chrono::years(100)));
    EXPECT_EQ(CountLogged("[Runtime] The headless clock starts from now, for its record cannot be read"), 1);
    // No complaint about the name means that a real file has taken the link's place.
    EXPECT_EQ(Files::NotAFile(options.dataFolder / "headless-clock"), std::nullopt);
    EXPECT_EQ(Files::Read(outside.file), "4102444800000");

    // A folder that cannot give way to the record, while the clock asks for twenty records.
    std::filesystem::remove(options.dataFolder / "headless-clock");
    std::filesystem::create_directories(options.dataFolder / "headless-clock" / "in the way");
    // Each step is long enough for the clock to ask for a new record, and each of the twenty fails
    // on the folder.
    for (int record = 0; record < 20; ++record)
        runtime->Step(31);
    std::filesystem::remove_all(options.dataFolder / "headless-clock");
    // The folder is gone, so this try succeeds. The twenty failures must have logged one line
    // between them, and the recovery one more with their number.
    runtime->Step(31);
    EXPECT_EQ(CountLogged("[Runtime] Cannot record the headless clock:"), 1);
    EXPECT_EQ(CountLogged("[Runtime] The headless clock is recorded again after 20 failed tries"), 1);
}

} // namespace
