// The first opening of each window that a player of the older scene opens, drawn at 720 x 1280: its worst frame
// against the median of its later frames. Each benchmark runs once and reports through its counters.
#include "OlderGame.h"
#include "OlderScreens.h"
#include "engine/audio/Audio.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/CanvasGroup.h"
#include "foundation/services/LegacyService.h"
#include "legacy/models/energy/EnergyModel.h"
#include "legacy/models/quests/QuestsModel.h"
#include "legacy/models/trainings/TrainingsModel.h"
#include "legacy/models/upgrades/UpgradesModel.h"
#include "legacy/ui/DeathWindow.h"
#include "legacy/ui/inventory/InventoryWindow.h"
#include "legacy/ui/quests/QuestsWindow.h"
#include "legacy/ui/stats/UnitStatsWindow.h"
#include "legacy/ui/trainings/TrainingBase.h"
#include "legacy/ui/trainings/TrainingResultWindows.h"
#include "legacy/units/world/Construction.h"
#include "legacy/units/world/Npc.h"
#include "support/game/LateOlderTree.h"

namespace Vardello {
namespace {

namespace Scripts = ::Content::Scripts;

/// A window's first opening: what the player does before it, the tap or step that opens it, and the window.
struct Opening {
    std::string_view name;
    /// In a late game; otherwise in a new one.
    bool late;
    /// Draws its own frames, five seconds before the opening.
    void (*before)(BenchRun&, const OlderThumb&);
    void (*open)(const OlderThumb&);
    /// Visible at some frame of the opening.
    std::string_view shows;
    /// For a window that the tapped flow opens by itself when it ends: whether it has opened. The frame that opens it
    /// is the opening's first; none when the tap opens it at once.
    bool (*opened)() = nullptr;
};

/// Frames that a flow may take before it opens its window: ten seconds.
constexpr int MostFramesBeforeAnOpening = 600;

void Nothing(BenchRun&, const OlderThumb&) {}

template <class Window>
void Open(const OlderThumb&)
{
    Scripts::Utils::Service<Window>::Require().Open();
}

void OpenUnitStats(const OlderThumb&)
{
    auto& window = Scripts::Utils::Service<Scripts::UI::New::Stats::UnitStatsWindow>::Require();
    window.SetData(OlderGame::Player());
    window.Open();
}

/// Taps the element, then lets the window that it opens fade in. What comes before an opening is drawn as it is
/// played, so that no view of it is drawn for the first time in the opening.
void TapAndWait(BenchRun& run, const OlderThumb& thumb, std::string_view element)
{
    thumb.Tap(element);
    DrawFrames(run, 60);
}

const Scripts::Constructions::Construction& Building(std::string_view key)
{
    for (const auto* each : Scenes::FindAll<Scripts::Constructions::Construction>())
        if (each->constructionKey == key && each->trigger)
            return *each;
    throw std::runtime_error(fmt::format("no building {} with a door", key));
}

Vec3 DoorOf(std::string_view building)
{
    return Building(building).trigger->Object().Position();
}

/// A few steps out from the building's door, where its popup does not show yet.
void StepOutOf(std::string_view building)
{
    const Vec3 door = DoorOf(building);
    OlderGame::WarpTo(door + 4.f * Normalized(Flat(door - Building(building).Position())));
}

void OutsideTheDoctors(BenchRun&, const OlderThumb&)
{
    StepOutOf("doctor");
}

void IntoTheDoctors(const OlderThumb&)
{
    OlderGame::WarpTo(DoorOf("doctor"));
}

void OutsideTheBed(BenchRun&, const OlderThumb&)
{
    StepOutOf("bed");
}

void IntoTheBed(const OlderThumb&)
{
    OlderGame::WarpTo(DoorOf("bed"));
}

void AtTheHomesDoor(BenchRun&, const OlderThumb&)
{
    OlderGame::WarpTo(DoorOf("home"));
}

TrainingBase& Station(std::string_view key)
{
    TrainingBase* found = TrainingBase::Get(std::string(key));
    if (!found)
        throw std::runtime_error(fmt::format("no training station {}", key));
    return *found;
}

/// On the station, which opens its popup, with the energy to train.
void StepOnto(BenchRun& run, std::string_view station)
{
    auto& energy = Scripts::Utils::Service<Scripts::DataModels::EnergyModel>::Require();
    energy.Gain(energy.Capacity());
    OlderGame::WarpTo(Station(station).Object().Position());
    DrawFrames(run, 60);
}

/// A few steps before the gym's bench, where the gym does not notice him yet.
void BeforeTheGym(BenchRun&, const OlderThumb&)
{
    OlderGame::WarpTo(Station("gym").Object().Position() + Vec3(0, 0, -4));
}

void OntoTheGym(const OlderThumb&)
{
    OlderGame::WarpTo(Station("gym").Object().Position());
}

void AtTheGym(BenchRun& run, const OlderThumb&)
{
    StepOnto(run, "gym");
}

void AtTheKitchen(BenchRun& run, const OlderThumb&)
{
    StepOnto(run, "business_kitchen");
}

void TapStart(const OlderThumb& thumb)
{
    thumb.Tap("LegacyTrainingsPopup/Start");
}

/// The business run's reward, which its window opens a second after its bar has filled, when the run gained no level:
/// a new game's first run gains none, where a late game's kitchen gains a level with every run.
bool BusinessRewardOpened()
{
    return Scripts::Utils::Service<BusinessRewardWindow>::Require().CanvasGroup().interactable;
}

/// What a kitchen's run pays, in the window of a reward over the paused game. No flow of the game opens that window:
/// it is opened here as a flow would open it.
void OpenTrainingReward(const OlderThumb&)
{
    const auto& kitchen =
        Scripts::Utils::Service<Scripts::DataModels::TrainingsModel>::Require().Get("business_kitchen");
    const auto reward = kitchen.Reward().Values();
    if (reward.empty())
        throw std::runtime_error("the kitchen's run pays nothing");
    auto& window = Scripts::Utils::Service<RewardWindow>::Require();
    window.SetRewardInfo(reward.front().first, reward.front().second);
    window.Open();
}

/// A gym run under way, which raises its upgrade's level when it ends.
void TrainingAtTheGym(BenchRun& run, const OlderThumb& thumb)
{
    StepOnto(run, "gym");
    TapAndWait(run, thumb, "LegacyTrainingsPopup/Start");
    const auto& training = Station("gym").Training();
    const auto upgrade = training ? training->Upgrade() : nullptr;
    if (!upgrade || upgrade->AtMaxLevel())
        throw std::runtime_error("the gym's training has no level to gain");
    upgrade->AddExp(std::max(0.f, upgrade->RequiredExpToNextLevel() - upgrade->Exp() - training->ExpAmount() / 2));
}

void LeaveTheGym(const OlderThumb& thumb)
{
    thumb.Tap("LegacyTrainingWindow/Leave");
}

void NearTheSister(BenchRun& run, const OlderThumb&)
{
    for (const auto* npc : Scenes::FindAll<Scripts::Npcs::Npc>())
        if (npc->npcKey == "step_sister") {
            OlderGame::WarpTo(npc->Position() + Vec3(0, 0, -1.5f));
            DrawFrames(run, 60);
            return;
        }
    throw std::runtime_error("no sister in the yard");
}

void TapTalk(const OlderThumb& thumb)
{
    thumb.Tap("Talk");
}

void InTheInventory(BenchRun& run, const OlderThumb& thumb)
{
    TapAndWait(run, thumb, "LegacyMainWindow/Inventory");
}

void TapItem(const OlderThumb& thumb)
{
    thumb.Tap("LegacyInventoryWindow/LegacyItemView");
}

void InTheStats(BenchRun& run, const OlderThumb& thumb)
{
    TapAndWait(run, thumb, "LegacyMainWindow/Stats");
}

void TapDetails(const OlderThumb& thumb)
{
    thumb.Tap("LegacyUnitStatsWindow/LegacyUnitStatView/Details");
}

/// The first fight's quest picked in the log, whose step has a camp to show.
void AtAQuest(BenchRun& run, const OlderThumb& thumb)
{
    Scripts::Utils::Service<Scripts::DataModels::QuestsModel>::Require().Get("quest_test_kill_punk").StartQuest();
    DrawFrames(run, 60);
    TapAndWait(run, thumb, "LegacyMainWindow/Quests");
    TapAndWait(run, thumb, "LegacyQuestsWindow/LegacyQuestItemView");
}

void TapLocate(const OlderThumb& thumb)
{
    thumb.Tap("LegacyQuestsWindow/Locate");
}

constexpr std::array Openings{
    Opening{"Inventory", true, Nothing, Open<Scripts::UI::New::Inventory::InventoryWindow>, "LegacyInventoryWindow"},
    Opening{"Quests", true, Nothing, Open<Scripts::UI::New::Quests::QuestsWindow>, "LegacyQuestsWindow"},
    Opening{"UnitStats", true, Nothing, OpenUnitStats, "LegacyUnitStatsWindow"},
    Opening{"Death", true, Nothing, Open<Scripts::UI::New::DeathWindow>, "LegacyDeathWindow"},
    Opening{"ConstructionPopup", true, OutsideTheDoctors, IntoTheDoctors, "LegacyDoctorPopup/Content"},
    Opening{"Construction", true, AtTheHomesDoor,
            [](const OlderThumb& thumb) { thumb.Tap("LegacyHomePopup/Content/Open"); }, "LegacyConstructionWindow"},
    Opening{"TrainingsPopup", true, BeforeTheGym, OntoTheGym, "LegacyTrainingsPopup"},
    Opening{"TrainingMiniGame", true, AtTheGym, TapStart, "LegacyTrainingWindow"},
    Opening{"TrainingResult", true, TrainingAtTheGym, LeaveTheGym, "LegacyTrainingLevelUpWindow"},
    Opening{"Business", true, AtTheKitchen, TapStart, "LegacyBusinessWindow"},
    Opening{"QuestDialogue", false, NearTheSister, TapTalk, "LegacyQuestsDialogWindow"},
    Opening{"ItemInfo", true, InTheInventory, TapItem, "LegacyItemInfoWindow"},
    Opening{"StatDetails", true, InTheStats, TapDetails, "LegacyStatDetailsWindow"},
    Opening{"FocusCamera", false, AtAQuest, TapLocate, "LegacyFocusCameraWindow"},
    Opening{"BedPopup", true, OutsideTheBed, IntoTheBed, "LegacyBedPopup/Content"},
    Opening{"BusinessReward", false, AtTheKitchen, TapStart, "LegacyBusinessRewardWindow", BusinessRewardOpened},
    Opening{"TrainingReward", true, Nothing, OpenTrainingReward, "LegacyRewardWindow"},
};

/// The opening five seconds after what comes before it, the launch's frames long past.
void OlderFirstOpening(benchmark::State& state, const Opening& opening)
{
    BenchRun run;
    Audio::OpenLoopbackDevice();
    const OlderGame game(run);
    if (opening.late)
        Testing::MakeTheOlderGameLate();
    const OlderThumb thumb;
    bool shown = false;
    try {
        opening.before(run, thumb);
        DrawFrames(run, 300);
        if (thumb.Sees(opening.shows))
            throw std::runtime_error(fmt::format("{} was open before its opening", opening.shows));
        const auto watch = [&] { shown = shown || thumb.Sees(opening.shows); };
        const std::function<bool()> opened = opening.opened;
        MeasureFirstOpening(
            state, run, [&] { opening.open(thumb); }, watch, opened, MostFramesBeforeAnOpening);
    } catch (const std::runtime_error& error) {
        return state.SkipWithError(error.what());
    }
    if (!shown)
        state.SkipWithError(fmt::format("{} did not open", opening.shows).c_str());
}

[[maybe_unused]] const bool registered = [] {
    for (const Opening& opening : Openings)
        benchmark::RegisterBenchmark(fmt::format("OlderFirstOpening/{}", opening.name).c_str(),
                                     [&opening](benchmark::State& state) { OlderFirstOpening(state, opening); })
            ->Apply(RunOnce);
    return true;
}();

} // namespace
} // namespace Vardello
