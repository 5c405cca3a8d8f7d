#include "app/faults/LegacySave.h"
#include "engine/platform/Files.h"
#include "legacy/units/spawners/SpawnerCamp.h"
#include "support/Program.h"

#include <csignal>
#include <functional>
#include <optional>
#include <set>
#include <thread>

namespace {

using namespace Vardello;
using namespace Testing;
using namespace std::chrono_literals;
namespace fs = std::filesystem;
namespace Scripts = ::Content::Scripts;

/// What play only adds to, by its kind: the quests' starts and steps and each step's progress, the buildings' levels,
/// the upgrades' levels, the trainings' progress, the combos gained and their rarity, which merging raises, and the
/// items gained and their levels. The coins come and go, and only tell that something was played.
struct Progress {
    /// An amount that play only raises, as its parts from the weightiest down; they compare in that order, since an
    /// upgrade's experience starts again at each level that it gains.
    using Amount = std::vector<double>;
    /// What play has reached of one kind: its amounts, and the records that it has gained.
    struct Reached {
        std::map<std::string, Amount> amounts;
        std::set<std::string> records;

        bool operator==(const Reached&) const = default;
    };
    std::map<std::string, Reached> kinds;
    double coins;

    explicit Progress(const Root& root) : coins(Coins(root))
    {
        const Scripts::DataModels::GameData& data = root.Value();
        for (const auto& [key, quest] : data.Quests->Lookup()) {
            kinds["quest"].amounts["started " + key] = {double(quest->Started->Value())};
            kinds["quest"].amounts["step of " + key] = {double(quest->StepIndex->Value())};
        }
        // Each step of a quest has a record of its own from the quest's start on, so its progress never starts again.
        for (const auto& [guid, step] : data.QuestSteps->Lookup())
            kinds["quest"].amounts["progress of step " + step->QuestStepKey->Value().value_or("") + " " + guid] = {
                step->Progress->Value()};
        for (const auto& [key, construction] : data.Constructions->Lookup())
            kinds["building"].amounts["level of building " + key] = {double(construction->Level->Value())};
        for (const auto& [key, upgrade] : data.Upgrades->Lookup())
            kinds["upgrade"].amounts["level of " + key] = {double(upgrade->Level->Value()), upgrade->Exp->Value()};
        for (const auto& [key, training] : data.Trainings->Lookup())
            kinds["training"].amounts["progress of " + key] = {training->AllTimeProgress->Value()};
        for (const auto& [key, combo] : data.Combos->Lookup()) {
            kinds["combo"].records.insert("combo " + key);
            kinds["combo"].amounts["rarity of combo " + key] = {double(combo->Rarity->Value())};
        }
        for (const auto& [key, item] : data.Items->Lookup()) {
            kinds["item"].records.insert("item " + key);
            kinds["item"].amounts["level of item " + key] = {double(item->Level->Value())};
        }
    }

    /// Whether the other holds at least all of this.
    ::testing::AssertionResult ReachedBy(const Progress& other) const
    {
        for (const auto& [kind, reached] : kinds) {
            const Reached& now = other.Of(kind);
            for (const auto& [key, amount] : reached.amounts)
                if (const auto found = now.amounts.find(key); found == now.amounts.end() || found->second < amount)
                    return ::testing::AssertionFailure()
                           << key << " went back from " << fmt::format("{}", fmt::join(amount, ", ")) << " to "
                           << (found == now.amounts.end() ? std::string("nothing")
                                                          : fmt::format("{}", fmt::join(found->second, ", ")));
            for (const std::string& record : reached.records)
                if (!now.records.contains(record))
                    return ::testing::AssertionFailure() << record << " is gone";
        }
        return ::testing::AssertionSuccess();
    }

    /// Whether anything was played between this and the other, coins and all.
    bool DiffersFrom(const Progress& other) const { return AdvancedFrom(other) || coins != other.coins; }

    /// Whether a quest, a building, an upgrade, a training, a combo or an item moved on between this and the other.
    bool AdvancedFrom(const Progress& other) const { return kinds != other.kinds; }

    /// The kinds of which something moved on between this and the other.
    std::set<std::string> KindsMovedFrom(const Progress& other) const
    {
        std::set<std::string> moved;
        for (const auto& [kind, reached] : kinds)
            if (reached != other.Of(kind))
                moved.insert(kind);
        return moved;
    }

    /// What it holds of the kind, which is nothing when it holds none.
    const Reached& Of(const std::string& kind) const
    {
        static const Reached None;
        const auto found = kinds.find(kind);
        return found == kinds.end() ? None : found->second;
    }
};

/// What one camp keeps in the preference store: how many of each of its enemies are left, and when it refills.
struct CampState {
    static constexpr std::int64_t NoRefill = Scripts::Spawners::SpawnerCamp::NoRefresh;
    std::map<std::string, int> left;
    /// The moment of the next refill, NoRefill when none is pending; nothing when the store holds none.
    std::optional<std::int64_t> refill;

