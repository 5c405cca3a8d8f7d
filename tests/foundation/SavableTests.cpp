/*
 * Drives the save cache through whole engine sessions and judges it by the values, log lines and
 * files that it leaves in the data folder. The usual path is to put a text in place as the save
 * while the engine is down, boot, and let the first typed access load it, since booting alone
 * reads nothing. Two companions of the save matter throughout: save.json.bak, the last good copy
 * that fills in lost keys, and save.json.damaged, where a refused or mended save is kept. The
 * cache is shared by the Savable objects of a session, so tests that need a fresh load go through
 * Quit and Boot or Restart.
 */
#include "engine/core/Frame.h"
#include "engine/platform/Files.h"
#include "engine/platform/Platform.h"
#include "foundation/Prelude.h"
#include "foundation/services/Savable.h"
#include "support/EngineTest.h"
#include "support/FullDisk.h"

#include <sys/stat.h>

namespace Vardello {
namespace {

using Bytes = std::vector<std::uint8_t>;

class SavableTest : public Testing::EngineTest {
protected:
    // Begins a session whose save holds exactly these bytes. The path is asked for while the
    // engine is up, and the file is replaced only after Quit, so nothing that the closing session
    // writes can land on top of the contents.
    void StartFrom(std::string_view contents)
    {
        const auto path = SavableCache::GetSaveFilePath();
        Quit();
        Files::Replace(path, contents);
        Boot();
    }

    // A missing save reads as the text "no file", so its absence can be compared like any other
    // content.
    static std::string File() { return Files::Read(SavableCache::GetSaveFilePath()).value_or("no file"); }

    /// The save's files in the data folder, with what each holds.
    std::map<std::string, std::string> Listing() const
    {
        std::map<std::string, std::string> listing;
        // Goes by the data folder itself, so a companion file made under an unexpected name shows
        // up as well.
        for (const auto& entry : std::filesystem::directory_iterator(options.dataFolder)) {
            std::error_code error;
            if (!entry.path().filename().string().starts_with("save"))
                continue;
            // A directory or a link that leads nowhere is listed with an empty text. The overload
            // with an error code returns false for a loop of links, where the other one would
            // throw.
            listing[entry.path().filename()] = entry.is_regular_file(error) ? Files::Read(entry).value() : "";
        }
        return listing;
    }
};

TEST_F(SavableTest, FileKeepsItsExactFormatKeyOrderAndUnknownKeys)
{
    // Keys that the file already holds keep their place, and new ones follow in the order in which
    // they are made. So "count", changed last, still stands before "volume".
    StartFrom(R"({"unknown": {"list": [1, 2.5]}, "count": 1})");
    // The offset and the trailing zero are there to be normalised: 12:20:30.1230+02:00 has to be
    // written as 10:20:30.123Z.
    const GameTime time = GameTime::ParseIso("2025-03-01T12:20:30.1230+02:00").value();
    // Making a Savable for a key that the save lacks stores its default at once, which is why most
    // keys here need no SetValue.
    Savable<float>("volume", 0.1f);
    // A whole number in a real type is written as 75.0, so the text still shows a real number.
    Savable<double>("hp", 75);
    Savable<GameTime>("when", time);
    Savable<GameTime>("never");
    Savable<Vec3>("place", {1, 0.1f, -3});
    // The first three bytes fill the four digits AP8Q, and the last one takes two digits and the
    // padding, AQ==.
    Savable<Bytes>("fog", {0, 255, 16, 1});
    Savable<int>("count").SetValue(7);

    EXPECT_EQ(File(), R"({
  "unknown": {
    "list": [
      1,
      2.5
    ]
  },
  "count": 7,
  "volume": 0.1,
  "hp": 75.0,
  "when": "2025-03-01T10:20:30.123Z",
  "never": "0001-01-01T00:00:00",
  "place": {
    "x": 1.0,
    "y": 0.1,
    "z": -3.0
  },
  "fog": "AP8QAQ=="
})");

