#include "app/faults/DiskObstacles.h"
#include "app/faults/FaultTest.h"
#include "app/faults/LateOlderGame.h"
#include "app/faults/Monkey.h"
#include "app/faults/Watchdog.h"
#include "content/legacy/LegacyConfigs.h"
#include "content/legacy/LegacyFighters.h"
#include "engine/core/Assets.h"
#include "engine/core/MessagePack.h"
#include "engine/core/MessagePackText.h"
#include "engine/platform/Files.h"
#include "engine/platform/Preferences.h"
#include "engine/scene/Scenes.h"
#include "foundation/services/LegacyService.h"
#include "legacy/core/GameDataProvider.h"
#include "legacy/core/Initializer.h"
#include "legacy/core/RecordGuids.h"
#include "legacy/core/Ticker.h"
#include "legacy/core/UserDataStatics.h"
#include "legacy/models/combos/CombosModel.h"
#include "legacy/models/energy/EnergyModel.h"
#include "legacy/models/items/ItemsModel.h"
#include "legacy/models/simple/CurrenciesModel.h"
#include "legacy/models/trainings/TrainingsModel.h"
#include "legacy/models/upgrades/UpgradesModel.h"
#include "legacy/units/Enemy.h"
#include "legacy/units/spawners/Spawner.h"
#include "legacy/units/spawners/SpawnerCamp.h"
#include "support/MessagePackFiles.h"
#include "support/Program.h"

#include <csignal>
#include <functional>
#include <map>
#include <numeric>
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

/// What play only adds to: the quests' starts and steps and each step's progress, the buildings' levels, the upgrades'
/// levels, the trainings' progress, the combos gained and their rarity, which merging raises, and the items gained and
/// their levels. The coins come and go, and only tell that something was played.
struct Progress {
    /// An amount that play only raises, as its parts from the weightiest down; they compare in that order, since an
    /// upgrade's experience starts again at each level that it gains.
    using Amount = std::vector<double>;
    std::map<std::string, Amount> amounts;
    std::set<std::string> records;
    double coins;

    explicit Progress(const Root& root) : coins(Coins(root))
    {
        const Scripts::DataModels::GameData& data = root.Value();
        for (const auto& [key, quest] : data.Quests->Lookup()) {
            amounts["started " + key] = {double(quest->Started->Value())};
            amounts["step of " + key] = {double(quest->StepIndex->Value())};
        }
        // Each step of a quest has a record of its own from the quest's start on, so its progress never starts again.
        for (const auto& [guid, step] : data.QuestSteps->Lookup())
            amounts["progress of step " + step->QuestStepKey->Value().value_or("") + " " + guid] = {
                step->Progress->Value()};
        for (const auto& [key, construction] : data.Constructions->Lookup())
            amounts["level of building " + key] = {double(construction->Level->Value())};
        for (const auto& [key, upgrade] : data.Upgrades->Lookup())
            amounts["level of " + key] = {double(upgrade->Level->Value()), upgrade->Exp->Value()};
        for (const auto& [key, training] : data.Trainings->Lookup())
            amounts["progress of " + key] = {training->AllTimeProgress->Value()};
        for (const auto& [key, combo] : data.Combos->Lookup()) {
            records.insert("combo " + key);
            amounts["rarity of combo " + key] = {double(combo->Rarity->Value())};
        }
        for (const auto& [key, item] : data.Items->Lookup()) {
            records.insert("item " + key);
            amounts["level of item " + key] = {double(item->Level->Value())};
        }
    }

    /// Whether the other holds at least all of this.
    ::testing::AssertionResult ReachedBy(const Progress& other) const
    {
        for (const auto& [key, amount] : amounts)
            if (const auto found = other.amounts.find(key); found == other.amounts.end() || found->second < amount)
                return ::testing::AssertionFailure()
                       << key << " went back from " << fmt::format("{}", fmt::join(amount, ", ")) << " to "
                       << (found == other.amounts.end() ? std::string("nothing")
                                                        : fmt::format("{}", fmt::join(found->second, ", ")));
        for (const std::string& record : records)
            if (!other.records.contains(record))
                return ::testing::AssertionFailure() << record << " is gone";
        return ::testing::AssertionSuccess();
    }

    /// Whether anything was played between this and the other, coins and all.
    bool DiffersFrom(const Progress& other) const { return AdvancedFrom(other) || coins != other.coins; }

    /// Whether a quest, an upgrade, a training, a combo or an item moved on between this and the other.
    bool AdvancedFrom(const Progress& other) const { return amounts != other.amounts || records != other.records; }
};

