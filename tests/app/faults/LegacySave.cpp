/*
 * Makes, damages and checks save files of the older game for the fault tests. The free functions
 * move raw bytes between disk and the save tree and read the wallet from either a loaded tree or
 * the running game. Fixture methods build on them: some play through the full scene and return the
 * bytes left after quitting, while another starts a bare root on given bytes and compares what it
 * saves with what it held. Live models are read between a start and the matching quit or destroy,
 * and random choices come from the fixture's one stream, so the order of draws is part of a test's
 * input.
 */
#include "app/faults/LegacySave.h"

#include "app/faults/LateOlderGame.h"
#include "content/legacy/LegacyFighters.h"
#include "engine/platform/Files.h"
#include "engine/scene/Scenes.h"
#include "foundation/services/LegacyService.h"
#include "legacy/core/Initializer.h"
#include "legacy/core/RecordGuids.h"
#include "legacy/core/Ticker.h"
#include "legacy/core/UserDataService.h"
#include "legacy/models/combos/CombosModel.h"
#include "legacy/models/energy/EnergyModel.h"
#include "legacy/models/items/ItemsModel.h"
#include "legacy/models/quests/QuestsModel.h"
#include "legacy/models/trainings/TrainingsModel.h"
#include "legacy/models/upgrades/UpgradesModel.h"
#include "legacy/units/Enemy.h"
#include "legacy/units/spawners/Spawner.h"

