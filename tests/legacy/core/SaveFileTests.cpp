#include "engine/core/Log.h"
#include "engine/core/Md5.h"
#include "engine/core/Strings.h"
#include "engine/platform/Files.h"
#include "legacy/core/GameDataProvider.h"
#include "legacy/core/UserDataStatics.h"
#include "support/EngineTest.h"
#include "support/FullDisk.h"

#include <fstream>
#include <map>

#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Content::Scripts::DataModels {
namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;
using Data::Scripts::GameData::ProviderVariants::GameDataProvider;
using DataVariants::UserDataRoot;

Bytes ReadBytes(const fs::path& path)
{
    const auto contents = Engine::Files::Read(path);
    return contents ? Bytes(contents->begin(), contents->end()) : Bytes{};
}

void WriteBytes(const fs::path& path, std::span<const std::uint8_t> bytes)
{
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
}

/// The envelope of a save as its parts, read back field by field.
struct Envelope {
    std::int64_t salt = 0;
    Bytes data;
    std::string hash;
};

/// The map with the entry of that key given another value, added last when it has none, or dropped when no value is
/// given.
Bytes WithEntry(const Bytes& map, std::string_view key, std::optional<Bytes> value)
{
    MessagePack::Reader reader(map);
    std::vector<std::pair<std::string, Bytes>> entries;
    for (std::uint32_t left = reader.ReadMapHeader(); left > 0; --left) {
        std::string name = reader.ReadString();
        const auto raw = reader.ReadRaw();
        if (name != key)
            entries.emplace_back(std::move(name), Bytes(raw.begin(), raw.end()));
        else if (value)
            entries.emplace_back(std::move(name), *std::exchange(value, std::nullopt));
    }
    if (value)
        entries.emplace_back(key, *value);
    MessagePack::Writer writer;
    writer.WriteMapHeader(static_cast<std::uint32_t>(entries.size()));
    for (const auto& [name, raw] : entries) {
        writer.WriteString(name);
        writer.WriteRaw(raw);
    }
    return writer.Bytes();
}

/// The bytes of the map's entry of that key.
Bytes EntryOf(const Bytes& map, std::string_view key)
{
    MessagePack::Reader reader(map);
    for (std::uint32_t left = reader.ReadMapHeader(); left > 0; --left) {
        const bool isKey = reader.ReadString() == key;
        const auto raw = reader.ReadRaw();
        if (isKey)
            return Bytes(raw.begin(), raw.end());
    }
    return {};
}

/// Where the bytes first stand in the file.
std::size_t Find(const Bytes& file, std::string_view bytes)
{
    const auto* first = reinterpret_cast<const std::uint8_t*>(bytes.data());
    return std::search(file.begin(), file.end(), first, first + bytes.size()) - file.begin();
}

/// What happens to the names of a folder while it is watched: one line per event, "deleted NAME" or "renamed to NAME".
class FolderWatch {
public:
    explicit FolderWatch(const fs::path& folder) : descriptor(inotify_init1(IN_NONBLOCK))
    {
        inotify_add_watch(descriptor, folder.c_str(), IN_DELETE | IN_MOVED_TO);
    }
    ~FolderWatch() { close(descriptor); }
    FolderWatch(const FolderWatch&) = delete;
    FolderWatch& operator=(const FolderWatch&) = delete;

    std::vector<std::string> Events() const
    {
        std::vector<std::string> events;
        alignas(inotify_event) char buffer[4096];
        for (ssize_t count; (count = read(descriptor, buffer, sizeof buffer)) > 0;)
            for (ssize_t at = 0; at < count;) {
                const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
                events.push_back(std::string(event->mask & IN_DELETE ? "deleted " : "renamed to ") + event->name);
                at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
            }
        return events;
    }

private:
    int descriptor;
};

class SaveFileTest : public Testing::EngineTest {
protected:
    /// A provider that has loaded, as the older root's start does.
    std::shared_ptr<GameDataProvider> Load()
    {
        auto provider = MakeProvider();
        provider->Initialize();
        return provider;
    }
    /// A provider that knows the records that the game makes at every start as these: a currency and a quest.
    static std::shared_ptr<GameDataProvider> MakeProvider()
    {
        auto provider = std::make_shared<GameDataProvider>();
        provider->fixedRecordKeys = {{"currencies", {"coin"}}, {"quests", {"quest_docks_gang"}}};
        return provider;
    }
    static void Save() { Utils::Service<IUserDataService>::Require().SaveUserData(); }