/// What one camp keeps in the preference store: how many of each of its enemies are left, and when it refills.
struct CampState {
    static constexpr std::int64_t NoRefill = Scripts::Spawners::SpawnerCamp::NoRefresh;
    std::map<std::string, int> left;
    /// The moment of the next refill, NoRefill when none is pending; nothing when the store holds none.
    std::optional<std::int64_t> refill;

    bool RefillPending() const { return refill.value_or(NoRefill) != NoRefill; }

    /// Why this state cannot follow the earlier one, or nothing when it can. Enemies come back only in a refill, a
    /// refill comes only while one is pending, and each new refill moment lies past the one before.
    std::optional<std::string> WhyNotAfter(const CampState& earlier) const
    {
        if (earlier.refill && !refill)
            return "its refill moment is gone";
        if (earlier.RefillPending() && RefillPending() && *refill < *earlier.refill)
            return fmt::format("its refill moved back from {} to {}", *earlier.refill, *refill);
        const bool mayHaveRefilled = earlier.RefillPending() && refill != earlier.refill;
        for (const auto& [key, count] : earlier.left) {
            const auto now = left.find(key);
            if (now == left.end())
                return key + " is gone";
            if (now->second > count && !mayHaveRefilled)
                return fmt::format("{} rose from {} to {} with no refill", key, count, now->second);
        }
        return std::nullopt;
    }
};

/// Each camp in the preference store, by its GUID.
using CampStates = std::map<std::string, CampState>;

/// The camps of the preference store's text; throws for a text that is not a whole store.
CampStates CampsIn(const std::string& preferences)
{
    constexpr std::string_view Prefix = "spawner_";
    CampStates camps;
    const Json store = Json::Parse(preferences);
    for (const auto& [key, value] : store.AsObject()) {
        if (!key.starts_with(Prefix))
            continue;
        const std::string guid = key.substr(Prefix.size(), key.find('_', Prefix.size()) - Prefix.size());
        CampState& camp = camps[guid];
        if (key == Scripts::Spawners::SpawnerCamp::RefreshKey(guid))
            camp.refill = std::stoll(value.AsString());
        else
            camp.left[key] = TruncateToInt(value.AsDouble());
    }
    return camps;
}

/// Why the later camps cannot follow the earlier ones, or nothing when they can.
std::optional<std::string> WhyCampsNotAfter(const CampStates& earlier, const CampStates& later)
{
    for (const auto& [guid, camp] : earlier) {
        const auto now = later.find(guid);
        if (now == later.end())
            return "camp " + guid + " is gone";
        if (auto why = now->second.WhyNotAfter(camp))
            return "in camp " + guid + ", " + *why;
    }
    return std::nullopt;
}

/// Follows a running game through its log and its files. It remembers every version of each file that it has seen,
/// and what the main save held once the game had logged its latest save: a kill may lose only what came after both.
/// Each version of the preference store that it sees must hold every camp as the version before it did, or newer.
class SavesWatch {
public:
    SavesWatch(const Program& game, fs::path main, fs::path preferences)
        : game(game), main(std::move(main)), preferences(std::move(preferences))
    {
        files.push_back({this->preferences});
        files.push_back({this->main});
        Look();
    }

    /// Reads what is new in the log and the files.
    void Look()
    {
        const bool logged = ReadLog();
        for (File& file : files)
            if (file.Look() && file.path == preferences)
                FollowCamps(file.last);
        if (logged)
            if (const std::shared_ptr<Root> saved = TryLoad(ReadBytes(main)))
                lastLogged.emplace(*saved);
    }

    /// Goes on looking for so long.
    void LookFor(std::chrono::steady_clock::duration patience)
    {
        LookUntil([] { return false; }, patience);
    }

    /// Looks until the game has logged so many saves, or for so long at most; the saves logged.
    int WaitForSaves(int count, std::chrono::steady_clock::duration patience)
    {
        LookUntil([&] { return savesLogged >= count; }, patience);
        return savesLogged;
    }

    /// Looks until the game has read its save, or for so long at most; false if it has not.
    bool WaitForTheLoad(std::chrono::steady_clock::duration patience)
    {
        return LookUntil([this] { return game.TimesPrinted(LoadedLine) > 0; }, patience);
    }