    // From here on the values come from the file. The float compares equal because the short text
    // 0.1 parses back to the same float.
    Restart();
    EXPECT_EQ(Savable<GameTime>("when").Value(), time);
    EXPECT_EQ(Savable<float>("volume").Value(), 0.1f);
    EXPECT_EQ(Savable<Bytes>("fog").Value(), Bytes({0, 255, 16, 1}));
    // A time is stored as a plain string, with no mark of its type, so it can also be read as one.
    EXPECT_EQ(Savable<std::string>("when").Value(), "2025-03-01T10:20:30.123Z");
}

TEST_F(SavableTest, LenientFormsAreReadAndUnusableOnesGiveTheDefault)
{
    StartFrom(R"({"array": [1, null, 3], "partial": {"x": 1}, "short": [1], "real": 4.0, "word": "x", "huge": 1e30})");

    // A null element counts as 0, as does a member missing from the object below, while an array
    // of the wrong length is refused whole and gives the default.
    EXPECT_EQ(Savable<Vec3>("array").Value(), Vec3(1, 0, 3));
    EXPECT_EQ(Savable<Vec3>("partial").Value(), Vec3(1, 0, 0));
    EXPECT_EQ(Savable<Vec3>("short", Vec3(9)).Value(), Vec3(9));
    // A real without a fraction is accepted for an int.
    EXPECT_EQ(Savable<int>("real").Value(), 4);
    EXPECT_EQ(Savable<int>("word", 5).Value(), 5);
    // 1e30 lies far outside the range of int, where a plain conversion would be undefined, so the
    // default is given instead.
    EXPECT_EQ(Savable<int>("huge", 5).Value(), 5);
    EXPECT_EQ(Savable<Bytes>("word", {1}).Value(), Bytes{1});
    EXPECT_EQ(Savable<GameTime>("word").Value(), GameTime());
}

TEST_F(SavableTest, UnsavedValueReachesTheFileWithTheNextWriteOrAFlush)
{
    // The last argument keeps the default out of the file, and since the value has not changed,
    // the Flush that follows writes nothing either.
    Savable<int> lazy("lazy", 5, false);
    lazy.Flush();
    lazy.SetWithoutSave(lazy + 1);
    EXPECT_EQ(File(), "no file");

    // A write puts out the whole cache, so it carries along the 6 that SetWithoutSave had left
    // waiting.
    Savable<bool>("other", true);
    EXPECT_EQ(File(), "{\n  \"lazy\": 6,\n  \"other\": true\n}");

    SavableCache::ClearAll();
    EXPECT_EQ(File(), "{}");
    // The object holds its value apart from the cache, so a Flush after ClearAll brings the key
    // back with 6.
    lazy.Flush();
    EXPECT_EQ(File(), "{\n  \"lazy\": 6\n}");
}

TEST_F(SavableTest, UnreadableSavesAreEachSetAsideByTheFirstWrite)
{
    ExpectError("[Savable] Failed to load save file: ");
    // An object cut short, a root that is no object, and nesting so deep that a reader which
    // recurses for each bracket could run out of stack.
    const std::string damaged[] = {R"({"gold": 12)", "[1]", R"({"a":)" + std::string(100'000, '[')};
    for (const std::string& contents : damaged) {
        StartFrom(contents);
        // Nothing can be saved from these texts, not even the 12, which may be the start of a
        // longer number. Storing the default 3 is the first write, and that sets the file aside.
        EXPECT_EQ(Savable<int>("gold", 3).Value(), 3);
    }

    std::vector<std::string> kept;
    // The rounds share one data folder, so an earlier damaged file must survive the later ones.
    // The files are compared by content, whatever their names.
    for (const auto& file : std::filesystem::directory_iterator(options.dataFolder))
        kept.push_back(Files::Read(file).value());
    EXPECT_THAT(kept, ::testing::IsSupersetOf(damaged));
}

TEST_F(SavableTest, UnreadableSaveKeepsWhatCanStillBeReadAndTakesTheRestFromTheLastGoodCopy)
{
    ExpectError("[Savable] Failed to load save file: ");
    StartFrom(R"({"gold": 1, "gems": 2, "zone": "dock"})");
    // A sound save becomes the last good copy only in a session that loads it, hence the explicit
    // load where no key is read.
    SavableCache::EnsureLoaded();
    // 1e309 is beyond the range of a double, so gems is lost, and 12 has no comma or brace after
    // it, so it may be a shortened number. That leaves gold and new from the save, with gems and
    // zone from the copy: the 2 and 2 of the log line below.
    const std::string damaged = "{\n  \"gold\": 5,\n  \"gems\": 1e309,\n  \"new\": 7,\n  \"cut\": 12";
    StartFrom(damaged);

    EXPECT_EQ(Savable<int>("gold").Value(), 5);
    EXPECT_EQ(Savable<int>("gems").Value(), 2);
    EXPECT_EQ(Savable<int>("new").Value(), 7);
    EXPECT_EQ(Savable<std::string>("zone").Value(), "dock");
    // Neither the save nor the copy can give this key, so the default applies.
    EXPECT_EQ(Savable<int>("cut", 3).Value(), 3);
    EXPECT_TRUE(
        WasLogged("Loaded the 2 keys of the save that could still be read, and 2 more from the last good copy"));
    EXPECT_EQ(Files::Read(options.dataFolder / "save.json.damaged"), damaged);

    // Only a file that loads whole becomes the last good copy.
    Restart();
    SavableCache::EnsureLoaded();
    EXPECT_EQ(Files::Read(options.dataFolder / "save.json.bak"), File());
}

TEST_F(SavableTest, UnreadableSaveStaysInPlaceUntilANewFileHasReplacedIt)
{
    ExpectError("[Savable] Failed to load save file: ");
    ExpectError("[Savable] Failed to save: ");
    StartFrom(R"({"gold": 1, "gems": 2})");
    SavableCache::EnsureLoaded();
    const std::string damaged = "{\n  \"gold\": 5,\n  \"gems\": 1e309\n}";
    StartFrom(damaged);
    {
        // The disk is full for this block only, so the write of 6 fails while the reads and the
        // restart below run normally.
        const Testing::FullDisk full(0);
        Savable<int>("gold").SetValue(6);
    }
    // Keeping the damaged text aside must not take it away from its place: until a new file is
    // there, it is the only save that the next start can find.
    EXPECT_EQ(File(), damaged);
    EXPECT_EQ(Files::Read(options.dataFolder / "save.json.damaged"), damaged);
    EXPECT_EQ(Files::Read(options.dataFolder / "save.json.bak"), R"({"gold": 1, "gems": 2})");

    // Killed before any write has worked, the next start recovers as much again.
    Quit();
    Boot();
    // The 6 was held in memory only, so gold is read as 5 from the damaged text again, and gems as
    // 2 from the copy.
    EXPECT_EQ(Savable<int>("gold").Value(), 5);
    EXPECT_EQ(Savable<int>("gems").Value(), 2);
}

TEST_F(SavableTest, SaveThatHoldsNothingGivesTheLastGoodCopyIfThereIsOneAndNeverBecomesIt)
{
    const auto lastGood = options.dataFolder / "save.json.bak";
    // An empty file, a null, a byte order mark with blanks, and two spellings of an object without
    // members all count as holding nothing.
    for (const char* nothing : {"", "null", "\xEF\xBB\xBF \n", "{}", " {\n} "}) {
        SCOPED_TRACE(nothing);
        // The round before has left a copy behind, and the first half of each round needs there to
        // be none.
        std::filesystem::remove(lastGood);
        StartFrom(nothing);
        EXPECT_EQ(Savable<int>("gold", 3).Value(), 3);
        EXPECT_TRUE(WasLogged("The save holds nothing, and there is no last good copy"));
        // Storing the default has written a save with gold 3. Loading that save in a new session
        // makes it the last good copy for the second half.
        Restart();
        SavableCache::EnsureLoaded();
        const std::optional<std::string> good = Files::Read(lastGood);
        StartFrom(nothing);
        // No default is passed this time, so the 3 can come only from the copy.
        EXPECT_EQ(Savable<int>("gold").Value(), 3);
        EXPECT_EQ(Files::Read(lastGood), good);
    }
}

TEST_F(SavableTest, KeyWhoseNameAFaultChangedIsReadUnderItsOwnAndTheSaveDoesNotBecomeTheLastGoodCopy)
{
    struct Case {
        const char* save;
        // The values expected after loading, wherever they were taken from.
        int gold, gems;
        // Whether the cache is expected to put a damaged name right. If so, the save counts as
        // damaged and must not replace the copy.
        bool mended;
    };
    // A strange name is mended only if a key of the copy is missing from the save. "gemr"
    // therefore stands for "gems" in the first two cases, but is left alone in the last, where
    // "gems" is present too. A mere change of order, as in the fourth, is no damage.
    const Case cases[] = {
        {"{\n  \"gold\": 6,\n  \"gemr\": 3,\n  \"zone\": \"dock\"\n}", 6, 3, true},
        // The value is of another kind than the key's, so the copy's is taken.
        {R"({"gold": 6, "gemr": "3", "zone": "dock"})", 6, 2, true},
        // A name changed into another key's, which a parse would merge into one.
        {R"({"gold": 6, "gold": 3, "zone": "dock"})", 6, 3, true},
        {R"({"zone": "dock", "gold": 6, "gems": 3})", 6, 3, false},
        {R"({"gold": 6, "gems": 3, "zone": "dock", "gemr": 4})", 6, 3, false},
    };
    const std::string lastGood = "{\n  \"gold\": 5,\n  \"gems\": 2,\n  \"zone\": \"dock\"\n}";
    const auto copy = options.dataFolder / "save.json.bak";
    for (const Case& damage : cases) {
        SCOPED_TRACE(damage.save);
        StartFrom(lastGood);
        SavableCache::EnsureLoaded();
        // A file set aside in an earlier round would spoil the check that an undamaged save leaves
        // none.
        std::filesystem::remove(options.dataFolder / "save.json.damaged");
        // The log runs on through the rounds, so each one counts only the lines added since this
        // point.
        const int linesBefore = CountLogged("under a damaged name");
        StartFrom(damage.save);

        EXPECT_EQ(Savable<int>("gold").Value(), damage.gold);
        EXPECT_EQ(Savable<int>("gems").Value(), damage.gems);
        EXPECT_EQ(Savable<std::string>("zone").Value(), "dock");
        // The damaged name is gone; a key that the game does not know, without one missing in its place, stays.
        EXPECT_EQ(SavableCache::Contains("gemr"),
                  !damage.mended && std::string_view(damage.save).find("gemr") != std::string_view::npos);
        EXPECT_EQ(CountLogged("under a damaged name") - linesBefore, damage.mended ? 1 : 0);
        // An undamaged save has become the copy by now, while a mended one leaves the copy as it
        // was.
        EXPECT_EQ(Files::Read(copy), damage.mended ? lastGood : damage.save);
        // The original text of a mended save is set aside by the first write, so the check has to
        // come after it.
        Savable<int>("gold").SetValue(7);
        EXPECT_EQ(Files::Read(options.dataFolder / "save.json.damaged"),
                  damage.mended ? std::optional<std::string>(damage.save) : std::nullopt);
        // Once mended and written, the save is whole again.
        Restart();
        SavableCache::EnsureLoaded();
        EXPECT_EQ(Files::Read(copy), File());
    }
}

TEST_F(SavableTest, KeyMadeInTheLastSessionIsMendedWhenAFaultChangesItsName)
{
    struct Case {
        const char* name;
        /// What the last good copy holds when the session begins, if anything.
        std::optional<std::string> lastGood;
    };
    const Case cases[] = {
        {"a new player's first session", std::nullopt},
        {"a key made since the copy", R"({"gold": 5})"},
    };
    const auto copy = options.dataFolder / "save.json.bak";
    for (const Case& session : cases) {
        SCOPED_TRACE(session.name);
        Quit();
        // Emptied while the engine is down, so that each case really begins as a new player would.
        std::filesystem::remove_all(options.dataFolder);
        Boot();
        if (session.lastGood) {
            StartFrom(*session.lastGood);
            SavableCache::EnsureLoaded();
        }
        Savable<int>("gold").SetValue(6);
        Savable<int>("gems").SetValue(3);
        // Ending the session is enough to refresh the copy: no key has been read since the boot
        // when it is compared. Without that, gems would be unknown to the copy and its damaged
        // name could not be recognised.
        Restart();
        const std::string played = File();
        EXPECT_EQ(Files::Read(copy), played);

        std::string damaged = played;
        // The names differ in the lowest bit of one letter, and the value and the layout stay as
        // they were.
        damaged.replace(damaged.find("gems"), 4, "gemr");
        const int linesBefore = CountLogged(R"("gemr" as "gems")");
        StartFrom(damaged);
        EXPECT_EQ(Savable<int>("gems").Value(), 3);
        EXPECT_FALSE(SavableCache::Contains("gemr"));
        EXPECT_EQ(CountLogged(R"("gemr" as "gems")") - linesBefore, 1);
        Savable<int>("gold").SetValue(7);
        EXPECT_EQ(Files::Read(copy), played);
        Restart();
        EXPECT_EQ(Files::Read(copy), played) << "refreshed from a damaged start";
    }
}

TEST_F(SavableTest, ValueThatAFaultMadeUnreadableComesFromTheLastGoodCopyWhichStaysAsItWas)
{
    // A Base64 cell such as the map's fog, one of whose digits a flipped bit has made punctuation.
    const std::string lastGood = R"({"gold": 5, "fog": "AQID", "word": "x"})";
    // This still parses as JSON. The fault in "fog" shows only against the type that the key is
    // read as.
    const std::string damaged = R"({"gold": 6, "fog": "AQ)D", "word": "x"})";
    const auto copy = options.dataFolder / "save.json.bak";
    StartFrom(lastGood);
    SavableCache::EnsureLoaded();
    StartFrom(damaged);

    EXPECT_EQ(Savable<int>("gold").Value(), 6);
    EXPECT_EQ(Savable<Bytes>("fog").Value(), (Bytes{1, 2, 3}));
    EXPECT_EQ(CountLogged(R"(value of "fog" cannot be read, so the last good copy's was taken)"), 1);
    // The file parsed whole, yet it must not become the copy, or the broken cell would replace the
    // one good version of it.
    EXPECT_EQ(Files::Read(copy), lastGood);
    // A value that the copy cannot give either is of another kind: its default, with a line.
    EXPECT_EQ(Savable<int>("word", 4).Value(), 4);
    EXPECT_EQ(CountLogged(R"(value of "word" cannot be read, and the last good copy holds none)"), 1);

    Savable<int>("gold").SetValue(7);
    EXPECT_EQ(Files::Read(options.dataFolder / "save.json.damaged"), damaged);
    // The value taken from the copy is written out with the next save, which makes the file whole
    // again.
    EXPECT_NE(File().find(R"("fog": "AQID")"), std::string::npos);
    Restart();
    SavableCache::EnsureLoaded();
    EXPECT_EQ(Files::Read(copy), File());
}

TEST_F(SavableTest, SaveLongerThanAnyThatPlayMakesIsRefusedUnreadAndSetAside)
{
    ExpectError("[Savable] Failed to load save file: ");
    StartFrom(R"({"gold": 1})");
    SavableCache::EnsureLoaded();
    const auto save = SavableCache::GetSaveFilePath();
    // StartFrom would boot at once, but the file still has to be stretched while the engine is
    // down.
    Quit();
    Files::Replace(save, R"({"gold": 2, "pad": ")");
    // Extends the text with zero bytes to 17 MiB, which is 17,825,792 bytes against a limit of
    // 16,777,216.
    std::filesystem::resize_file(save, 17 << 20);
    Boot();
    const auto start = std::chrono::steady_clock::now();
    // The 2 stands legibly at the start of the file, but a save over the limit is not salvaged, so
    // the copy's 1 is taken.
    EXPECT_EQ(Savable<int>("gold").Value(), 1);
    // The first access does the loading, so its time is the time that the refusal takes.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(500));
    EXPECT_TRUE(WasLogged("longer than the 16777216 bytes"));
    Savable<int>("gold").SetValue(5);
    EXPECT_EQ(std::filesystem::file_size(options.dataFolder / "save.json.damaged"), 17u << 20);
}

TEST_F(SavableTest, SaveThatCannotBeReadForAnotherReasonStopsBeforeAnythingIsWritten)
{
    const auto save = SavableCache::GetSaveFilePath();
    // A directory in the save's place, and two links that lead to each other, so that opening the
    // save fails though its name exists.
    const std::function<void()> obstacles[] = {
        [&] { std::filesystem::create_directory(save); },
        [&] {
            std::filesystem::create_symlink("save.json.loop", save);
            std::filesystem::create_symlink("save.json", std::filesystem::path(save) += ".loop");
        },
    };
    for (const auto& makeObstacle : obstacles) {
        Quit();
        std::filesystem::remove_all(options.dataFolder);
        std::filesystem::create_directories(options.dataFolder);
        makeObstacle();
        Boot();
        const auto before = Listing();
        // Without the exception, storing the default 3 would write a new save over one that might
        // still be recovered.
        EXPECT_THAT([] { Savable<int>("gold", 3); },
                    ::testing::ThrowsMessage<std::runtime_error>(::testing::HasSubstr("the save cannot be read")));
        // Quitting must not write either, so the folder is compared after it.
        Quit();
        EXPECT_EQ(Listing(), before);
    }
}

TEST_F(SavableTest, LastGoodCopyThatIsNoFileIsPassedOverAndTheSaveLoads)
{
    const auto copy = options.dataFolder / "save.json.bak";
    // A directory with something in it, a link, and a named pipe, which a plain open for reading
    // would wait on for ever. The pipe comes last because the check after the loop looks at what
    // its round left behind.
    const std::function<void()> obstacles[] = {
        [&] { std::filesystem::create_directories(copy / "in the way"); },
        [&] { std::filesystem::create_symlink(options.dataFolder / "planted", copy); },
        [&] { ASSERT_EQ(mkfifo(copy.c_str(), 0644), 0); },
    };
    for (const auto& makeObstacle : obstacles) {
        Quit();
        std::filesystem::remove_all(options.dataFolder);
        std::filesystem::create_directories(options.dataFolder);
        makeObstacle();
        Files::Replace(options.dataFolder / "planted", "{\n  \"gold\": 9\n}");
        Files::Replace(options.dataFolder / "save.json", "{\n  \"gold\": 4\n}");
        Boot();
        const int linesBefore = CountLogged("[Savable] The last good copy is passed over: cannot read");
        EXPECT_EQ(Savable<int>("gold").Value(), 4);
        EXPECT_EQ(CountLogged("[Savable] The last good copy is passed over: cannot read") - linesBefore, 1);
        Savable<int>("gold").SetValue(5);
        EXPECT_EQ(File(), "{\n  \"gold\": 5\n}");
    }
    // A pipe gives way to the new copy.
    EXPECT_EQ(Files::Read(copy), "{\n  \"gold\": 4\n}");
}

TEST_F(SavableTest, LastGoodCopyThatIsDamagedOrThatCannotBeRefreshedIsToldOnce)
{
    const auto copy = options.dataFolder / "save.json.bak";
    Quit();
    // The copy is damaged as well, but its gold can be read, and the save breaks off before its
    // own value. So the 4 comes from the copy.
    Files::Replace(copy, "{\n  \"gold\": 4,\n  \"gems\": 7\n  x");
    Files::Replace(options.dataFolder / "save.json", "{\n  \"gold\": ");
    Boot();
    ExpectError("[Savable] Failed to load save file");
    EXPECT_EQ(Savable<int>("gold").Value(), 4);
    EXPECT_EQ(CountLogged("[Savable] The last good copy is damaged too"), 1);

    StartFrom("{\n  \"gold\": 5\n}");
    Savable<int> gold("gold");
    for (const int value : {6, 7}) {
        // The save is written before the disk fills up, so only the refresh of the copy, which the
        // suspend event sets off, fails.
        gold.SetValue(value);
        const Testing::FullDisk full(0);
        Platform::OnSuspend().Raise();
    }
    // With room on the disk again, this refresh works and reports the two failures before it. The
    // first failure had its own line and the second had none.
    gold.SetValue(8);
    Platform::OnSuspend().Raise();
    EXPECT_EQ(CountLogged("[Savable] The last good copy is not refreshed:"), 1);
    EXPECT_EQ(CountLogged("[Savable] The last good copy is refreshed again after 2 failed tries"), 1);
    EXPECT_EQ(Files::Read(copy), "{\n  \"gold\": 8\n}");
}

TEST_F(SavableTest, LinkedSaveIsWrittenThroughTheLinkAndNoLinkIsFollowedToTheFilesBesideIt)
{
    const auto save = SavableCache::GetSaveFilePath();
    const auto elsewhere = options.dataFolder / "elsewhere";
    Files::Replace(elsewhere / "real.json", R"({"gold": 1})");
    Files::Replace(options.dataFolder / "victim", "untouched");
    Quit();
    std::filesystem::create_symlink("elsewhere/real.json", save);
    // The new text may be written beside the link's target first. This link lies in wait under
    // such a name, and following it would overwrite the victim.
    std::filesystem::create_symlink("../victim", elsewhere / "real.json.tmp");
    // Nor to the last good copy, nor to the file that it is written to first.
    for (const char* companion : {"save.json.bak", "save.json.bak.new"})
        std::filesystem::create_symlink("victim", options.dataFolder / companion);
    Boot();

    Savable<int> gold("gold");
    EXPECT_EQ(gold.Value(), 1);
    gold.SetValue(2);
    EXPECT_TRUE(std::filesystem::is_symlink(save));
    EXPECT_EQ(Files::Read(elsewhere / "real.json"), "{\n  \"gold\": 2\n}");
    EXPECT_EQ(Files::Read(options.dataFolder / "victim"), "untouched");
    // The copy is now a file of its own with the text as it was loaded, before the 2 was set.
    EXPECT_EQ(Files::Read(options.dataFolder / "save.json.bak"), R"({"gold": 1})");
}

TEST_F(SavableTest, LinkToADamagedSaveIsKeptAsideItselfAndWhatItLeadsToStaysAsItWas)
{
    const auto save = SavableCache::GetSaveFilePath();
    const auto elsewhere = options.dataFolder / "elsewhere";
    const std::string damaged = "{\n  \"gold\": 5,\n  \"gems\": 1e309\n}";
    Files::Replace(elsewhere / "real.json", damaged);
    Quit();
    std::filesystem::create_symlink("elsewhere/real.json", save);
    Boot();
    ExpectError("[Savable] Failed to load save file: ");
    ExpectError("[Savable] Failed to save: ");

    EXPECT_EQ(Savable<int>("gold").Value(), 5);
    {
        // The first write fails, and the next one still replaces the link rather than write through it.
        const Testing::FullDisk full(0);
        // This failure must not make the cache forget that the link is to be replaced, or the next
        // write would go through it and destroy the damaged text.
        Savable<int>("gold").SetValue(6);
    }
    Savable<int>("gold").SetValue(7);
    EXPECT_EQ(Files::Read(elsewhere / "real.json"), damaged);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(elsewhere), {}), 1) << "a file made beside the target";
    // symlink_status looks at the name itself. Plain is_regular_file would also accept a link that
    // leads to a file.
    EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::symlink_status(save)));
    const auto aside = options.dataFolder / "save.json.damaged";
    // The link is kept with its relative target unchanged, which still leads to the same file
    // because it stays in the same folder.
    EXPECT_EQ(std::filesystem::read_symlink(aside), "elsewhere/real.json");
    EXPECT_EQ(CountLogged("where its link leads; the link is kept as " + aside.string()), 1);
    Restart();
    EXPECT_EQ(Savable<int>("gold").Value(), 7);
}