    /// A main file holding these coins, with a good hash.
    static Bytes SaveWithCoins(double coins)
    {
        auto provider = MakeProvider();
        provider->Initialize();
        bool created = false;
        provider->Data().Currencies->Lookup().GetOrCreate("coin", created)->Amount->SetValue(coins);
        provider->Data().Quests->Lookup().GetOrCreate("quest_docks_gang", created)->StepIndex->SetValue(2);
        Save();
        return ReadBytes(Main());
    }
    static double Coins(const GameDataProvider& provider)
    {
        const auto coin = provider.Data().Currencies->Lookup().TryGetValue("coin");
        return coin ? coin->Amount->Value() : -1;
    }

    /// A folder that is not empty where the temporary file goes makes every save fail, as a full disk would.

    /// What each file of the folder that is not the main, temporary or backup file holds.
    static std::vector<Bytes> AsideFiles()
    {
        std::vector<Bytes> aside;
        for (const auto& entry : fs::directory_iterator(UserDataStatics::UserDataFolder()))
            if (entry.is_regular_file() && entry.path() != Main() && entry.path() != Temp() && entry.path() != Backup())
                aside.push_back(ReadBytes(entry.path()));
        return aside;
    }

    static fs::path Main() { return UserDataStatics::UserDataFilePath(); }
    static fs::path Temp() { return UserDataStatics::UserDataTempFilePath(); }
    static fs::path Backup() { return UserDataStatics::UserDataBackupFilePath(); }
    static fs::path Verified() { return UserDataStatics::UserDataVerifiedFilePath(); }
};

TEST_F(SaveFileTest, EnvelopeHoldsItsFiveEntriesInTheirExactForms)
{
    SaveWithCoins(12.5);
    const Bytes file = ReadBytes(Main());
    MessagePack::Reader reader(file);

    ASSERT_EQ(file.at(0), 0x85);
    const std::uint8_t versionForm[] = {0xA7, 'v', 'e', 'r', 's', 'i', 'o', 'n', 0xD2, 0, 0, 0, 2};
    EXPECT_TRUE(std::equal(std::begin(versionForm), std::end(versionForm), file.begin() + 1));
    const std::uint8_t saltKey[] = {0xA4, 's', 'a', 'l', 't', 0xD3};
    EXPECT_TRUE(std::equal(std::begin(saltKey), std::end(saltKey), file.begin() + 14));

    Envelope envelope;
    EXPECT_EQ(reader.ReadMapHeader(), 5u);
    EXPECT_EQ(reader.ReadString(), "version");
    EXPECT_EQ(reader.ReadInteger(), 2);
    EXPECT_EQ(reader.ReadString(), "salt");
    envelope.salt = reader.ReadInteger();
    EXPECT_EQ(reader.ReadString(), "time");
    const std::size_t timeAt = file.size() - reader.Rest().size();
    const auto time = reader.ReadTimestamp();
    // The smallest body that holds the time: 4 bytes for a whole second, 8 with a fraction.
    EXPECT_EQ(file.at(timeAt), time.nanoseconds == 0 ? 0xD6 : 0xD7);
    EXPECT_EQ(file.at(timeAt + 1), 0xFF);
    EXPECT_NEAR(static_cast<double>(time.seconds),
                std::chrono::duration<double>(Engine::Time::UtcNow().time_since_epoch()).count(), 5);
    EXPECT_EQ(reader.ReadString(), "data");
    const auto data = reader.ReadRaw();
    envelope.data.assign(data.begin(), data.end());
    EXPECT_EQ(reader.ReadString(), "hash");
    const std::size_t hashAt = file.size() - reader.Rest().size();
    EXPECT_EQ(file.at(hashAt), 0xD9);
    EXPECT_EQ(file.at(hashAt + 1), 47);
    envelope.hash = reader.ReadString();
    EXPECT_TRUE(reader.AtEnd());

    // The data is the tree as it writes itself, and the hash is MD5 over it, the salt text and the shortest salt.
    auto fresh = MakeNode<GameData>({nullptr, std::nullopt, true});
    MessagePack::Reader dataReader(envelope.data);
    fresh->Deserialize(dataReader, SerializerOptions::Default());
    EXPECT_EQ(fresh->Currencies->Get("coin").Amount->Value(), 12.5);
    MessagePack::Writer suffix;
    suffix.WriteString(UserDataRoot<>::HASH_SALT);
    EXPECT_EQ(suffix.Bytes().at(0), 0xD9);
    EXPECT_EQ(suffix.Bytes().at(1), 0x40);
    suffix.WriteInteger(envelope.salt);
    Bytes hashed = envelope.data;
    hashed.insert(hashed.end(), suffix.Bytes().begin(), suffix.Bytes().end());
    EXPECT_EQ(envelope.hash, Engine::HexText(Engine::Md5::Of(hashed), "-"));
    EXPECT_FALSE(fs::exists(Temp()));
}