    /// Looks until a write of the file begins, or for a second at most.
    void WaitForAWriteToBegin(const fs::path& temporary)
    {
        LookUntil([&] { return fs::exists(temporary); }, 1s);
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

    /// Whether every version of the preference store seen so far held each camp as it was last written, or newer.
    ::testing::AssertionResult CampsNeverWentBack() const
    {
        if (campsWentBack)
            return ::testing::AssertionFailure() << *campsWentBack;
        return ::testing::AssertionSuccess();
    }

private:
    struct File {
        fs::path path;
        std::set<std::string> seen;
        std::string last;

        /// Whether the file holds a version that differs from the last one seen.
        bool Look()
        {
            auto now = Files::Read(path);
            if (!now || *now == last)
                return false;
            seen.insert(*now);
            last = std::move(*now);
            return true;
        }
    };

    /// Looks until the condition holds, or for so long at most; whether it holds.
    bool LookUntil(const std::function<bool()>& condition, std::chrono::steady_clock::duration patience)
    {
        const auto deadline = std::chrono::steady_clock::now() + patience;
        for (Look(); !condition(); Look()) {
            if (std::chrono::steady_clock::now() >= deadline)
                return false;
            std::this_thread::sleep_for(200us);
        }
        return true;
    }

    void FollowCamps(const std::string& text)
    {
        CampStates now;
        try {
            now = CampsIn(text);
        } catch (const std::exception& error) {
            campsWentBack =
                campsWentBack.value_or(fmt::format("a version of the store does not read: {}", error.what()));
            return;
        }
        if (camps && !campsWentBack)
            if (auto why = WhyCampsNotAfter(*camps, now))
                campsWentBack = std::move(why);
        camps = std::move(now);
    }

    /// Whether a save was logged since the last look.
    bool ReadLog()
    {
        const int count = game.TimesPrinted(SavedLine);
        return std::exchange(savesLogged, count) != count;
    }

    /// What the game logs once it has read its save, and once the renamed file holds a save.
    static constexpr std::string_view LoadedLine = "Deserialize UserData in ", SavedLine = "Save UserData in ";
    const Program& game;
    fs::path main, preferences;
    std::vector<File> files;
    int savesLogged = 0;
    std::optional<Progress> lastLogged;
    std::optional<CampStates> camps;
    std::optional<std::string> campsWentBack;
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

/// Headers of the widest lengths that the format has, 32 bits, at their largest: four thousand million elements or
/// bytes, which the file cannot hold; and the 64-bit integers at their ends, which no value of the file can take.
const Bytes HugeHeaders[] = {
    {0xDB, 0xFF, 0xFF, 0xFF, 0xFF},
    {0xC6, 0xFF, 0xFF, 0xFF, 0xFF},
    {0xDD, 0xFF, 0xFF, 0xFF, 0xFF},
    {0xDF, 0xFF, 0xFF, 0xFF, 0xFF},
    {0xC9, 0xFF, 0xFF, 0xFF, 0xFF, 0x05},
    {0xCF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF},
    {0xD3, 0x7F, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF},
    {0xD3, 0x80, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00},
};

/// The bytes in hexadecimal, to name a value that may not read.
std::string Hex(std::span<const std::uint8_t> bytes)
{
    return fmt::format("{:02X}", fmt::join(bytes, " "));
}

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

/// Far longer than each takes, on a loaded machine and under the sanitizers too: a load of the tree alone, a start of
/// the older root, and a start of the whole older game that is then played a little.
const Watchdog::Seconds LoadLimit(UnderSanitizers ? 60 : 10), RootStartLimit(UnderSanitizers ? 120 : 20),
    GameStartLimit(UnderSanitizers ? 300 : 60);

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
        ::testing::AssertionResult playable = PlayerCanWalk();
        if (playable)
            playable = HudWorks();
        // Quits first either way, so that a bad state is not saved over the next file that is tried.
        Quit();
        if (!std::isfinite(coins) || coins < 0)
            return ::testing::AssertionFailure() << "the wallet holds " << coins << " coins";
        return playable;
    }

    /// Whether the HUD's stats button opens the player's sheet, with his stats in it, and its close shuts it.
    ::testing::AssertionResult HudWorks()
    {
        if (!ui.IsVisible("LegacyMainWindow/Stats"))
            return ::testing::AssertionFailure() << "the HUD is not shown";
        if (!ClearTheWayTo("LegacyMainWindow/Stats"))
            return ::testing::AssertionFailure() << "the HUD's stats button stays covered";
        ui.Tap("LegacyMainWindow/Stats");
        RunFor(0.3f);
        const bool opened = ui.IsVisible("LegacyUnitStatsWindow/LegacyUnitStatView/Name") &&
                            !ui.TextOf("LegacyUnitStatsWindow/LegacyUnitStatView/Value").empty();
        if (ui.IsVisible("LegacyUnitStatsWindow/Close"))
            ui.Tap("LegacyUnitStatsWindow/Close");
        RunFor(0.3f);
        if (!opened || ui.IsVisible("LegacyUnitStatsWindow/LegacyUnitStatView"))
            return ::testing::AssertionFailure() << "the stats sheet does not open and close from the HUD";
        return ::testing::AssertionSuccess();
    }