TEST_F(SavableTest, ValuesThatJsonCannotHoldLeaveTheFileReadable)
{
    StartFrom("");
    // JSON has no form for NaN or infinity, and the key and text below are not valid UTF-8: 0xff
    // never occurs in it, and 0xc3 needs a continuation byte where a blank follows.
    Savable<double>("nan").SetValue(NAN);
    Savable<float>("infinite").SetValue(INFINITY);
    Savable<std::string>("bad\xff key", "bad\xc3 text");
    Savable<int>("gold", 12);

    Restart();
    // That gold is read back shows that the odd values did not spoil the file for the other keys.
    EXPECT_EQ(Savable<int>("gold").Value(), 12);
    EXPECT_EQ(Savable<double>("nan", 1).Value(), 1);
    EXPECT_EQ(Savable<float>("infinite", 1).Value(), 1);
}

TEST_F(SavableTest, FailedWriteIsLoggedAndKeepsTheValueForTheNextOne)
{
    ExpectError("[Savable] Failed to save: ");
    // The load has to come before the directory is put in the way, because loading from a
    // directory throws.
    SavableCache::EnsureLoaded();
    std::filesystem::create_directories(SavableCache::GetSaveFilePath() / "in the way");
    Savable<int>("gold", 12);

    std::filesystem::remove_all(SavableCache::GetSaveFilePath());
    // The 12 is still in the cache, so a later save writes it without a new assignment.
    SavableCache::SaveToFile();
    EXPECT_THAT(File(), ::testing::HasSubstr("\"gold\": 12"));
}