TEST_F(SaveFileTest, ASaveReplacesTheMainFileByARenameAndNeverDeletesItFirst)
{
    SaveWithCoins(1);
    const FolderWatch watch(UserDataStatics::UserDataFolder());
    Save();
    EXPECT_EQ(watch.Events(), std::vector<std::string>{"renamed to " + Main().filename().string()})
        << "at every moment a whole main file is on the disk";
}

TEST_F(SaveFileTest, TheMainFileIsSyncedWhenTheProgramPausesOrQuits)
{
    // A file that cannot be opened makes the sync fail, and the failure is logged, once for all the pauses; the quit's
    // sync, once it can open the file, says that it works again: each can be seen to run.
    const auto provider = Load();
    fs::create_symlink(Main().filename(), Main());
    ExpectError("Failed to sync UserData");
    for (int pause = 0; pause < 3; ++pause) {
        runtime->SetFocused(false);
        runtime->SetFocused(true);
    }
    EXPECT_EQ(CountLogged("Failed to sync UserData"), 1);
    fs::remove(Main());
    Save();
    Quit();
    EXPECT_TRUE(WasLogged("Syncing UserData works again after 3 failed tries"));
}

TEST_F(SaveFileTest, FirstStartWritesNothingUntilItsFirstSaveAndTwoSavesDifferOnlyInTheEnvelope)
{
    const auto provider = Load();
    EXPECT_TRUE(fs::is_directory(UserDataStatics::UserDataFolder()));
    EXPECT_FALSE(fs::exists(Main()));
    EXPECT_EQ(provider->Data().UserStats->SessionsCount->Value(), 0);

    Save();
    const Bytes first = ReadBytes(Main());
    Save();
    const Bytes second = ReadBytes(Main());
    MessagePack::Reader a(first), b(second);
    a.ReadMapHeader();
    b.ReadMapHeader();
    for (int entry = 0; entry < 5; ++entry) {
        const std::string key = a.ReadString();
        b.ReadString();
        const auto left = a.ReadRaw(), right = b.ReadRaw();
        if (key == "version" || key == "data") {
            EXPECT_TRUE(std::ranges::equal(left, right)) << key;
        }
    }
}

TEST_F(SaveFileTest, AStaleHashLoadsItsDataAndKeepsTheGameThatTheBackupHeldForThePlayerToBringBack)
{
    const Bytes changed = SaveWithCoins(99);
    SaveWithCoins(10);
    Load(); // the start that makes the backup
    const Bytes goodBackup = ReadBytes(Backup());
    ASSERT_FALSE(goodBackup.empty());

    // The hash of a file with other coins: the data changed and the hash was left as it was.
    Bytes stale = changed;
    std::copy(goodBackup.end() - 47, goodBackup.end(), stale.end() - 47);
    WriteBytes(Main(), stale);
    ExpectError("UdRoot - Hash mismatch");
    // The start that loads it and the next, each saving as it quits, leave the backup as it was.
    for (int start = 1; start <= 2; ++start) {
        SCOPED_TRACE(start);
        EXPECT_EQ(Coins(*Load()), 99);
        Save();
        EXPECT_EQ(ReadBytes(Backup()), goodBackup);
    }
    EXPECT_EQ(CountLogged("UdRoot - Hash mismatch"), 1);
    // The second saved it clean, and the third makes the backup of it, and the next start saves it again: the game that
    // the backup held before stays apart through them all.
    Load();
    EXPECT_EQ(ReadBytes(Backup()), ReadBytes(Main()));
    Save();
    EXPECT_EQ(Coins(*Load()), 99);
    EXPECT_EQ(ReadBytes(Verified()), goodBackup);

    // Copied over the main file, it brings that game back, and it becomes the backup again.
    fs::copy_file(Verified(), Main(), fs::copy_options::overwrite_existing);
    EXPECT_EQ(Coins(*Load()), 10);
    EXPECT_EQ(EntryOf(ReadBytes(Backup()), "data"), EntryOf(goodBackup, "data"));
}

TEST_F(SaveFileTest, AHashInLowerCaseLettersIsAMismatch)
{
    SaveWithCoins(10);
    Bytes file = ReadBytes(Main());
    for (std::size_t i = file.size() - 47; i < file.size(); ++i)
        file[i] = static_cast<std::uint8_t>(std::tolower(file[i]));
    WriteBytes(Main(), file);
    ExpectError("UdRoot - Hash mismatch");
    EXPECT_EQ(Coins(*Load()), 10);
    EXPECT_FALSE(fs::exists(Backup()));
}

