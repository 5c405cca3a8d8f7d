/*
 * Runs one training station: a spin costs energy and pays stat experience, a level costs gold, and
 * training swaps the player for a dummy. TrySpin charges and draws, and BeginSpin then fixes the
 * rewards and keeps the result in owed with spinInProgress set. ApplyRewards later ends the spin
 * and pays it. The two states are separate because OnPause may pay owed while the reels still
 * turn. The saved level and jackpot count exist only from OnStart on; before that the getters
 * report level 1 and count 0, and TrySpin and TryUpgrade refuse.
 */
#include "economy/slot_trainer/SlotTrainerStation.h"

#include "combat/units/PlayerController.h"
#include "economy/slot_trainer/SlotTrainerBalance.h"
#include "economy/slot_trainer/SlotTrainerCache.h"
#include "economy/slot_trainer/SlotTrainerGroundRing.h"
#include "economy/slot_trainer/TrainingStage.h"
#include "economy/wallet/CurrenciesModel.h"
#include "engine/render/Camera.h"
#include "foundation/analytics/AnalyticsEvents.h"
#include "world/interaction/InteractableOutline.h"
#include "world/map/MapZone.h"

namespace Vardello::SlotTrainer {

namespace Tuning = Balance::SlotTrainerBalance;

namespace {

// Both the lock and the unlock in BenchPlayer pass this key, so the two calls have to keep using
// the same one.
constexpr const char* MovementLockReason = "slot_trainer";

/// The dummy stands in for the player while the screen is open.
void BenchPlayer(bool benched)
{
    PlayerController* player = Service<PlayerController>::Get();
    if (!player)
        return;
    player->SetForceHidden(benched);
    // The argument says whether the model is visible, despite the method's name, hence the
    // negation.
    player->HideModel(/*visible=*/!benched);
    if (benched)
        player->LockMovement(MovementLockReason);
    else
        player->UnlockMovement(MovementLockReason);
}

} // namespace

void SlotTrainerStation::OnCreate()
{
    ABuilding::OnCreate();
    if (previewCamera)
        previewCamera->SetEnabled(false);
}

void SlotTrainerStation::OnStart()
{
    // Both save names contain stationKey, so a station whose key is changed no longer reads its
    // earlier progress.
    level.emplace(fmt::format("SlotTrainer_{}_Level", stationKey), 1);
    spinsSinceJackpot.emplace(fmt::format("SlotTrainer_{}_SpinsSinceJackpot", stationKey), 0);
    SlotTrainerCache::Instance().RegisterOrReplace(stationKey, this);
    EnsureGroundRing();
}

// Pays through Grant instead of ApplyRewards, so spinInProgress stays set. When the reels stop,
// ApplyRewards finds owed empty, skips the payment and still raises OnSpinComplete. Coming back
// from the background does nothing here.
void SlotTrainerStation::OnPause(bool paused)
{
    // A game in the background may be killed without another word. The reels still finish, and then pay nothing more.
    if (PlayerController* player = Service<PlayerController>::Get(); paused && owed && player)
        Grant(*owed, *player);
}

void SlotTrainerStation::OnQuit()
{
    FinishSpin();
}

void SlotTrainerStation::OnDestroy()
{
    SlotTrainerCache::Instance().Unregister(stationKey, this);
}

bool SlotTrainerStation::IsZoneOpen() const
{
    const Map::MapZone* zone = Map::MapZonesCache::Instance().Get(zoneKey);
    return !zone || zone->IsOpen();
}

std::string SlotTrainerStation::GetDescription() const
{
    // The first stat with a base above 0 names the station, in the order hands, legs, jump. One
    // that trains both hands and legs is described by hands alone.
    for (const char* stat : {SlotSymbolNames::HANDS, SlotSymbolNames::LEGS, SlotSymbolNames::JUMP})
        if (Tuning::GetStationStatBase(stationKey, stat) > 0)
            return fmt::format("Increase {} Damage and HP", stat);
    return "Unknown training station";
}

int SlotTrainerStation::Level() const
{
    // Clamped on reading, so a saved level outside the range does no harm to prices and rewards:
    // with a maximum of 10, a stored 14 reads as 10 and a stored 0 as 1.
    return level ? Clamp(level->Value(), 1, GetMaxLevel()) : 1;
}

int SlotTrainerStation::GetMaxLevel() const
{
    return Tuning::GetMaxLevel(stationKey);
}

Cost SlotTrainerStation::GetUpgradeCost() const
{
    // Does not look at the maximum: at the top level this asks for the price of a level beyond it.
    // TryUpgrade compares the levels before it gets here.
    return Tuning::GetPrice(stationKey, Level() + 1);
}

bool SlotTrainerStation::TryUpgrade()
{
    PlayerController* player = Service<PlayerController>::Get();
    // TrySpend stands last because it takes the gold; a refusal for any of the earlier reasons
    // costs nothing.
    if (!level || Level() >= GetMaxLevel() || !player ||
        !CurrenciesModelExtensions::TrySpend(player->wallet.get(), GetUpgradeCost()))
        return false;
    // Counts on from the clamped level, not the stored one: a stored 0 reads as 1 and becomes 2.
    level->SetValue(Level() + 1);
    return true;
}

StatDepend SlotTrainerStation::CurrentReward() const
{
    return Tuning::GetReward(stationKey, Level());
}

StatDepend SlotTrainerStation::NextLevelReward() const
{
    return Tuning::GetReward(stationKey, Level() + 1);
}

int SlotTrainerStation::EnergyConsume() const
{
    return Tuning::GetEnergyCost(stationKey);
}

std::vector<std::string> SlotTrainerStation::GetUnlockedSymbols() const
{
    // Works on a copy, so locked symbols stay in availableSymbols for later levels. The removal
    // keeps the reel order.
    std::vector<std::string> symbols = availableSymbols;
    std::erase_if(symbols,
                  [this](const std::string& key) { return !Tuning::IsStatUnlocked(stationKey, Level(), key); });
    return symbols;
}

int SlotTrainerStation::SpinsSinceJackpot() const
{
    // The upper clamp keeps SpinsUntilGuaranteedJackpot from going below 0 when the saved count is
    // too high.
    return spinsSinceJackpot ? Clamp(spinsSinceJackpot->Value(), 0, Tuning::GuaranteedJackpotEvery) : 0;
}

int SlotTrainerStation::SpinsUntilGuaranteedJackpot() const
{
    // If a jackpot were guaranteed every 10 spins, a fresh station would give 10, and one with 9
    // misses in a row would give 1, which makes its next spin the guaranteed one.
    return Tuning::GuaranteedJackpotEvery - SpinsSinceJackpot();
}

std::optional<SlotSpinResult> SlotTrainerStation::TrySpin(PlayerController& player)
{
    // Has to come before SpendEnergy, or a refused spin would still cost energy.
    if (spinInProgress || !spinsSinceJackpot)
        return std::nullopt;
    const int cost = EnergyConsume();
    if (!player.SpendEnergy(static_cast<float>(cost))) {
        Log::Info("[SlotTrainer] Not enough energy");
        return std::nullopt;
    }
    Analytics::Send(SlotSpinEvent(stationKey, cost));

    // The test is <= 1 and not == 1 because a count that sits at its upper clamp gives 0.
    SlotSpinResult result = Tuning::CalculateSpinResult(GetUnlockedSymbols(), SpinsUntilGuaranteedJackpot() <= 1);
    // Saved at the draw and not at the payout, so leaving the game while the reels turn does not
    // lose the step. A jackpot sets the count back to 0 whether or not it was the guaranteed one.
    spinsSinceJackpot->SetValue(Tuning::IsJackpot(result.comboType) ? 0 : SpinsSinceJackpot() + 1);
    return BeginSpin(std::move(result));
}

SlotSpinResult SlotTrainerStation::DebugForceSpin(const std::array<std::string, 3>& symbols)
{
    // A spin still in progress is paid first, because BeginSpin overwrites owed.
    FinishSpin();
    return BeginSpin(SlotSpinResult::Create(symbols[0], symbols[1], symbols[2]));
}

SlotSpinResult SlotTrainerStation::BeginSpin(SlotSpinResult result)
{
    // The rewards are fixed at the level of this moment, so an upgrade bought while the reels turn
    // does not change this spin. The caller's copy and owed hold the same amounts.
    Tuning::CalculateRewards(result, stationKey, Level());
    spinInProgress = true;
    owed = result;
    return result;
}

void SlotTrainerStation::ApplyRewards(const SlotSpinResult& result, PlayerController& player)
{
    // The flag is cleared before anything else happens, so a second call ends here, and a listener
    // of OnSpinComplete can already start the next spin.
    if (!std::exchange(spinInProgress, false))
        return;
    // Empty when OnPause has already paid this spin; the rest of the ending still runs.
    if (owed)
        Grant(result, player);
    if (stage && IsTraining())
        stage->ActOutSpin();
    OnSpinComplete.Raise();
}

void SlotTrainerStation::FinishSpin()
{
    // If owed was paid earlier, an empty result stands in for it, which ApplyRewards does not
    // grant because it tests owed itself.
    if (PlayerController* player = Service<PlayerController>::Get())
        ApplyRewards(owed.value_or(SlotSpinResult()), *player);
    // Needed when there is no player: ApplyRewards did not run, and a flag left set would make
    // TrySpin refuse from then on.
    spinInProgress = false;
}

// Takes the result by value because OnPause passes *owed, which the reset below destroys; a
// reference would then point at a dead object. The reset comes before the payment, so the same
// spin cannot be granted again.
void SlotTrainerStation::Grant(SlotSpinResult result, PlayerController& player)
{
    owed.reset();
    const StatDepend& exp = result.reward;
    player.AddStatsExp(exp.Hands, exp.Legs, exp.Spin, exp.Jump, exp.HP);
    if (result.HasEnergyReward())
        player.AddEnergy(result.energyRestore);
}

void SlotTrainerStation::StartTraining()
{
    // A second start would record the already hidden visuals as the ones to bring back.
    if (IsTraining())
        return;
    // Has to be read before the visuals are hidden. Holding a value here is also what makes
    // IsTraining true.
    beforeTraining = InteractionVisuals{interactableOutline && interactableOutline->IsOutlined(),
                                        groundRing && groundRing->Object().IsActiveSelf()};
    ShowInteractionVisuals({false, false});
    BenchPlayer(true);
    // The stage needs the camera to avoid disabling an object that contains it.
    if (stage)
        stage->Begin(previewCamera ? &previewCamera->Object() : nullptr);
}

void SlotTrainerStation::StopTraining()
{
    // Emptied before FinishSpin, so IsTraining is already false and the last spin pays without
    // being acted out on a stage that is about to end.
    const std::optional<InteractionVisuals> visuals = std::exchange(beforeTraining, std::nullopt);
    FinishSpin();
    // Without a training to undo, only the spin is finished; the player and the visuals are left
    // as they are.
    if (!visuals)
        return;
    if (stage)
        stage->End();
    ShowInteractionVisuals(*visuals);
    BenchPlayer(false);
}

void SlotTrainerStation::OnPlayerEnter()
{
    ABuilding::OnPlayerEnter();
    if (groundRing)
        groundRing->SetExpanded(true);
}

void SlotTrainerStation::OnPlayerExit()
{
    ABuilding::OnPlayerExit();
    if (groundRing)
        groundRing->SetExpanded(false);
}

void SlotTrainerStation::EnsureGroundRing()
{
    if (groundRing || !autoCreateGroundRing)
        return;
    groundRing = Object().AddChild("GroundRing").Add<SlotTrainerGroundRing>();
    groundRing->centerOffset = groundRingOffset;
    if (groundRingRadius > 0)
        groundRing->baseRadius = groundRingRadius;
}

void SlotTrainerStation::ShowInteractionVisuals(InteractionVisuals visuals)
{
    if (interactableOutline)
        interactableOutline->SetOutlined(visuals.outlineEnabled);
    if (groundRing) {
        // Collapsed when hiding and when bringing back alike, so after training the ring stays
        // small until the next OnPlayerEnter.
        groundRing->SetExpanded(false);
        groundRing->Object().SetActive(visuals.ringActive);
    }
}

} // namespace Vardello::SlotTrainer