TEST_F(SavableTest, EachAssignmentIsInTheFileBeforeItReturnsEvenWithinAFrame)
{
    Savable<int> gold("gold"), kills("kills");
    AddFrameSystem(FramePhase::AfterUpdate, [&] {
        // Each assignment is followed by a look at the file in the same frame, so a write put off
        // to the end of the frame would be caught.
        gold.SetValue(12);
        EXPECT_EQ(File(), "{\n  \"gold\": 12,\n  \"kills\": 0\n}");
        kills.SetValue(1);
        EXPECT_EQ(File(), "{\n  \"gold\": 12,\n  \"kills\": 1\n}");
    });
    Step();
}

TEST_F(SavableTest, ExportedSaveCanBeImportedAgain)
{
    ExpectError("[Savable] File not found: ");
    const auto copy = options.dataFolder / "exports" / "copy.json";
    Savable<int> gold("gold", 12);
    // The file does not exist yet. The import logs an error and leaves the cache alone, so the
    // export below still holds 12.
    SavableCache::ImportFromFile(copy);
    SavableCache::ExportToFile(copy);
    gold.SetValue(99);

    SavableCache::ImportFromFile(copy);
    EXPECT_EQ(Savable<int>("gold").Value(), 12);
    // An import replaces what the cache holds, but an object made earlier keeps the value it has.
    EXPECT_EQ(gold.Value(), 99);
}

} // namespace
} // namespace Vardello