TEST_F(SaveFileTest, ASaltAfterTheDataIsReadAsZeroForTheHash)
{
    SaveWithCoins(3);
    const Bytes saved = ReadBytes(Main());
    MessagePack::Reader reader(saved);
    reader.ReadMapHeader();
    std::vector<std::pair<std::string, Bytes>> entries;
    for (int i = 0; i < 5; ++i) {
        std::string key = reader.ReadString();
        const auto raw = reader.ReadRaw();
        entries.emplace_back(std::move(key), Bytes(raw.begin(), raw.end()));
    }
    std::swap(entries[1], entries[3]); // data before salt
    MessagePack::Writer writer;
    writer.WriteMapHeader(6);
    for (const auto& [key, raw] : entries) {
        writer.WriteString(key);
        writer.WriteRaw(raw);
    }
    writer.WriteString("extra");
    writer.WriteString("dropped at the next save");
    WriteBytes(Main(), writer.Bytes());

    ExpectError("UdRoot - Hash mismatch");
    const auto provider = Load();
    EXPECT_EQ(Coins(*provider), 3);
    EXPECT_EQ(ReadBytes(Main()).at(0), 0x85) << "the unknown entry is dropped by the save at loading";
}

TEST_F(SaveFileTest, AnInterruptedSaveIsRecoveredFromTheTemporaryFile)
{
    const Bytes saved = SaveWithCoins(7);
    fs::rename(Main(), Temp());
    const auto provider = Load();
    EXPECT_EQ(Coins(*provider), 7);
    EXPECT_TRUE(fs::exists(Main()));
    EXPECT_FALSE(fs::exists(Temp()));
    EXPECT_EQ(ReadBytes(Backup()), ReadBytes(Main()));
}

TEST_F(SaveFileTest, BadFilesFailAsACandidateAndTheNextOneLoads)
{
    const Bytes good = SaveWithCoins(5);
    std::vector<std::pair<std::string, Bytes>> damaged = {
        {"empty", {}},
        {"truncated", Bytes(good.begin(), good.begin() + static_cast<std::ptrdiff_t>(good.size() / 2))},
        {"huge length", {0x85, 0xDB, 0xFF, 0xFF, 0xFF, 0xF0, 'x'}},
        {"wrong type", {0x85, 0xA4, 'd', 'a', 't', 'a', 0xA3, 'b', 'a', 'd'}},
        {"not a map", {0x92, 0x01, 0x02}},
    };
    for (const auto& [name, bytes] : damaged) {
        SCOPED_TRACE(name);
        WriteBytes(Main(), bytes);
        WriteBytes(Temp(), good);
        ExpectError("Failed to load UserData Main");
        const auto provider = Load();
        EXPECT_EQ(Coins(*provider), 5);
        EXPECT_EQ(ReadBytes(Main()), ReadBytes(Backup()));
        EXPECT_TRUE(std::ranges::count(AsideFiles(), bytes)) << "the main file that did not load is kept";
    }
}

TEST_F(SaveFileTest, AMainThatCannotBeReadIsKeptAsideWhenTheBackupLoads)
{
    // Root reads any file, so a folder in the main file's place stands for one that cannot be read.
    SaveWithCoins(5);
    Load();
    fs::remove(Main());
    WriteBytes(Main() / "latest", Bytes{7});
    ExpectError("Failed to load UserData Main");
    const auto provider = Load();
    EXPECT_EQ(Coins(*provider), 5);
    EXPECT_TRUE(fs::is_regular_file(Main())) << "the backup's data is saved as the main file";
    std::vector<fs::path> kept;
    for (const auto& entry : fs::directory_iterator(UserDataStatics::UserDataFolder()))
        if (entry.is_directory())
            kept.push_back(entry.path());
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(ReadBytes(kept[0] / "latest"), Bytes{7});
}

TEST_F(SaveFileTest, ADepthBombIsPassedOverWithoutRecursionOrAHang)
{
    const Bytes good = SaveWithCoins(5);
    Bytes nest(200000, 0x91);
    nest.push_back(0xC0);
    // Where a branch belongs, a bomb of nested arrays fails the candidate at once...
    Bytes bomb = {0x82, 0xA4, 'h', 'a', 's', 'h', 0xA1, 'x', 0xA4, 'd', 'a', 't', 'a',
                  0x81, 0xAA, 'p', 'r', 'o', 'p', 'e',  'r', 't',  'i', 'e', 's'};
    bomb.insert(bomb.end(), nest.begin(), nest.end());
    WriteBytes(Main(), bomb);
    ExpectError("Failed to load UserData Main");
    ExpectError("No UserData file loaded");
    EXPECT_EQ(Coins(*Load()), -1);

    // ...and under a key that no branch knows, in a whole game with no hash, it is skipped whole, counting values
    // instead of recursing.
    const Bytes data = EntryOf(good, "data");
    const Bytes properties = WithEntry(EntryOf(data, "properties"), "unknown", nest);
    WriteBytes(Main(),
               WithEntry(WithEntry(good, "hash", std::nullopt), "data", WithEntry(data, "properties", properties)));
    ExpectError("UdRoot - No hash in input stream");
    EXPECT_EQ(Coins(*Load()), 5);
}