namespace Testing {

using namespace Vardello;
namespace fs = std::filesystem;
namespace Scripts = ::Content::Scripts;

Bytes ReadBytes(const fs::path& path)
{
    const auto contents = Files::Read(path);
    // A file that cannot be read and an empty one give the same result, so a caller that must tell
    // them apart has to check for existence itself.
    return contents ? Bytes(contents->begin(), contents->end()) : Bytes{};
}

void WriteBytes(const fs::path& path, std::span<const std::uint8_t> bytes)
{
    // The size goes along with the pointer, so zero bytes inside a damaged file are written like
    // the others and do not end it early.
    Files::Replace(path, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

std::shared_ptr<Root> TryLoad(std::span<const std::uint8_t> bytes)
{
    // Damaged bytes are expected input here, so a parse error becomes a null result instead of
    // ending the test. A tree that parses with a wrong hash is still returned; callers that care
    // ask HashMatched.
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
    // No accepted wallet is negative, so a tree without the coin entry fails a comparison with the
    // live amount.
    return coin ? coin->Amount->Value() : -1;
}

Scripts::DataModels::CurrencyModel& Coin()
{
    return Scripts::Utils::Service<Scripts::DataModels::CurrenciesModel>::Require().Coin();
}

Bytes LegacySave::SoundFile()
{
    Launch("legacy");
    Coin().AddCurrency(random.Range(1, 1000), true);
    Quit();
    return ReadBytes(Main());
}

::testing::AssertionResult LegacySave::StartsPlayable()
{
    Relaunch();
    if (!Scenes::FindFirst<Scripts::DataModels::Initializer>())
        return ::testing::AssertionFailure() << "the older root did not start";
    // Read while the game still runs, but judged only after it has quit, so that a bad amount
    // cannot skip the quit.
    const double coins = Coin().Amount();
    RunFor(2);
    ::testing::AssertionResult playable = PlayerCanWalk();
    if (playable)
        playable = HudWorks();
    // Quits first either way, so that a bad state is not saved over the next file that is tried.
    Quit();
    // NaN compares false with everything, so the sign test alone would let it through.
    if (!std::isfinite(coins) || coins < 0)
        return ::testing::AssertionFailure() << "the wallet holds " << coins << " coins";
    return playable;
}

::testing::AssertionResult LegacySave::HudWorks()
{
    if (!ui.IsVisible("LegacyMainWindow/Stats"))
        return ::testing::AssertionFailure() << "the HUD is not shown";
    if (!ClearTheWayTo("LegacyMainWindow/Stats"))
        return ::testing::AssertionFailure() << "the HUD's stats button stays covered";
    ui.Tap("LegacyMainWindow/Stats");
    RunFor(0.3f);
    // The result is kept instead of returned, so that an open sheet is closed before the verdict.
    const bool opened = ui.IsVisible("LegacyUnitStatsWindow/LegacyUnitStatView/Name") &&
                        !ui.TextOf("LegacyUnitStatsWindow/LegacyUnitStatView/Value").empty();
    if (ui.IsVisible("LegacyUnitStatsWindow/Close"))
        ui.Tap("LegacyUnitStatsWindow/Close");
    RunFor(0.3f);
    if (!opened || ui.IsVisible("LegacyUnitStatsWindow/LegacyUnitStatView"))
        return ::testing::AssertionFailure() << "the stats sheet does not open and close from the HUD";
    return ::testing::AssertionSuccess();
}

std::vector<std::pair<const char*, Bytes>> LegacySave::NewAndLateFiles()
{
    EraseData();
    Bytes sound = SoundFile();
    // The late game must not start from the new game's save.
    EraseData();
    return {{"new", std::move(sound)}, {"late", LateFile()}};
}

Bytes LegacySave::LateFile()
{
    Launch("legacy");
    PlayTheOlderGameFarOn(random);
    RunFor(1);
    Quit();
    return ReadBytes(Main());
}

bool LegacySave::TakesThisStart()
{
    constexpr float ShareUnderSanitizers = 0.05f;
    // Without sanitizers the left side decides and nothing is drawn, so the same seed gives later
    // draws other values in the two kinds of build.
    return !UnderSanitizers || random.Value() < ShareUnderSanitizers;
}

::testing::AssertionResult LegacySave::RootStartsFrom(std::span<const std::uint8_t> file, const Bytes* backup)
{
    // Without the files that earlier starts set aside.
    fs::remove_all(Folder());
    WriteBytes(Main(), file);
    fs::remove(Temp());
    if (backup)
        WriteBytes(Backup(), *backup);
    else
        fs::remove(Backup());
    // The configurations are kept in the fixture, so further starts in the same test reuse them.
    if (configs.empty()) {
        configs = Vardello::Content::LoadLegacyConfigs();
        Vardello::Content::WireLegacyFighters(configs);
    }
    Scripts::Utils::Ticker::CreateTicker();
    // Created inactive so that the configurations are in place before the root is activated.
    SceneObject& object = SceneObject::CreateInactive("Legacy Root");
    object.Add<Scripts::DataModels::Initializer>().configs = configs;
    object.SetActive(true);
    Step();
    const double coins = Coin().Amount();
    // Saved while the root still exists; the file is read back only after the root is destroyed.
    Scripts::DataModels::IUserDataService::SaveThroughSlot();
    object.DestroyNow();
    Step();
    const std::shared_ptr<Root> saved = TryLoad(ReadBytes(Main()));
    if (!saved || !saved->HashMatched())
        return ::testing::AssertionFailure() << "what the root holds does not save whole";
    // The amounts are compared exactly: 250 coins held must come back as 250, and a missing entry,
    // read as -1, fails too.
    if (!std::isfinite(coins) || coins < 0 || Coins(*saved) != coins)
        return ::testing::AssertionFailure() << "the wallet holds " << coins << " coins, and saves " << Coins(*saved);
    return ::testing::AssertionSuccess();
}

void LegacySave::PlayABit()
{
    namespace Models = Scripts::DataModels;
    // The upper bound is the size itself, so three entries give an index from 0 to 2. The list
    // must not be empty.
    const auto pick = [this](const auto& all) { return all[random.Range(0, static_cast<int>(all.size()))]; };
    FollowTheStory();
    auto& combos = Scripts::Utils::Service<Models::CombosModel>::Require();
    combos.CreateComboCheat(pick(combos.GetConfig().Entries()).key, true);
    auto& items = Scripts::Utils::Service<Models::ItemsModel>::Require();
    items.CreateChild(Models::NewRecordGuid(), pick(items.GetConfig().Entries()).key);
    pick(Scripts::Utils::Service<Models::UpgradesModel>::Require().All())->DoLevelUp(false);
    auto& energy = Scripts::Utils::Service<Models::EnergyModel>::Require();
    energy.Gain(energy.Capacity());
    // One whose count of runs still rises: a capped one stays at its cap.
    std::vector<std::shared_ptr<Models::TrainingModel>> trainings;
    // At least one training has to be below its cap, since the pick below needs an entry.
    std::ranges::copy_if(Scripts::Utils::Service<Models::TrainingsModel>::Require().All(),
                         std::back_inserter(trainings),
                         [](const auto& training) { return !training->AtMaxProgress(); });
    const auto& training = pick(trainings);
    training->StartTraining();
    training->SetManualProgress(random.Range(0.1f, 1.f));
    training->FinishTraining();
    // Comes after the model changes, so that the wallet's save carries them; the enemy falls only
    // after this call.
    Coin().AddCurrency(random.Range(1, 100), true);
    FellAnEnemy();
}

void LegacySave::FollowTheStory()
{
    namespace Models = Scripts::DataModels;
    const auto& quests = Scripts::Utils::Service<Models::QuestsModel>::Require();
    if (!quests.ActiveQuests().empty()) {
        quests.ActiveQuests().front()->AddProgress(1);
        // One call makes one move: a quest started now gains its first progress on a later call.
        return;
    }
    const auto next = std::ranges::find_if(quests.All(), [](const auto& quest) { return !quest->Started(); });
    // With every quest started and none under way, the story stays as it is.
    if (next != quests.All().end())
        (*next)->StartQuest();
}

void LegacySave::FellAnEnemy()
{
    RunFor(1);
    for (Scripts::Spawners::Spawner* camp : Scenes::FindAll<Scripts::Spawners::Spawner>())
        for (const auto& enemy : camp->AliveEnemies())
            if (enemy && !enemy->IsDead()) {
                // Ten times the full health, so 1000 damage for an enemy with 100, whatever it has
                // left.
                enemy->ApplyDamage(10 * enemy->MaxHealth(), 1, Scripts::Units::Unit::AttackTypes::Melee, nullptr, {},
                                   true);
                RunFor(1);
                // Leaves both loops after one enemy, so the list that its death may change is not
                // walked further.
                return;
            }
}

std::map<std::string, Json> LegacySave::Camps() const
{
    std::map<std::string, Json> camps;
    const auto text = Files::Read(options.dataFolder / "preferences.json");
    // No preference file means no camp entries, not a failure.
    if (!text)
        return camps;
    const Json stored = Json::Parse(*text);
    for (const auto& [key, value] : stored.AsObject())
        if (key.starts_with("spawner_"))
            camps.emplace(key, value);
    return camps;
}

LoadedFile LegacySave::LoadAsTheGameDoes() const
{
    // A file that exists but does not load is passed over: with a damaged main file and a sound
    // temporary one, the temporary one is returned and the backup is not read.
    for (const fs::path& file : {Main(), Temp(), Backup()})
        if (fs::exists(file))
            if (std::shared_ptr<Root> loaded = TryLoad(ReadBytes(file)))
                return {file, std::move(loaded)};
    return {};
}

} // namespace Testing