    bool RefillPending() const { return refill.value_or(NoRefill) != NoRefill; }
    bool operator==(const CampState&) const = default;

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

/// The camps of the preference store in the file; none when there is no file.
CampStates CampsInFile(const fs::path& preferences)
{
    const auto text = Files::Read(preferences);
    return text ? CampsIn(*text) : CampStates{};
}

/// Whether a camp of the earlier ones lost an enemy or was refilled by the later ones; a camp that the later ones
/// first hold is none.
bool AnyCampMoved(const CampStates& earlier, const CampStates& later)
{
    return std::ranges::any_of(earlier, [&](const auto& camp) {
        const auto now = later.find(camp.first);
        return now != later.end() && now->second != camp.second;
    });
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
        for (File& file : files) {
            if (!file.Look())
                continue;
            if (file.path == preferences)
                FollowCamps(file.last);
            else
                CheckWhole(file.last);
        }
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

    /// Whether every version of the main file seen so far loaded whole, its hash and all: each save is written beside
    /// it and renamed over it.
    ::testing::AssertionResult MainWasAlwaysWhole() const
    {
        if (tornMain)
            return ::testing::AssertionFailure() << *tornMain;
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

    void CheckWhole(const std::string& version)
    {
        if (tornMain)
            return;
        const std::shared_ptr<Root> root =
            TryLoad({reinterpret_cast<const std::uint8_t*>(version.data()), version.size()});
        if (!root || !root->HashMatched())
            tornMain = fmt::format("a version of {} bytes of the main file {}", version.size(),
                                   root ? "has a hash that does not match" : "does not load");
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
    std::optional<std::string> campsWentBack, tornMain;
};

TEST_F(LegacySave, KilledAgainAndAgainInPlayLeavesAFileThatLoadsWithEverythingSaved)
{
    const fs::path preferences = options.dataFolder / "preferences.json";
    // A new game, in which the player gets on before each kill from the file that the last one left.
    Launch("legacy");
    Quit();
    // What a kill must not take back. Each kind of it moves on before the kills, in the player's play and in the
    // program's, and must be seen in the file that loads after one; else the checks of that kind hold of nothing.
    std::map<std::string, int> movesKept;
    for (const char* kind : {"quest", "camp", "combo", "item", "upgrade", "training"})
        movesKept[kind] = 0;
    const LoadedFile newGame = LoadAsTheGameDoes();
    ASSERT_TRUE(newGame.root);
    Progress lastKept(*newGame.root);
    CampStates campsKept = CampsInFile(preferences);
    int killsInPlay = 0, playedBeforeTheKill = 0, advancedBeforeTheKill = 0;
    // How long a kill in play waits for its saves at most. The sanitizers play some fifteen times slower and reach a
    // long stretch's saves in no minute, so they stop at a third of it, which keeps the six kills well inside the
    // tests' time limit on a loaded machine; VARDELLO_KILL_STRETCH_SECONDS=60 gives them the release build's.
    const std::chrono::seconds stretch(
        NumberFromEnvironment("VARDELLO_KILL_STRETCH_SECONDS", UnderSanitizers ? 20 : 60));
    for (int kill = 0; kill < 6 * rounds && !HasFailure(); ++kill) {
        // A quest, a combo, an item, an upgrade, a training and a camp move on.
        Launch("legacy");
        PlayABit();
        Quit();
        const LoadedFile played = LoadAsTheGameDoes();
        ASSERT_TRUE(played.root && played.root->HashMatched()) << played.path.filename() << " after the play";
        const Progress before(*played.root);
        // The watch follows the load and the saves by their info lines.
        Program game({"--headless", "--verbose", "--scene", "legacy-autoplay", "--data-dir", options.dataFolder,
                      "--seed", std::to_string(random.NextBits())},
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
            ASSERT_GE(watch.WaitForSaves(saves, stretch), 1) << game.Output();
            if (kill % 2 == 0)
                watch.WaitForAWriteToBegin(Temp());
            else
                watch.LookFor(random.Range(0, 20'000) * 1us);
        }
        watch.Look();
        game.Signal(SIGKILL);
        ASSERT_EQ(game.Wait(), 128 + SIGKILL) << game.Output();
        EXPECT_THAT(game.Output(), ::testing::Not(::testing::HasSubstr("error: "))) << "at kill " << kill;
        EXPECT_TRUE(watch.MainWasAlwaysWhole()) << "before kill " << kill;

        // Each save is written whole beside the main file and renamed over it, so whichever file loads is whole.
        const LoadedFile loaded = LoadAsTheGameDoes();
        ASSERT_TRUE(loaded.root) << "no file loads after kill " << kill;
        ASSERT_TRUE(loaded.root->HashMatched())
            << loaded.path.filename() << " loads after kill " << kill << ", but its hash does not match";
        const Progress after(*loaded.root);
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
        std::set<std::string> moved = after.KindsMovedFrom(lastKept);
        const CampStates camps = CampsInFile(preferences);
        if (AnyCampMoved(campsKept, camps))
            moved.insert("camp");
        for (auto& [kind, moves] : movesKept)
            moves += moved.contains(kind);
        lastKept = after;
        campsKept = camps;
    }
    // Most of the kills come in the middle of play, not in a game that stands still, and half of them after more
    // than coins moved on.
    EXPECT_GE(playedBeforeTheKill, (killsInPlay + 1) / 2);
    EXPECT_GE(advancedBeforeTheKill, killsInPlay / 2);
    for (const auto& [kind, moves] : movesKept)
        EXPECT_GE(moves, 1) << "no " << kind << " moved on and was kept through a kill";
    EXPECT_TRUE(StartsPlayable());
}

} // namespace