TEST_F(SaveFileTest, WithNoLoadableFileTheDamagedMainIsSetAsideBeforeTheFirstSave)
{
    const Bytes damaged = {0x85, 0xA4, 'd', 'a', 't', 'a'};
    WriteBytes(Main(), damaged);
    ExpectError("Failed to load UserData Main");
    ExpectError("No UserData file loaded");
    const auto provider = Load();
    EXPECT_EQ(Coins(*provider), -1);
    EXPECT_FALSE(fs::exists(Main()));
    std::vector<fs::path> aside;
    for (const auto& entry : fs::directory_iterator(UserDataStatics::UserDataFolder()))
        if (entry.path() != UserDataStatics::UserDataUnverifiedMarkPath())
            aside.push_back(entry.path());
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(ReadBytes(aside[0]), damaged);

    Save();
    EXPECT_TRUE(fs::exists(Main()));
    EXPECT_TRUE(fs::exists(aside[0]));
}

TEST_F(SaveFileTest, AFailedSaveKeepsTheLastGoodFilesAndTheNextSaveTriesAgain)
{
    SaveWithCoins(10);
    Load();
    const Bytes goodMain = ReadBytes(Main());
    const Bytes goodBackup = ReadBytes(Backup());

    ExpectError("Failed to save UserData");
    std::shared_ptr<GameDataProvider> provider;
    {
        const Testing::FullDisk full(0);
        provider = Load();
        provider->Data().UserStats->SessionsCount->SetValue(3);
        EXPECT_NO_THROW(Save());
    }
    EXPECT_EQ(ReadBytes(Main()), goodMain);
    EXPECT_EQ(ReadBytes(Backup()), goodBackup);
    EXPECT_FALSE(fs::exists(Temp()));

    Save();
    EXPECT_NE(ReadBytes(Main()), goodMain);
    EXPECT_EQ(Load()->Data().UserStats->SessionsCount->Value(), 3);
}

TEST_F(SaveFileTest, ADamagedMainWithAGoodBackupAndAFailingDiskNeverReachesTheBackup)
{
    SaveWithCoins(10);
    Load();
    const Bytes goodBackup = ReadBytes(Backup());
    WriteBytes(Main(), Bytes{0x85, 0x00});
    ExpectError("Failed to load UserData Main");
    ExpectError("Failed to save UserData");
    {
        const Testing::FullDisk full(0);
        EXPECT_EQ(Coins(*Load()), 10);
    }
    EXPECT_EQ(ReadBytes(Backup()), goodBackup);
}

