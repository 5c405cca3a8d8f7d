/*
 * Starts the game in OnCreate, in an order that matters: the saved cells come first, then the root
 * is published, the quests are initialised and the parts that depend on them are built. Afterwards
 * it keeps the time at which the player was last online, in memory each frame and saved on pause
 * and on quit.
 */
#include "world/root/GameManager.h"

#include "engine/core/Localisation.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Screen.h"
#include "engine/scene/Scenes.h"
#include "foundation/analytics/Analytics.h"
#include "foundation/analytics/AnalyticsEvents.h"
#include "foundation/services/TimeService.h"
#include "world/root/EnergyCapBonuses.h"

namespace Vardello {

namespace {

void MatchFrameRateToDisplay()
{
    // A display of 59.94 Hz gives a target of 59, while one of 120 Hz keeps 60. A rate of zero or
    // less counts as unknown and also gives 60.
    const int refreshRate = TruncateToInt(Screen::RefreshRate());
    const bool isSlowDisplay = refreshRate > 0 && refreshRate < GameManager::TARGET_FRAME_RATE;
    Time::SetTargetFrameRate(isSlowDisplay ? refreshRate : GameManager::TARGET_FRAME_RATE);
}

void ReportStart()
{
    Savable<bool> firstStartSent("analytics.first_start_sent", false);
    // The event must be built before the flag is set, or the first start would be reported as a
    // later one.
    Analytics::Send(Analytics::Events::GameStartEvent(!firstStartSent.Value(), Platform::Version()));
    if (!firstStartSent.Value())
        firstStartSent.SetValue(true);
}

} // namespace

GameManager::GameManager() = default;
// Defined here because the header only declares EnergyCapBonuses, and its unique_ptr needs the
// complete type to delete it.
GameManager::~GameManager() = default;

GameManager* GameManager::Instance()
{
    return Service<GameManager>::Get();
}

double GameManager::EnergyCapBonusFromOpenZones()
{
    return EnergyCapBonuses::FromOpenZones();
}

Quests::QuestStorage* GameManager::FindQuests()
{
    GameManager* root = Instance();
    return root ? &root->quests : nullptr;
}

void GameManager::OnCreate()
{
    Localisation::Initialise();
    // The locale is selected once, in the first update, and not during creation.
    pendingApplyLocale = true;
    CreateSavedCells();
    // Instance and FindQuests find this root only from here on, so it is published before the
    // quests are initialised.
    Service<GameManager>::Set(this);
    MatchFrameRateToDisplay();
    CreatePersistentObjects();
    quests.InitializeAll(questData.get(), questStepData.get());
    // The constructor asks at once whether the bonus quest is completed, so the quests must be
    // initialised by now. It also keeps a reference to the cell, which CreateSavedCells must have
    // made.
    energyCapBonuses = std::make_unique<EnergyCapBonuses>(quests, *energyCapFromQuestUnlocked);
    comboSlots = std::make_unique<Combat::PlayerComboSlots>();
    comboSlots->Initialize(comboSlotConditions);
    ClampStartedCombo();
    ReportStart();
}

void GameManager::OnUpdate()
{
    // Saving is left to pause and quit, which spares a write in every frame.
    lastOnlineTime->SetWithoutSave(TimeService::Now());
    if (std::exchange(pendingApplyLocale, false))
        Localisation::SelectLocale("en");
}

void GameManager::OnPause(bool paused)
{
    // A mobile system may end a paused app without a quit, so the time is saved here too.
    if (paused)
        lastOnlineTime->SetValue(TimeService::Now());
}

void GameManager::OnQuit()
{
    lastOnlineTime->SetValue(TimeService::Now());
}

void GameManager::CreateSavedCells()
{
    startedComboReceived.emplace("GameManager.startedComboReceived", false);
    lastOnlineTime.emplace("game.lastOnlineTime", TimeService::Now());
    introVideoShown.emplace("game.introVideoShown", false);
    energyCapFromQuestUnlocked.emplace("game.energyCapFromQuestUnlocked", false);
}

void GameManager::CreatePersistentObjects()
{
    for (const Template& persistent : {uiRootTemplate, eventSystemTemplate})
        if (persistent)
            Scenes::KeepAcrossScenes(persistent.Instantiate());
    if (Scenes::IsRegistered(PreviewsScene))
        Scenes::LoadAdditive(PreviewsScene);
}

void GameManager::ClampStartedCombo()
{
    // Surplus combos are dropped from the end, and a shorter list is left as it is.
    if (std::ssize(startedCombo) > Combat::PlayerComboSlots::MAX_SLOTS)
        startedCombo.resize(Combat::PlayerComboSlots::MAX_SLOTS);
}

} // namespace Vardello
