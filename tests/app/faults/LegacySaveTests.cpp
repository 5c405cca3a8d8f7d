#include "app/faults/DiskObstacles.h"
#include "app/faults/FaultTest.h"
#include "app/faults/Monkey.h"
#include "engine/core/MessagePack.h"
#include "engine/core/MessagePackText.h"
#include "engine/platform/Files.h"
#include "engine/scene/Scenes.h"
#include "foundation/services/LegacyService.h"
#include "legacy/core/GameDataProvider.h"
#include "legacy/core/Initializer.h"
#include "legacy/core/RecordGuids.h"
#include "legacy/core/UserDataStatics.h"
#include "legacy/models/combos/CombosModel.h"
#include "legacy/models/energy/EnergyModel.h"
#include "legacy/models/items/ItemsModel.h"
#include "legacy/models/simple/CurrenciesModel.h"
#include "legacy/models/trainings/TrainingsModel.h"
#include "legacy/models/upgrades/UpgradesModel.h"
#include "legacy/units/Enemy.h"
#include "legacy/units/spawners/Spawner.h"
#include "support/MessagePackFiles.h"
#include "support/Program.h"

#include <csignal>
#include <map>
#include <set>
#include <thread>

namespace {

using namespace Vardello;
using namespace Testing;
using namespace std::chrono_literals;
namespace fs = std::filesystem;
namespace Scripts = ::Content::Scripts;
namespace MessagePack = Engine::MessagePack;
using Bytes = std::vector<std::uint8_t>;
using Root = Scripts::DataModels::DataVariants::UserDataRoot<Scripts::DataModels::GameData>;

Bytes ReadBytes(const fs::path& path)
{
    const auto contents = Files::Read(path);
    return contents ? Bytes(contents->begin(), contents->end()) : Bytes{};
}

void WriteBytes(const fs::path& path, std::span<const std::uint8_t> bytes)
{
    Files::Replace(path, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

/// The tree that the bytes hold, or null for bytes that are no envelope.
std::shared_ptr<Root> TryLoad(std::span<const std::uint8_t> bytes)
{
    try {
        return Root::FromMemory(
            [](const Scripts::DataModels::UserDataArguments& arguments) {
                return Scripts::DataModels::MakeNode<Scripts::DataModels::GameData>(arguments);
            },
            bytes);
    } catch (const std::exception&) {
        return nullptr;
    }
}

double Coins(const Root& root)
{
    const auto coin = root.Value().Currencies->Lookup().TryGetValue("coin");
    return coin ? coin->Amount->Value() : -1;
}

Scripts::DataModels::CurrencyModel& Coin()
{
    return Scripts::Utils::Service<Scripts::DataModels::CurrenciesModel>::Require().Coin();
}

/// What play only adds to: the quests' starts and steps, the upgrades' levels, the trainings' progress, and the combos
/// and items gained. The coins come and go, and only tell that something was played.
struct Progress {
    std::map<std::string, double> amounts;
    std::set<std::string> records;
    double coins;

    explicit Progress(const Root& root) : coins(Coins(root))
    {
        const Scripts::DataModels::GameData& data = root.Value();
        for (const auto& [key, quest] : data.Quests->Lookup()) {
            amounts["started " + key] = quest->Started->Value();
            amounts["step of " + key] = quest->StepIndex->Value();
        }
        for (const auto& [key, upgrade] : data.Upgrades->Lookup())
            amounts["level of " + key] = upgrade->Level->Value();
        for (const auto& [key, training] : data.Trainings->Lookup())
            amounts["progress of " + key] = training->AllTimeProgress->Value();
        for (const auto& [key, combo] : data.Combos->Lookup())
            records.insert("combo " + key);
        for (const auto& [key, item] : data.Items->Lookup())
            records.insert("item " + key);
    }

    /// Whether the other holds at least all of this.
    ::testing::AssertionResult ReachedBy(const Progress& other) const
    {
        for (const auto& [key, amount] : amounts)
            if (const auto found = other.amounts.find(key); found == other.amounts.end() || found->second < amount)
                return ::testing::AssertionFailure()
                       << key << " went back from " << amount << " to "
                       << (found == other.amounts.end() ? std::string("nothing") : std::to_string(found->second));
        for (const std::string& record : records)
            if (!other.records.contains(record))
                return ::testing::AssertionFailure() << record << " is gone";
        return ::testing::AssertionSuccess();
    }

    /// Whether anything was played between this and the other.
    bool DiffersFrom(const Progress& other) const
    {
        return amounts != other.amounts || records != other.records || coins != other.coins;
    }
};

/// Follows a running game through its log and its files. It remembers every version of each file that it has seen,
/// and what the main save held once the game had logged its latest save: a kill may lose only what came after both.
class SavesWatch {
public:
    SavesWatch(const Program& game, fs::path main, std::vector<fs::path> others) : game(game), main(std::move(main))
    {
        others.push_back(this->main);
        for (fs::path& file : others)
            files.push_back({std::move(file)});
        Look();
    }

    /// Reads what is new in the log and the files.
    void Look()
    {
        const bool logged = ReadLog();
        for (File& file : files)
            file.Look();
        if (logged)
            if (const std::shared_ptr<Root> saved = TryLoad(ReadBytes(main)))
                lastLogged.emplace(*saved);
    }

    /// Looks until the game has logged so many saves, or for so long at most; the saves logged.
    int WaitForSaves(int count, std::chrono::steady_clock::duration patience)
    {
        const auto deadline = std::chrono::steady_clock::now() + patience;
        for (Look(); savesLogged < count && std::chrono::steady_clock::now() < deadline; Look())
            std::this_thread::sleep_for(200us);
        return savesLogged;
    }

    /// Looks until the game has read its save, or for so long at most; false if it has not.
    bool WaitForTheLoad(std::chrono::steady_clock::duration patience)
    {
        const auto deadline = std::chrono::steady_clock::now() + patience;
        while (game.TimesPrinted(LoadedLine) == 0 && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(200us);
        return game.TimesPrinted(LoadedLine) > 0;
    }

    /// Looks until a write of the file begins, or for a second at most.
    void WaitForAWriteToBegin(const fs::path& temporary)
    {
        const auto deadline = std::chrono::steady_clock::now() + 1s;
        while (!fs::exists(temporary) && std::chrono::steady_clock::now() < deadline)
            Look();
    }

    /// What the main save held after the last save that the game logged, as the watch saw it then.
    const std::optional<Progress>& AtLastLoggedSave() const { return lastLogged; }

    /// Whether each file now holds the last version seen, or one that was never seen and so came later.
    ::testing::AssertionResult NothingWentBack() const
    {
        for (const File& file : files)
            if (const auto now = Files::Read(file.path); now && *now != file.last && file.seen.contains(*now))
                return ::testing::AssertionFailure() << file.path.filename() << " went back to an older version";
        return ::testing::AssertionSuccess();
    }

private:
    struct File {
        fs::path path;
        std::set<std::string> seen;
        std::string last;

        void Look()
        {
            if (auto now = Files::Read(path); now && *now != last) {
                seen.insert(*now);
                last = std::move(*now);
            }
        }
    };

    /// Whether a save was logged since the last look.
    bool ReadLog()
    {
        const int count = game.TimesPrinted(SavedLine);
        return std::exchange(savesLogged, count) != count;
    }

    /// What the game logs once it has read its save, and once the renamed file holds a save.
    static constexpr std::string_view LoadedLine = "Deserialize UserData in ", SavedLine = "Save UserData in ";
    const Program& game;
    fs::path main;
    std::vector<File> files;
    int savesLogged = 0;
    std::optional<Progress> lastLogged;
};

/// One value of a file, where it lies and what it is.
struct Node {
    std::size_t at;
    std::size_t size;
    MessagePack::Type type;
};

void CollectNodes(MessagePack::Reader& reader, const std::uint8_t* origin, std::vector<Node>& nodes)
{
    const std::uint8_t* start = reader.Rest().data();
    const MessagePack::Type type = reader.NextType();
    if (type == MessagePack::Type::Array)
        for (std::uint32_t left = reader.ReadArrayHeader(); left > 0; --left)
            CollectNodes(reader, origin, nodes);
    else if (type == MessagePack::Type::Map)
        for (std::uint32_t left = 2 * reader.ReadMapHeader(); left > 0; --left)
            CollectNodes(reader, origin, nodes);
    else
        reader.Skip();
    nodes.push_back(
        {static_cast<std::size_t>(start - origin), static_cast<std::size_t>(reader.Rest().data() - start), type});
}

/// Every value of a sound file, the envelope and its keys among them, innermost first.
std::vector<Node> NodesOf(const Bytes& file)
{
    MessagePack::Reader reader(file);
    std::vector<Node> nodes;
    CollectNodes(reader, file.data(), nodes);
    return nodes;
}

/// The value that follows the key of that name, or the first element of that value.
const Node& FirstValueAfter(const std::vector<Node>& nodes, const Bytes& file, std::string_view key)
{
    for (std::size_t i = 0; i + 1 < nodes.size(); ++i) {
        const Node& node = nodes[i];
        const auto text = std::string_view(reinterpret_cast<const char*>(file.data()) + node.at + 1, node.size - 1);
        if (node.type == MessagePack::Type::String && text == key)
            return nodes[i + 1];
    }
    throw std::logic_error("no key " + std::string(key));
}

Bytes Spliced(const Bytes& file, const Node& node, std::span<const std::uint8_t> replacement)
{
    Bytes damaged(file.begin(), file.begin() + static_cast<std::ptrdiff_t>(node.at));
    damaged.insert(damaged.end(), replacement.begin(), replacement.end());
    damaged.insert(damaged.end(), file.begin() + static_cast<std::ptrdiff_t>(node.at + node.size), file.end());
    return damaged;
}

/// A value of each kind, to stand where a value of another kind was.
struct StandIn {
    MessagePack::Type type;
    Bytes bytes;
};
const StandIn StandIns[] = {
    {MessagePack::Type::Nil, {0xC0}},
    {MessagePack::Type::Boolean, {0xC3}},
    {MessagePack::Type::Integer, {0xD3, 0x80, 0, 0, 0, 0, 0, 0, 0}},
    {MessagePack::Type::Float, {0xCB, 0x7F, 0xF8, 0, 0, 0, 0, 0, 0}},
    {MessagePack::Type::String, {0xA1, 'x'}},
    {MessagePack::Type::Binary, {0xC4, 0x01, 0x00}},
    {MessagePack::Type::Array, {0x91, 0x80}},
    {MessagePack::Type::Map, {0x81, 0xA1, 'k', 0x90}},
    {MessagePack::Type::Extension, {0xD4, 0x05, 0x00}},
};

/// Headers that claim four thousand million elements or bytes, which the file cannot hold.
const Bytes HugeHeaders[] = {
    {0xDB, 0xFF, 0xFF, 0xFF, 0xFF}, {0xC6, 0xFF, 0xFF, 0xFF, 0xFF},       {0xDD, 0xFF, 0xFF, 0xFF, 0xFF},
    {0xDF, 0xFF, 0xFF, 0xFF, 0xFF}, {0xC9, 0xFF, 0xFF, 0xFF, 0xFF, 0x05},
};

Bytes DeeplyNested(std::uint8_t opening, std::span<const std::uint8_t> key)
{
    Bytes nest;
    for (int level = 0; level < 100'000; ++level) {
        nest.push_back(opening);
        nest.insert(nest.end(), key.begin(), key.end());
    }
    nest.push_back(0xC0);
    return nest;
}

/// The older game under rough treatment: its one save file, killed, blocked and damaged.
class LegacySave : public FaultTest {
protected:
    /// Starts the older scene with a save that holds some coins, and quits; the file as it is left.
    Bytes SoundFile()
    {
        Launch("legacy");
        Coin().AddCurrency(random.Range(1, 1000), true);
        Quit();
        return ReadBytes(Main());
    }

    /// Starts the older scene from the files as they are, and plays a little.
    ::testing::AssertionResult StartsPlayable()
    {
        Relaunch();
        if (!Scenes::FindFirst<Scripts::DataModels::Initializer>())
            return ::testing::AssertionFailure() << "the older root did not start";
        const double coins = Coin().Amount();
        RunFor(2);
        const ::testing::AssertionResult walks = PlayerCanWalk();
        // Quits first either way, so that a bad state is not saved over the next file that is tried.
        Quit();
        if (!std::isfinite(coins) || coins < 0)
            return ::testing::AssertionFailure() << "the wallet holds " << coins << " coins";
        return walks;
    }

    /// The player gets on: a combo, an item, an upgrade's level and a training's run, and coins, which the wallet saves
    /// at once with all the rest.
    void PlayABit()
    {
        namespace Models = Scripts::DataModels;
        const auto pick = [this](const auto& all) { return all[random.Range(0, static_cast<int>(all.size()))]; };
        auto& combos = Scripts::Utils::Service<Models::CombosModel>::Require();
        combos.CreateComboCheat(pick(combos.GetConfig().Entries()).key, true);
        auto& items = Scripts::Utils::Service<Models::ItemsModel>::Require();
        items.CreateChild(Models::NewRecordGuid(), pick(items.GetConfig().Entries()).key);
        pick(Scripts::Utils::Service<Models::UpgradesModel>::Require().All())->DoLevelUp(false);
        auto& energy = Scripts::Utils::Service<Models::EnergyModel>::Require();
        energy.Gain(energy.Capacity());
        const auto& training = pick(Scripts::Utils::Service<Models::TrainingsModel>::Require().All());
        training->StartTraining();
        training->SetManualProgress(random.Range(0.1f, 1.f));
        training->FinishTraining();
        Coin().AddCurrency(random.Range(1, 100), true);
        FellAnEnemy();
    }

    /// A camp loses one of its enemies, which it keeps in the preference store until the next save.
    void FellAnEnemy()
    {
        RunFor(1);
        for (Scripts::Spawners::Spawner* camp : Scenes::FindAll<Scripts::Spawners::Spawner>())
            for (const auto& enemy : camp->AliveEnemies())
                if (enemy && !enemy->IsDead()) {
                    enemy->ApplyDamage(10 * enemy->MaxHealth(), 1, Scripts::Units::Unit::AttackTypes::Melee, nullptr,
                                       {}, true);
                    RunFor(1);
                    return;
                }
    }

    /// What the camps keep in the preference store: the enemies left in each and its refill time.
    std::map<std::string, Json> Camps() const
    {
        std::map<std::string, Json> camps;
        const auto text = Files::Read(options.dataFolder / "preferences.json");
        if (!text)
            return camps;
        const Json stored = Json::Parse(*text);
        for (const auto& [key, value] : stored.AsObject())
            if (key.starts_with("spawner_"))
                camps.emplace(key, value);
        return camps;
    }

    /// The first of the main, the temporary and the backup file that loads, as the game picks them; null for none.
    std::shared_ptr<Root> LoadAsTheGameDoes() const
    {
        for (const fs::path& file : {Main(), Temp(), Backup()})
            if (fs::exists(file))
                if (std::shared_ptr<Root> loaded = TryLoad(ReadBytes(file)))
                    return loaded;
        return nullptr;
    }

    fs::path Folder() const { return options.dataFolder / "user_data_storage"; }
    fs::path Main() const { return Folder() / "ud_data.dat"; }
    fs::path Temp() const { return Folder() / "ud_data.tmp"; }
    fs::path Backup() const { return Folder() / "ud_data.bak"; }
};

TEST_F(LegacySave, KilledAgainAndAgainInPlayLeavesAFileThatLoadsWithEverythingSaved)
{
    // A story under way, with a quest, a combo, an item, an upgrade and a training behind it.
    Launch("legacy");
    PlayABit();
    Quit();
    const fs::path preferences = options.dataFolder / "preferences.json";
    int killsInPlay = 0, playedBeforeTheKill = 0;
    for (int kill = 0; kill < 6 * rounds && !HasFailure(); ++kill) {
        const std::shared_ptr<Root> atStart = LoadAsTheGameDoes();
        ASSERT_TRUE(atStart);
        const Progress before(*atStart);
        const std::map<std::string, Json> campsBefore = Camps();
        Program game({"--headless", "--scene", "legacy-autoplay", "--data-dir", options.dataFolder, "--seed",
                      std::to_string(random.NextBits())},
                     options.dataFolder / "log");
        SavesWatch watch(game, Main(), {preferences});
        // A third of the kills come in the start: one at any moment of it, the next just after the file has loaded,
        // while it is saved again and copied to the backup. The rest come in play, after a few saves or many, half of
        // them as a save begins.
        if (kill % 6 == 2)
            std::this_thread::sleep_for(random.Range(0, 600'000) * 1us);
        else if (kill % 6 == 5) {
            ASSERT_TRUE(watch.WaitForTheLoad(60s)) << game.Output();
            std::this_thread::sleep_for(random.Range(0, 30'000) * 1us);
        } else {
            ++killsInPlay;
            ASSERT_GE(watch.WaitForSaves(random.Range(3, 60), 60s), 1) << game.Output();
            if (kill % 2 == 0)
                watch.WaitForAWriteToBegin(Temp());
            else
                std::this_thread::sleep_for(random.Range(0, 20'000) * 1us);
        }
        watch.Look();
        game.Signal(SIGKILL);
        ASSERT_EQ(game.Wait(), 128 + SIGKILL) << game.Output();
        EXPECT_THAT(game.Output(), ::testing::Not(::testing::HasSubstr("error: "))) << "at kill " << kill;

        const std::shared_ptr<Root> loaded = LoadAsTheGameDoes();
        ASSERT_TRUE(loaded) << "no file loads after kill " << kill;
        const Progress after(*loaded);
        EXPECT_TRUE(before.ReachedBy(after)) << "at kill " << kill;
        if (watch.AtLastLoggedSave()) {
            EXPECT_TRUE(watch.AtLastLoggedSave()->ReachedBy(after)) << "since the last save logged, at kill " << kill;
        }
        EXPECT_TRUE(watch.NothingWentBack()) << "at kill " << kill;
        const std::map<std::string, Json> campsAfter = Camps();
        for (const auto& [key, value] : campsBefore)
            EXPECT_TRUE(campsAfter.contains(key)) << key << " is gone after kill " << kill;
        playedBeforeTheKill += after.DiffersFrom(before);
    }
    // Most of the kills come in the middle of play, not in a game that stands still.
    EXPECT_GE(playedBeforeTheKill, (killsInPlay + 1) / 2);
    EXPECT_TRUE(StartsPlayable());
}

class LegacyFailingSaves : public LegacySave {
protected:
    /// Plays while the obstacle that the function makes is in the way of every save, and again once it is gone.
    template <class MakeObstacle>
    void PlayThrough(MakeObstacle makeObstacle)
    {
        ExpectError("Failed to save UserData");
        Launch("legacy");
        Coin().AddCurrency(10, true);
        const Bytes lastGood = ReadBytes(Main());
        ASSERT_TRUE(TryLoad(lastGood));
        {
            const auto obstacle = makeObstacle();
            Coin().AddCurrency(25, true);
            runtime->SetFocused(false);
            runtime->SetFocused(true);
            // Its pauses save again, and fail again.
            Monkey(*runtime, random.NextBits()).Play(10.0 * rounds);
            EXPECT_TRUE(PlayerCanWalk());
            EXPECT_TRUE(ReadBytes(Main()) == lastGood);
            EXPECT_GE(CountLogged("Failed to save UserData"), 1);
        }
        Coin().AddCurrency(1, true);
        const auto saved = TryLoad(ReadBytes(Main()));
        ASSERT_TRUE(saved);
        EXPECT_EQ(Coins(*saved), Coin().Amount()) << "saving resumes once the way is clear";
        EXPECT_FALSE(fs::exists(Temp()));
        EXPECT_TRUE(StartsPlayable());
    }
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
    // Short of both files, so that each of them is cut part way.
    PlayThrough([this] {
        const auto shorter = std::min(fs::file_size(Main()), fs::file_size(options.dataFolder / "preferences.json"));
        return FullDisk(random.Range(8, static_cast<int>(shorter) - 1));
    });
}

TEST_F(LegacyFailingSaves, WhenAFolderStandsWhereTheTemporaryFileGoes)
{
    PlayThrough([this] { return FoldersInPlace({Temp()}); });
}

TEST_F(LegacySave, DamagedFilesNeitherCrashNorHangAndTheGameStillStarts)
{
    ExpectError("UdRoot");
    ExpectError("Failed to load UserData");
    const Bytes sound = SoundFile();
    const std::vector<Node> nodes = NodesOf(sound);
    std::vector<Bytes> damaged;
    for (std::size_t length = 0; length < sound.size(); ++length)
        damaged.emplace_back(sound.begin(), sound.begin() + static_cast<std::ptrdiff_t>(length));
    for (int flip = 0; flip < 200 * rounds; ++flip) {
        Bytes file = sound;
        for (int count = random.Range(1, 17); count > 0; --count)
            file[random.Range(0, static_cast<int>(file.size()))] ^= static_cast<std::uint8_t>(random.Range(1, 256));
        damaged.push_back(std::move(file));
    }
    for (const Node& node : nodes) {
        for (const StandIn& standIn : StandIns)
            if (standIn.type != node.type)
                damaged.push_back(Spliced(sound, node, standIn.bytes));
        for (const Bytes& header : HugeHeaders)
            damaged.push_back(Spliced(sound, node, header));
    }
    const Node& data =
        *std::ranges::find_if(nodes, [](const Node& node) { return node.type == MessagePack::Type::Map; });
    const std::uint8_t key[] = {0xA1, 'k'};
    damaged.push_back(Spliced(sound, data, DeeplyNested(0x91, {})));
    damaged.push_back(Spliced(sound, data, DeeplyNested(0x81, key)));
    Bytes wrongHash = sound;
    wrongHash[wrongHash.size() - 1] = wrongHash.back() == 'A' ? 'B' : 'A';
    damaged.push_back(wrongHash);

    for (const Bytes& file : damaged)
        TryLoad(file);

    // A few of them, each with and without the backup beside it, in the whole older game.
    for (int trial = 0; trial < 4 * rounds && !HasFailure(); ++trial) {
        const Bytes& file = damaged[random.Range(0, static_cast<int>(damaged.size()))];
        WriteBytes(Main(), file);
        fs::remove(Temp());
        if (trial % 2)
            fs::remove(Backup());
        else
            WriteBytes(Backup(), sound);
        EXPECT_TRUE(StartsPlayable()) << "trial " << trial;
        if (!TryLoad(file) && trial % 2 == 0) {
            EXPECT_EQ(Coins(*TryLoad(ReadBytes(Main()))), Coins(*TryLoad(sound))) << "the backup loads";
        }
    }
    for (const Bytes* file : {&damaged.back(), &damaged[damaged.size() - 2], &damaged[damaged.size() - 3]}) {
        WriteBytes(Main(), *file);
        EXPECT_TRUE(StartsPlayable());
    }
}

/// Numbers that no play reaches: below zero, beyond every table, at the ends of their ranges, and not a number.
const Bytes Extremes[] = {
    {0xFF},
    {0xD2, 0x7F, 0xFF, 0xFF, 0xFF},
    {0xD2, 0x80, 0x00, 0x00, 0x00},
    {0xCB, 0x7F, 0xF8, 0, 0, 0, 0, 0, 0},
    {0xCB, 0xFF, 0xF0, 0, 0, 0, 0, 0, 0},
};

TEST_F(LegacySave, AbsurdNumbersInAnyValueStillGiveAPlayableGame)
{
    ExpectError("UdRoot - Hash mismatch");
    // A float where an integer belongs fails the file, and the game starts afresh.
    ExpectError("Failed to load UserData");
    // A saved place far off the map leaves the player where the scene puts him, and says so.
    ExpectError("cant validate saved pos");
    const Bytes sound = SoundFile();
    const std::vector<Node> nodes = NodesOf(sound);
    std::vector<Node> numbers;
    std::ranges::copy_if(nodes, std::back_inserter(numbers), [](const Node& node) {
        return node.type == MessagePack::Type::Integer || node.type == MessagePack::Type::Float;
    });
    random.Shuffle(numbers);
    numbers.resize(std::min<std::size_t>(numbers.size(), 3 * rounds));
    // Whatever the seed, the player's place, a building's level and a combo's rarity are among them.
    for (const char* key : {"player_position", "level", "rarity"})
        numbers.push_back(FirstValueAfter(nodes, sound, key));
    for (const Node& number : numbers)
        for (const Bytes& extreme : Extremes) {
            WriteBytes(Main(), Spliced(sound, number, extreme));
            EXPECT_TRUE(StartsPlayable()) << "with " << MessagePack::Dump(extreme) << " at byte " << number.at;
        }
}

TEST_F(LegacySave, TheSameSeedAndInputGiveTheSameFileApartFromTheEnvelope)
{
    const auto entry = [this](std::string_view key) {
        const Bytes bytes = StoredMapEntry(Main(), key);
        MessagePack::Reader reader(bytes);
        return MessagePack::ToJson(reader);
    };
    // The monkey's taps, drags and pauses are the input; the game draws from the test's one seed in both plays.
    const auto play = [&](std::uint64_t seed) {
        EraseData();
        Launch("legacy");
        Coin().AddCurrency(40, true);
        Monkey(*runtime, seed).Play(30);
        Quit();
        return std::pair(entry("version"), entry("data"));
    };
    for (int round = 0; round < rounds && !HasFailure(); ++round) {
        const std::uint64_t seed = random.NextBits();
        const auto first = play(seed), second = play(seed);
        EXPECT_TRUE(first.first == second.first);
        // The energy keeps the real time of its last collection, which no seed repeats.
        EXPECT_TRUE(AlikeButForClockStamps(first.second, second.second)) << "in round " << round;
    }
}

} // namespace