TEST_F(SaveFileTest, AFileOfAnotherShapeThanTheGameWritesIsKeptAsDamagedAndTheBackupComesBack)
{
    const Bytes good = SaveWithCoins(5);
    Load(); // the start that makes the backup
    const Bytes backup = ReadBytes(Backup());
    Bytes eata = good;
    // "data" turns to "eata".
    eata.at(Find(good, "data")) ^= 0x01;
    const Bytes unknownArea = {0x81, 0xA7, 'u', 'n', 'k', 'n', 'o', 'w', 'n', 0xC0};
    // The count of the areas, after "data" and its map's 16-bit header, with one bit flipped: the areas after the
    // first few of them are read as entries of the envelope, which then has no "hash".
    const auto withAreaCount = [&](std::uint8_t count) {
        Bytes file = good;
        const std::size_t at = Find(good, "data") + 6;
        EXPECT_EQ(file.at(at - 2), 0xDE);
        EXPECT_EQ(file.at(at), 22);
        file.at(at) = count;
        return file;
    };
    Bytes listMisspelt = good;
    // The key "list" of the currencies, after the area's key and its map's header, turns to "lisu".
    listMisspelt.at(Find(good, "currencies\x81\xA4list") + 15) ^= 0x01;
    // One bit flipped at the end of a record's key or of a field's: "coin" to "coio", "quest_docks_gang" to
    // "quest_docks_ganf", "amount" to "amounu".
    const auto flippedAtEnd = [&](std::string_view keyInPlace) {
        Bytes file = good;
        file.at(Find(good, keyInPlace) + keyInPlace.size() - 1) ^= 0x01;
        return file;
    };
    Bytes fourEntries = good;
    fourEntries.at(0) = 0x84;
    Bytes trailing = good;
    trailing.push_back(0xC0);
    const std::pair<const char*, Bytes> shapes[] = {
        {"a nil", {0xC0}},
        {"an empty map", {0x80}},
        {"a bit flipped in the key \"data\"", eata},
        {"no \"data\"", WithEntry(good, "data", std::nullopt)},
        {"\"data\" nil", WithEntry(good, "data", Bytes{0xC0})},
        {"\"data\" an empty map", WithEntry(good, "data", Bytes{0x80})},
        {"\"data\" with an area that the game lacks", WithEntry(good, "data", unknownArea)},
        {"\"data\" a list", WithEntry(good, "data", Bytes{0x91, 0x80})},
        {"\"data\" without an area",
         WithEntry(good, "data", WithEntry(EntryOf(good, "data"), "upgrades", std::nullopt))},
        {"the key \"list\" of an area misspelt", listMisspelt},
        {"a currency's key renamed", flippedAtEnd("\xA4"
                                                  "coin")},
        {"a quest's key renamed", flippedAtEnd("quest_docks_gang")},
        {"a field of a currency renamed", flippedAtEnd("\xA4"
                                                       "coin"
                                                       "\x81\xA6"
                                                       "amount")},
        {"the count of the areas 22 read as 6", withAreaCount(0x06)},
        {"the count of the areas 22 read as 18", withAreaCount(0x12)},
        {"an envelope of four entries, and its hash past its end", fourEntries},
        {"a byte past the envelope's end", trailing},
    };
    ExpectError("Failed to load UserData Main");
    // The player, who sees only warnings and errors, is told which file came back.
    int recoveries = 0;
    Engine::Scope listening;
    Engine::Log::OnMessage().Subscribe(listening, [&](Engine::Log::Level level, std::string_view message) {
        recoveries +=
            level == Engine::Log::Level::Warning && message.find("Loaded UserData Backup in place") != message.npos;
    });
    for (const auto& [name, bytes] : shapes) {
        SCOPED_TRACE(name);
        const int failures = CountLogged("Failed to load UserData Main");
        const int recovered = recoveries;
        WriteBytes(Main(), bytes);
        EXPECT_EQ(Coins(*Load()), 5);
        EXPECT_EQ(CountLogged("Failed to load UserData Main"), failures + 1);
        EXPECT_EQ(recoveries, recovered + 1);
        EXPECT_TRUE(std::ranges::count(AsideFiles(), bytes)) << "the file that did not load is not kept";
        EXPECT_EQ(EntryOf(ReadBytes(Backup()), "data"), EntryOf(backup, "data"));
    }
    EXPECT_FALSE(WasLogged("new game"));
}

TEST_F(SaveFileTest, ARecordOrAFieldThatTheGameDoesNotKnowBesideAllThatItWritesStillLoads)
{
    const Bytes good = SaveWithCoins(5);
    const Bytes data = EntryOf(good, "data");
    const Bytes currencies = EntryOf(data, "currencies");
    const Bytes list = EntryOf(currencies, "list");
    const auto withList = [&](const Bytes& records) {
        return WithEntry(good, "data", WithEntry(data, "currencies", WithEntry(currencies, "list", records)));
    };
    const std::pair<const char*, Bytes> shapes[] = {
        {"a record of a currency since removed",
         withList(WithEntry(list, "gem", Bytes{0x81, 0xA6, 'a', 'm', 'o', 'u', 'n', 't', 0x09}))},
        {"a field since removed",
         withList(WithEntry(list, "coin", WithEntry(EntryOf(list, "coin"), "shine", Bytes{0xC3})))},
    };
    ExpectError("UdRoot - Hash mismatch");
    for (const auto& [name, bytes] : shapes) {
        SCOPED_TRACE(name);
        WriteBytes(Main(), bytes);
        EXPECT_EQ(Coins(*Load()), 5);
    }
    EXPECT_FALSE(WasLogged("Failed to load UserData"));
}

TEST_F(SaveFileTest, WhenNoFileLoadsANewGameStartsAndSaysSoAndNeverBecomesTheBackupOfTheLostOne)
{
    SaveWithCoins(5);
    Load();
    const Bytes damagedMain = {0xC0}, damagedBackup = {0x80};
    WriteBytes(Main(), damagedMain);
    WriteBytes(Backup(), damagedBackup);
    ExpectError("Failed to load UserData");
    ExpectError("No UserData file loaded, so a new game starts");
    EXPECT_EQ(Coins(*Load()), -1);
    EXPECT_EQ(CountLogged("No UserData file loaded, so a new game starts"), 1);
    Save();
    // The next start loads the new game whole, and saves it; the damaged files stay, and no backup is made of it.
    EXPECT_EQ(Coins(*Load()), -1);
    Save();
    EXPECT_FALSE(fs::exists(Backup()));
    EXPECT_THAT(AsideFiles(), ::testing::UnorderedElementsAre(damagedMain, damagedBackup));
}