    /// A new game's file and a late game's, each made on an empty data folder, which the last of them is left in.
    std::vector<std::pair<const char*, Bytes>> NewAndLateFiles()
    {
        EraseData();
        Bytes sound = SoundFile();
        EraseData();
        return {{"new", std::move(sound)}, {"late", LateFile()}};
    }

    /// Starts the older scene, takes the game far on, and quits; the file as it is left.
    Bytes LateFile()
    {
        Launch("legacy");
        PlayTheOlderGameFarOn(random);
        RunFor(1);
        Quit();
        return ReadBytes(Main());
    }

    /// Whether a root's start is taken: each is, but under the sanitizers only a share of them, chosen by the seed.
    bool TakesThisStart()
    {
        constexpr float ShareUnderSanitizers = 0.05f;
        return !UnderSanitizers || random.Value() < ShareUnderSanitizers;
    }

    /// The older game's own way in, without its world: the root, with the game's configurations, loads the file (and
    /// the backup, when one is given) as the start does, and its models and helpers read the tree and run a frame.
    /// Whatever it loaded, it then saves whole.
    ::testing::AssertionResult RootStartsFrom(std::span<const std::uint8_t> file, const Bytes* backup = nullptr)
    {
        // Without the files that earlier starts set aside.
        fs::remove_all(Folder());
        WriteBytes(Main(), file);
        fs::remove(Temp());
        if (backup)
            WriteBytes(Backup(), *backup);
        else
            fs::remove(Backup());
        if (configs.empty()) {
            configs = Vardello::Content::LoadLegacyConfigs();
            Vardello::Content::WireLegacyFighters(configs);
        }
        Scripts::Utils::Ticker::CreateTicker();
        SceneObject& object = SceneObject::CreateInactive("Legacy Root");
        object.Add<Scripts::DataModels::Initializer>().configs = configs;
        object.SetActive(true);
        Step();
        const double coins = Coin().Amount();
        Scripts::DataModels::IUserDataService::SaveThroughSlot();
        object.DestroyNow();
        Step();
        const std::shared_ptr<Root> saved = TryLoad(ReadBytes(Main()));
        if (!saved || !saved->HashMatched())
            return ::testing::AssertionFailure() << "what the root holds does not save whole";
        if (!std::isfinite(coins) || coins < 0 || Coins(*saved) != coins)
            return ::testing::AssertionFailure()
                   << "the wallet holds " << coins << " coins, and saves " << Coins(*saved);
        return ::testing::AssertionSuccess();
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

    /// The game's own configurations of the older models, loaded at the first root's start.
    Vardello::Content::LegacyConfigs configs;
    /// Names the damaged copy whose start hangs, and keeps it in the build's folder "hung".
    Watchdog watchdog{Assets::Folder().parent_path() / "hung"};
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
    int killsInPlay = 0, playedBeforeTheKill = 0, advancedBeforeTheKill = 0;
    for (int kill = 0; kill < 6 * rounds && !HasFailure(); ++kill) {
        const std::shared_ptr<Root> atStart = LoadAsTheGameDoes();
        ASSERT_TRUE(atStart);
        const Progress before(*atStart);
        Program game({"--headless", "--scene", "legacy-autoplay", "--data-dir", options.dataFolder, "--seed",
                      std::to_string(random.NextBits())},
                     options.dataFolder / "log");
        SavesWatch watch(game, Main(), preferences);
        // A third of the kills come in the start: one at any moment of it, the next just after the file has loaded,
        // while it is saved again and copied to the backup. The rest come in play, after a few saves or many, half of
        // them as a save begins; every third after a long stretch, in which quests, upgrades and trainings move on.
        if (kill % 6 == 2)
            watch.LookFor(random.Range(0, 600'000) * 1us);
        else if (kill % 6 == 5) {
            ASSERT_TRUE(watch.WaitForTheLoad(60s)) << game.Output();
            watch.LookFor(random.Range(0, 30'000) * 1us);
        } else {
            ++killsInPlay;
            const int saves = kill % 3 == 0 ? random.Range(40, 90) : random.Range(3, 60);
            ASSERT_GE(watch.WaitForSaves(saves, 60s), 1) << game.Output();
            if (kill % 2 == 0)
                watch.WaitForAWriteToBegin(Temp());
            else
                watch.LookFor(random.Range(0, 20'000) * 1us);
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
        // The camps as the kill left them, against the last store seen before it.
        watch.Look();
        EXPECT_TRUE(watch.CampsNeverWentBack()) << "at kill " << kill;
        playedBeforeTheKill += after.DiffersFrom(before);
        advancedBeforeTheKill += after.AdvancedFrom(before);
    }
    // Most of the kills come in the middle of play, not in a game that stands still, and half of them after more
    // than coins moved on.
    EXPECT_GE(playedBeforeTheKill, (killsInPlay + 1) / 2);
    EXPECT_GE(advancedBeforeTheKill, killsInPlay / 2);
    EXPECT_TRUE(StartsPlayable());
}

class LegacyFailingSaves : public LegacySave {
protected:
    /// Where the obstacle stands in the way: of the saves that play makes, or from the start on, of the save that the
    /// start makes of what it loaded and of the backup's refresh.
    enum class Meets { Play, Start };

    /// Plays while the obstacle that the function makes is in the way of saving, and again once it is gone. The game
    /// logs the complaint; the files named stay as they were meanwhile, and every camp stays in the preference store.
    template <class MakeObstacle>
    void PlayThrough(MakeObstacle makeObstacle, Meets meets, const std::vector<fs::path>& unchanged,
                     const std::string& complaint = "Failed to save UserData")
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
            runtime->SetFocused(true);
            // Its pauses save again, and fail again. The walk that follows is made with no finger of its left down.
            Monkey monkey(*runtime, random.NextBits());
            monkey.Play(10.0 * rounds);
            monkey.LiftFingers();
            EXPECT_TRUE(PlayerCanWalk());
            for (std::size_t i = 0; i < unchanged.size(); ++i)
                EXPECT_TRUE(ReadBytes(unchanged[i]) == lastGood[i]) << unchanged[i] << " changed";
            EXPECT_GE(CountLogged(complaint), 1);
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

TEST_F(LegacyFailingSaves, WhenTheDeviceHasNoSpaceLeft)
{
    // The kernel's own answer of a full disk, where the temporary file is written; the failed save clears that file
    // away, link and all, and the next save finds room. Each round meets it again after a stretch of play.
    ExpectError("No space left on device");
    Launch("legacy");
    for (int round = 0; round < rounds && !HasFailure(); ++round) {
        SCOPED_TRACE(fmt::format("round {}", round));
        Coin().AddCurrency(random.Range(1, 100), true);
        const Bytes lastGood = ReadBytes(Main());
        fs::create_symlink("/dev/full", Temp());
        Coin().AddCurrency(25, true);
        EXPECT_TRUE(ReadBytes(Main()) == lastGood);
        EXPECT_EQ(CountLogged("No space left on device"), round + 1);
        EXPECT_TRUE(PlayerCanWalk());
        Coin().AddCurrency(1, true);
        const auto saved = TryLoad(ReadBytes(Main()));
        ASSERT_TRUE(saved);
        EXPECT_EQ(Coins(*saved), Coin().Amount()) << "saving resumes once there is room";
        EXPECT_FALSE(fs::exists(Temp()));
        RunMonkey(10);
    }
}

TEST_F(LegacyFailingSaves, WhenAFolderStandsWhereTheTemporaryFileGoes)
{
    PlayThrough([this] { return FoldersInPlace({Temp()}); });
}

TEST_F(LegacyFailingSaves, WhenAFolderStandsWhereTheMainFileGoes)
{
    // The rename of each save fails; the backup is the whole file that is left.
    PlayThrough([this] { return FoldersInPlace({Main()}); }, Meets::Play, {Backup()});
}

TEST_F(LegacyFailingSaves, WhenAFileStandsWhereTheFolderGoes)
{
    // The folder cannot be made again, so no file of it can be written; it comes back, files and all, with the
    // obstacle's end.
    ExpectError("Failed to save UserData");
    PlayThrough([this] { return FileInPlaceOfFolder(Folder()); }, Meets::Play, {}, "Failed to create UserData folder");
}

TEST_F(LegacyFailingSaves, WhenTheStartCannotSaveWhatItLoaded)
{
    PlayThrough([this] { return ReadOnlyFolder(Folder()); }, Meets::Start, {Main(), Backup()});
}

TEST_F(LegacyFailingSaves, WhenAFolderStandsWhereTheBackupOrItsCopyGoes)
{
    for (const fs::path& blocked : {Backup(), BackupCopy()}) {
        SCOPED_TRACE(blocked.filename());
        // The saves themselves go on working; only the backup stays as it was.
        PlayThrough([&] { return FoldersInPlace({blocked}); }, Meets::Start,
                    blocked == Backup() ? std::vector<fs::path>{} : std::vector{Backup()},
                    "Failed to create UserData backup");
        Quit();
    }
}

/// One damaged copy of a sound file: what was done to it, and its bytes; a cut keeps only its length.
struct DamagedCopy {
    std::string how;
    Bytes bytes;
    std::optional<std::size_t> cut;

    std::span<const std::uint8_t> Of(const Bytes& sound) const
    {
        return cut ? std::span(sound).first(*cut) : std::span<const std::uint8_t>(bytes);
    }
};

/// The lengths at which a root's start meets a file cut short. A start costs a few milliseconds: every length of a file
/// as small as a new game's, and of a larger one each length at which a value begins or ends, where a shorter tree
/// might still parse, and as many again at random; in release, also a sample of every length, one in each stretch of
/// the file, which costs about a minute of a late game's starts.
std::vector<std::size_t> CutLengths(const Bytes& sound, const std::vector<Node>& nodes, RandomStream& random,
                                    int rounds)
{
    constexpr std::size_t EveryLengthUpTo = 4096;
    constexpr std::size_t SampledStretches = UnderSanitizers ? 0 : 8000;
    std::vector<std::size_t> lengths;
    if (sound.size() <= EveryLengthUpTo) {
        lengths.resize(sound.size());
        std::iota(lengths.begin(), lengths.end(), 0);
        return lengths;
    }
    for (const Node& node : nodes)
        lengths.insert(lengths.end(), {node.at, node.at + node.size - 1});
    for (std::size_t cut = nodes.size() * rounds; cut > 0; --cut)
        lengths.push_back(random.Range(0, static_cast<int>(sound.size())));
    const std::size_t stretches = std::min(sound.size(), SampledStretches * rounds);
    for (std::size_t stretch = 0; stretch < stretches; ++stretch) {
        const std::size_t from = sound.size() * stretch / stretches, to = sound.size() * (stretch + 1) / stretches;
        lengths.push_back(from + random.Range(0, static_cast<int>(to - from)));
    }
    return lengths;
}

/// The copies of a sound file that cost a start each: cut short, bytes flipped, a value of another kind or a huge
/// header in place of each value, the tree nested past any depth, and, last, a hash that does not match.
std::vector<DamagedCopy> DamagedCopies(const Bytes& sound, const std::vector<Node>& nodes, RandomStream& random,
                                       int rounds)
{
    std::vector<DamagedCopy> damaged;
    for (const std::size_t length : CutLengths(sound, nodes, random, rounds))
        damaged.push_back({fmt::format("cut to {} of its {} bytes", length, sound.size()), {}, length});
    for (int flip = 0; flip < 200 * rounds; ++flip) {
        Bytes file = sound;
        std::vector<int> places;
        for (int count = random.Range(1, 17); count > 0; --count) {
            places.push_back(random.Range(0, static_cast<int>(file.size())));
            file[places.back()] ^= static_cast<std::uint8_t>(random.Range(1, 256));
        }
        damaged.push_back({fmt::format("with its bytes at {} flipped", fmt::join(places, ", ")), std::move(file)});
    }
    const auto splice = [&](const Node& node, std::span<const std::uint8_t> replacement) {
        damaged.push_back({fmt::format("with {} in place of its {} bytes at {}", Hex(replacement), node.size, node.at),
                           Spliced(sound, node, replacement)});
    };
    for (int round = 0; round < rounds; ++round)
        for (const Node& node : nodes) {
            if (random.Range(0, 2) == 0) {
                splice(node, HugeHeaders[random.Range(0, std::ssize(HugeHeaders))]);
                continue;
            }
            const StandIn* standIn = &StandIns[random.Range(0, std::ssize(StandIns))];
            if (standIn->type == node.type)
                standIn = &StandIns[(standIn - StandIns + 1) % std::ssize(StandIns)];
            splice(node, standIn->bytes);
        }
    const Node& data =
        *std::ranges::find_if(nodes, [](const Node& node) { return node.type == MessagePack::Type::Map; });
    const std::uint8_t key[] = {0xA1, 'k'};
    damaged.push_back({"with its data nested in arrays 100,000 deep", Spliced(sound, data, DeeplyNested(0x91, {}))});
    damaged.push_back({"with its data nested in maps 100,000 deep", Spliced(sound, data, DeeplyNested(0x81, key))});
    Bytes wrongHash = sound;
    wrongHash[wrongHash.size() - 1] = wrongHash.back() == 'A' ? 'B' : 'A';
    damaged.push_back({"with a hash that does not match", std::move(wrongHash)});
    return damaged;
}

/// Loads the tree alone from the file cut at every length, and with a value of every other kind and every huge header
/// in place of each of its values; the watchdog names a load that hangs.
void LoadEveryCutAndSplice(const Bytes& sound, const std::vector<Node>& nodes, Watchdog& watchdog,
                           const std::string& name)
{
    const auto load = [&](std::string how, std::span<const std::uint8_t> file) {
        watchdog.Watch(LoadLimit, name + "-load", std::move(how), file, [&] { TryLoad(file); });
    };
    for (std::size_t length = 0; length < sound.size(); ++length)
        load(fmt::format("cut to {} bytes", length), std::span(sound).first(length));
    for (const Node& node : nodes) {
        const auto splice = [&](std::span<const std::uint8_t> replacement) {
            load(fmt::format("with {} in place of its bytes at {}", Hex(replacement), node.at),
                 Spliced(sound, node, replacement));
        };
        for (const StandIn& standIn : StandIns)
            if (standIn.type != node.type)
                splice(standIn.bytes);
        for (const Bytes& header : HugeHeaders)
            splice(header);
    }
}

TEST_F(LegacySave, DamagedFilesNeitherCrashNorHangAndTheGameStillStarts)
{
    ExpectError("UdRoot");
    ExpectError("Failed to load UserData");
    // A quest step whose owner key is damaged names no quest, and the game says so when it meets the step.
    AllowError("invalid owner key");
    for (const auto& [name, sound] : NewAndLateFiles()) {
        SCOPED_TRACE(name);
        const std::vector<Node> nodes = NodesOf(sound);
        // Under the sanitizers, the new game's only.
        const bool isLate = name == std::string_view("late");
        if (!isLate || !UnderSanitizers)
            LoadEveryCutAndSplice(sound, nodes, watchdog, name);

        // Through the game's own way in, every other one with the backup beside it.
        const std::vector<DamagedCopy> damaged = DamagedCopies(sound, nodes, random, rounds);
        const auto copyName = [&](std::size_t copy) { return fmt::format("{}-copy-{}", name, copy); };
        Restart();
        for (std::size_t copy = 0; copy < damaged.size() && !HasFailure(); ++copy)
            if (TakesThisStart()) {
                const auto file = damaged[copy].Of(sound);
                EXPECT_TRUE(watchdog.Watch(RootStartLimit, copyName(copy), damaged[copy].how, file,
                                           [&] { return RootStartsFrom(file, copy % 2 ? &sound : nullptr); }))
                    << copyName(copy) << ", " << damaged[copy].how;
            }

        // A few of them, each with and without the backup beside it, in the whole older game; and the last three,
        // nested and with a wrong hash, alone.
        const auto startGameFrom = [&](std::size_t copy, bool withBackup) {
            const auto file = damaged[copy].Of(sound);
            WriteBytes(Main(), file);
            fs::remove(Temp());
            if (withBackup)
                WriteBytes(Backup(), sound);
            else
                fs::remove(Backup());
            EXPECT_TRUE(watchdog.Watch(GameStartLimit, copyName(copy), damaged[copy].how, file,
                                       [this] { return StartsPlayable(); }))
                << copyName(copy) << ", " << damaged[copy].how;
            if (!TryLoad(file) && withBackup) {
                EXPECT_EQ(Coins(*TryLoad(ReadBytes(Main()))), Coins(*TryLoad(sound))) << "the backup loads";
            }
        };
        for (int trial = 0; trial < (isLate && UnderSanitizers ? 1 : 4) * rounds && !HasFailure(); ++trial)
            startGameFrom(random.Range(0, static_cast<int>(damaged.size())), trial % 2 == 0);
        for (std::size_t last = 1; last <= 3; ++last)
            startGameFrom(damaged.size() - last, false);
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
    // A quest step whose saved numbers no longer fit its quest names no quest, and the game says so when it meets it.
    AllowError("invalid owner key");
    for (const auto& [name, sound] : NewAndLateFiles()) {
        SCOPED_TRACE(name);
        const std::vector<Node> nodes = NodesOf(sound);
        std::vector<Node> numbers;
        std::ranges::copy_if(nodes, std::back_inserter(numbers), [](const Node& node) {
            return node.type == MessagePack::Type::Integer || node.type == MessagePack::Type::Float;
        });
        // Each copy is named for the watchdog by the file, the place and the number.
        const auto copyName = [&](const Node& number, const Bytes& extreme) {
            return fmt::format("{}-number-at-{}-{}", name, number.at, &extreme - Extremes);
        };
        const auto how = [](const Bytes& extreme) { return "with " + MessagePack::Dump(extreme); };

        // Every one of them through the game's own way in.
        Restart();
        for (const Node& number : numbers)
            for (const Bytes& extreme : Extremes)
                if (TakesThisStart()) {
                    const Bytes file = Spliced(sound, number, extreme);
                    EXPECT_TRUE(watchdog.Watch(RootStartLimit, copyName(number, extreme), how(extreme), file,
                                               [&] { return RootStartsFrom(file); }))
                        << how(extreme) << " at byte " << number.at;
                }

        // A few in the whole older game. Whatever the seed, the new game's place of the player, a building's level and
        // a combo's rarity are among them, and the late game's step of a quest, wallet and upgrade's experience; under
        // the sanitizers the late game has only those, each with about one of the numbers.
        const bool isLate = name == std::string_view("late");
        random.Shuffle(numbers);
        numbers.resize(std::min<std::size_t>(numbers.size(), isLate && UnderSanitizers ? 0 : 3 * rounds));
        for (const char* key :
             isLate ? std::vector{"step_index", "amount", "exp"} : std::vector{"player_position", "level", "rarity"})
            numbers.push_back(FirstValueAfter(nodes, sound, key));
        for (const Node& number : numbers)
            for (const Bytes& extreme : Extremes) {
                if (isLate && UnderSanitizers && &extreme != &Extremes[random.Range(0, std::ssize(Extremes))])
                    continue;
                const Bytes file = Spliced(sound, number, extreme);
                WriteBytes(Main(), file);
                EXPECT_TRUE(watchdog.Watch(GameStartLimit, copyName(number, extreme), how(extreme), file,
                                           [this] { return StartsPlayable(); }))
                    << how(extreme) << " at byte " << number.at;
            }
    }
}

/// The tree of a file, as the MessagePack reads it.
Json TreeOf(const Bytes& file)
{
    MessagePack::Reader reader(file);
    return MessagePack::ToJson(reader);
}

/// The envelope's salt is drawn for each write, and its hash covers the data's clock stamps with the rest; its time,
/// the moment of the write, is where those stamps are read from.
const std::initializer_list<std::string_view> EnvelopeDraws = {"salt", "hash"};
constexpr std::string_view WrittenAt = "time";

TEST_F(LegacySave, TheSameSeedAndInputGiveTheSameFileApartFromTheEnvelope)
{
    // The monkey's taps, drags and pauses are the input, after a late game made by the same seed; the game draws from
    // the test's one seed in both plays. What the program's bot plays from an empty folder is compared across
    // processes below; this one covers a late tree and rough input in one process.
    const auto play = [this](std::uint64_t seed) {
        EraseData();
        Launch("legacy");
        RandomStream lateGame(seed);
        PlayTheOlderGameFarOn(lateGame);
        Coin().AddCurrency(40, true);
        Monkey(*runtime, seed).Play(30);
        Quit();
        return TreeOf(ReadBytes(Main()));
    };
    for (int round = 0; round < rounds && !HasFailure(); ++round) {
        const std::uint64_t seed = random.NextBits();
        const Json first = play(seed);
        EXPECT_TRUE(AlikeButForTheClockStart(first, play(seed), WrittenAt, EnvelopeDraws)) << "in round " << round;
    }
}

TEST_F(LegacySave, TheSameSeedGivesTheSameFileInEveryProcess)
{
    // The real program, twice at once with one seed, each from an empty data folder of its own: its bot plays the
    // older scene until the run ends, and the game quits and saves. The second starts a little later, so that the two
    // clocks start on different seconds of the wall clock, which every stamp of its file then follows.
    const double seconds = (UnderSanitizers ? 60 : 450) * rounds;
    const std::string seed = std::to_string(random.NextBits());
    const auto launch = [&](const std::string& name) {
        const fs::path folder = options.dataFolder / name;
        fs::create_directories(folder);
        return std::make_unique<Program>(std::vector<std::string>{"--headless", "--scene", "legacy-autoplay", "--seed",
                                                                  seed, "--seconds", fmt::format("{}", seconds),
                                                                  "--data-dir", folder},
                                         options.dataFolder / (name + ".log"));
    };
    const std::unique_ptr<Program> first = launch("first");
    std::this_thread::sleep_for(1100ms);
    const std::unique_ptr<Program> second = launch("second");

    std::vector<Json> trees;
    for (const auto& [name, game] : {std::pair{"first", first.get()}, std::pair{"second", second.get()}}) {
        ASSERT_EQ(game->Wait(), 0) << game->Output();
        EXPECT_THAT(game->Output(), ::testing::Not(::testing::HasSubstr("error: "))) << name;
        const Bytes file = ReadBytes(options.dataFolder / name / "user_data_storage" / "ud_data.dat");
        const std::shared_ptr<Root> saved = TryLoad(file);
        ASSERT_TRUE(saved && saved->HashMatched()) << "the " << name << " file does not load whole";
        // The bot got into the story, so that the file holds more than a new game's.
        const auto& quests = saved->Value().Quests->Lookup();
        EXPECT_TRUE(std::ranges::any_of(quests, [](const auto& quest) { return quest.second->Started->Value(); }))
            << name;
        trees.push_back(TreeOf(file));
    }
    EXPECT_TRUE(AlikeButForTheClockStart(trees[0], trees[1], WrittenAt, EnvelopeDraws)) << "with seed " << seed;
}

} // namespace