TEST_F(SaveFileTest, NoSaveWritesOrRenamesAnythingOutsideItsFolderThroughALinkAtItsOtherNames)
{
    SaveWithCoins(5);
    const fs::path outside = UserDataStatics::UserDataFolder().parent_path() / "outside";
    const auto plant = [&](const fs::path& link) {
        const fs::path victim = outside / link.filename();
        WriteBytes(victim, Bytes{'m', 'i', 'n', 'e'});
        fs::create_symlink(victim, link);
    };
    for (const fs::path& link : {Temp(), fs::path(Backup()) += ".new", fs::path(Main()) += ".damaged", Verified(),
                                 fs::path(Verified()) += ".new"})
        plant(link);
    // A start that makes the backup, and a save in play.
    Load();
    Save();
    // A main file that does not load and is set aside, and one whose hash does not hold, which marks it.
    WriteBytes(Main(), Bytes{0xC0});
    ExpectError("Failed to load UserData Main");
    Load();
    plant(UserDataStatics::UserDataUnverifiedMarkPath());
    fs::remove(UserDataStatics::UserDataUnverifiedMarkPath());
    plant(UserDataStatics::UserDataUnverifiedMarkPath());
    Bytes stale = ReadBytes(Main());
    stale.back() = stale.back() == 'A' ? 'B' : 'A';
    WriteBytes(Main(), stale);
    ExpectError("UdRoot - Hash mismatch");
    Load();
    Save();

    for (const auto& victim : fs::directory_iterator(outside))
        EXPECT_EQ(ReadBytes(victim), (Bytes{'m', 'i', 'n', 'e'})) << victim.path().filename() << " was written";
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(Backup())));
    EXPECT_EQ(ReadBytes(Verified()), ReadBytes(Backup())) << "the backup was not kept apart in the link's place";
}

TEST_F(SaveFileTest, ALinkWhereTheTemporaryFileGoesIsNeverTakenForTheMainFile)
{
    SaveWithCoins(5);
    auto provider = Load(); // the start that makes the backup
    provider->Data().Currencies->Get("coin").Amount->SetValue(9);
    Save();
    const fs::path victim = UserDataStatics::UserDataFolder().parent_path() / "outside" / "game.dat";
    WriteBytes(victim, ReadBytes(Main()));
    const Bytes untouched = ReadBytes(victim);
    // The state of a save cut off before its rename, but with a link in place of the temporary file.
    fs::remove(Main());
    fs::create_symlink(victim, Temp());
    ExpectError("Failed to load UserData Temp");
    EXPECT_EQ(Coins(*Load()), 5);
    Save();
    EXPECT_TRUE(WasLogged("ud_data.tmp, which is a link, not a file"));
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(Main())));
    EXPECT_TRUE(fs::is_symlink(fs::path(Temp()) += ".damaged"));
    EXPECT_TRUE(ReadBytes(victim) == untouched) << "a save wrote through the link";
}

TEST_F(SaveFileTest, ALinkAtTheMainFileIsFollowedWhenItSavesAndRenamedItselfWhenItDoesNotLoad)
{
    const Bytes good = SaveWithCoins(5);
    Load(); // the start that makes the backup
    const fs::path outside = UserDataStatics::UserDataFolder().parent_path() / "outside";
    WriteBytes(outside / "real.dat", good);
    fs::remove(Main());
    fs::create_symlink(outside / "real.dat", Main());
    auto provider = Load();
    EXPECT_EQ(Coins(*provider), 5);
    provider->Data().Currencies->Get("coin").Amount->SetValue(7);
    Save();
    EXPECT_TRUE(fs::is_symlink(Main()));
    EXPECT_EQ(Coins(*Load()), 7) << "the save did not reach the link's target";

    // A link to something that cannot be read: the link is set aside, never what it names.
    fs::create_directories(outside / "folder");
    fs::remove(Main());
    fs::create_symlink(outside / "folder", Main());
    ExpectError("Failed to load UserData Main");
    EXPECT_EQ(Coins(*Load()), 7);
    EXPECT_TRUE(fs::is_directory(fs::symlink_status(outside / "folder")));
    EXPECT_TRUE(fs::is_symlink(fs::path(Main()) += ".damaged"));
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(Main())));
}

TEST_F(SaveFileTest, ALinkAtTheFolderIsSetAsideItselfAndNothingIsWrittenWhereItLeads)
{
    SaveWithCoins(5);
    Load(); // the start that makes the backup
    const fs::path folder = UserDataStatics::UserDataFolder();
    const fs::path outside = folder.parent_path() / "outside";
    const auto snapshot = [&] {
        std::map<fs::path, Bytes> files;
        for (const auto& entry : fs::recursive_directory_iterator(outside))
            files[entry.path()] = ReadBytes(entry.path());
        return files;
    };
    fs::rename(folder, outside);
    const auto before = snapshot();
    fs::create_directory_symlink("outside", folder);

    // At a start, and at a save in play after a link took the folder's place again.
    auto provider = Load();
    EXPECT_EQ(Coins(*provider), -1) << "the game behind the link is left where it is";
    provider->Data().UserStats->SessionsCount->SetValue(8);
    fs::remove_all(folder);
    fs::create_directory_symlink("outside", folder);
    Save();

    EXPECT_EQ(snapshot(), before);
    EXPECT_TRUE(fs::is_directory(fs::symlink_status(folder)));
    EXPECT_EQ(Load()->Data().UserStats->SessionsCount->Value(), 8);
    for (const char* aside : {"user_data_storage.damaged", "user_data_storage.damaged-2"})
        EXPECT_EQ(fs::read_symlink(folder.parent_path() / aside), "outside") << aside;
    EXPECT_EQ(CountLogged("is a link, which the game does not follow out of its data folder; the link is kept as"), 2);
}

TEST_F(SaveFileTest, AFileAtTheFolderIsSetAsideWithOneLineAndEverySaveOfTheRunWorks)
{
    const fs::path folder = UserDataStatics::UserDataFolder();
    fs::remove_all(folder);
    WriteBytes(folder, Bytes{'x'});
    auto provider = Load();
    provider->Data().UserStats->SessionsCount->SetValue(8);
    Save();

    EXPECT_EQ(Load()->Data().UserStats->SessionsCount->Value(), 8);
    EXPECT_EQ(ReadBytes(folder.parent_path() / "user_data_storage.damaged"), Bytes{'x'});
    EXPECT_EQ(CountLogged("is a file, not a folder; it is kept as user_data_storage.damaged"), 1);
    EXPECT_FALSE(WasLogged("Failed to load UserData"));
}

TEST_F(SaveFileTest, AFolderAtTheBackupsOrTheMarksNameIsSetAsideOnceAndTheBackupIsMadeAgain)
{
    SaveWithCoins(5);
    for (const fs::path& name : {Backup(), UserDataStatics::UserDataUnverifiedMarkPath()})
        fs::create_directories(name / "in the way");
    Load(); // the start that makes the backup
    Load();

    EXPECT_FALSE(fs::exists(UserDataStatics::UserDataUnverifiedMarkPath()));
    EXPECT_EQ(CountLogged("which names a file of the program's own; it is kept as"), 2);
    fs::remove(Main());
    EXPECT_EQ(Coins(*Load()), 5) << "no backup was made";
}

TEST_F(SaveFileTest, ALinkAtTheBackupIsNeverRead)
{
    const Bytes good = SaveWithCoins(5);
    const fs::path planted = UserDataStatics::UserDataFolder().parent_path() / "outside" / "planted.dat";
    WriteBytes(planted, good);
    fs::create_symlink(planted, Backup());
    WriteBytes(Main(), Bytes{0xC0});
    ExpectError("Failed to load UserData Main");
    ExpectError("Failed to load UserData Backup");
    ExpectError("No UserData file loaded, so a new game starts");

    EXPECT_EQ(Coins(*Load()), -1);
    EXPECT_TRUE(WasLogged("ud_data.bak, which is a link, not a file"));
    EXPECT_EQ(ReadBytes(planted), good);
}

TEST_F(SaveFileTest, APipeOrAFileLongerThanAnySaveIsRefusedAtOnce)
{
    SaveWithCoins(5);
    Load(); // the start that makes the backup
    const std::function<void()> obstacles[] = {
        [] { mkfifo(Main().c_str(), 0644); },
        [] {
            WriteBytes(Main(), Bytes{0x85});
            fs::resize_file(Main(), UserDataFiles::MostBytes + 1);
        },
    };
    ExpectError("Failed to load UserData Main");
    for (const auto& makeObstacle : obstacles) {
        fs::remove(Main());
        makeObstacle();
        const auto start = std::chrono::steady_clock::now();
        EXPECT_EQ(Coins(*Load()), 5);
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(500));
    }
    EXPECT_EQ(CountLogged("Failed to load UserData Main"), 2);
}

} // namespace
} // namespace Content::Scripts::DataModels
