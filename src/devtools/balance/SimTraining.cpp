/*
 * Decides whether and where the simulated player trains, and plays out the slot spins that
 * training consists of. PlanTraining checks energy, stations and the pause between sessions, then
 * asks for a decision and a station. DoTrainingSession takes the price, spins, grants experience
 * and restored energy, and counts the session down. The session lives in the player as a station
 * key and a number of spins left, while the jackpot count lives in the station. TrainForSurvival
 * repeats such spins in a loop without consulting PlanTraining.
 */
#include "devtools/balance/SimTraining.h"

#include "devtools/balance/BalanceSimWorld.h"
#include "devtools/balance/SimMath.h"
#include "economy/slot_trainer/SlotTrainerBalance.h"

namespace Vardello::BalanceSimulator {

namespace Tuning = Balance::SlotTrainerBalance;

namespace {

/// Per decision: when energy is short, and when nothing else speaks for training.
constexpr float LowEnergyTrainingChance = 0.05f;
constexpr float IdleTrainingChance = 0.25f;

bool FightsDragOn(const BalanceSimWorld& world)
{
    constexpr int RecentFights = 20;
    // The floor matters for a negative goal, which even a median of 0 would otherwise exceed.
    return world.fights.GetRecentMedianFightSeconds(RecentFights) > std::max(world.cfg.goalMedianFightSeconds, 0.0001f);
}

float Usefulness(const StatDepend& reward, bool needsHealth, bool needsDamage)
{
    if (!needsHealth && !needsDamage)
        return 0.1f * reward.Total();
    return (needsHealth ? 1.25f * reward.HP : 0) +
           (needsDamage ? reward.Hands + reward.Legs + 0.5f * (reward.Spin + reward.Jump) : 0);
}

SlotTrainer::SlotSpinResult Spin(SimTrainingStation& station, RandomStream& rng)
{
    const Tuning::Dice dice{[&rng] { return static_cast<float>(rng.NextDouble()); },
                            [&rng](int count) { return rng.Range(0, count); }};
    // The count covers earlier spins only, hence the minus one: if the guarantee were every 10
    // spins, nine misses would make the tenth spin due.
    const bool isJackpotDue = station.slotSpinsSinceJackpot >= Tuning::GuaranteedJackpotEvery - 1;
    SlotTrainer::SlotSpinResult result = Tuning::CalculateSpinResult(station.slotAvailableSymbols, isJackpotDue, dice);
    station.slotSpinsSinceJackpot = Tuning::IsJackpot(result.comboType) ? 0 : station.slotSpinsSinceJackpot + 1;
    Tuning::CalculateRewards(result, station.key, station.level);
    return result;
}

void GrantExp(BalanceSimWorld& world, const SimTrainingStation& station, const StatDepend& exp)
{
    world.trainingExp = world.trainingExp.Add(exp);
    world.trainingPointsByStation[station.key] += exp.Total();
    if (world.cfg.enableStatProgressionFromTraining) {
        // Experience goes in first because the derived stats are worked out from it.
        world.player.AddExp(exp);
        world.player.RecalculatePlayerDerivedStats(world.cfg);
    }
}

void FinishSpin(BalanceSimWorld& world)
{
    SimPlayer& player = world.player;
    player.trainingLockRemaining = std::max(player.trainingLockRemaining, world.cfg.trainingExerciseDurationSeconds);
    // Within a session the next spin may follow as soon as the lock allows; only the last spin
    // adds the pause between sessions.
    player.nextTrainingAllowedAt = world.time;
    if (--player.slotTrainerSpinsRemaining <= 0) {
        player.DropTrainingSession();
        player.nextTrainingAllowedAt += std::max(world.cfg.minSecondsBetweenTrainingSessions, 0.f);
    }
}

} // namespace

bool CanStartTraining(const BalanceSimWorld& world)
{
    return world.energy >= world.cfg.minEnergyToStartTraining;
}

bool ShouldTrainNow(BalanceSimWorld& world)
{
    const BalanceSimConfig& cfg = world.cfg;
    if (!cfg.enableTraining)
        return false;
    // A running session goes on regardless of health, and without a random draw.
    if (world.player.IsInTrainingSession())
        return true;
    if (world.player.HpFraction() < Clamp01(cfg.avoidTrainingIfHpBelowPercent))
        return false;
    if (!cfg.enableTrainingAI)
        return world.Chance(cfg.chanceToTrainWhenPossible);
    if (world.energy < std::max(cfg.minEnergyToStartTraining, cfg.trainIfEnergyAbove))
        return world.Chance(LowEnergyTrainingChance);
    // The chance is drawn only when neither deaths nor slow fights call for training, so the order
    // of these tests affects the random sequence.
    return world.IsOnDeathStreak() || FightsDragOn(world) || world.Chance(IdleTrainingChance);
}

SimTrainingStation* PickTrainingStationForGoal(BalanceSimWorld& world)
{
    if (!world.cfg.enableTrainingAI)
        return PickNearestTrainingStation(world);

    SimPlayer& player = world.player;
    if (player.IsInTrainingSession()) {
        const auto current =
            std::ranges::find(world.trainingStations, player.slotTrainerStationKey, &SimTrainingStation::key);
        if (current != world.trainingStations.end())
            return &*current;
        // The session's station is no longer in the list, so the session ends and a new station is
        // chosen below.
        player.DropTrainingSession();
    }

    const bool needsHealth = world.IsOnDeathStreak(), needsDamage = FightsDragOn(world);
    Best<SimTrainingStation> best;
    for (SimTrainingStation& station : world.trainingStations)
        best.Offer(station, Usefulness(Tuning::GetReward(station.key, station.level), needsHealth, needsDamage) -
                                0.01f * DistanceXZ(player.pos, station.pos));
    return best.winner;
}

SimTrainingStation* PickNearestTrainingStation(BalanceSimWorld& world)
{
    Best<SimTrainingStation> nearest;
    for (SimTrainingStation& station : world.trainingStations)
        nearest.Offer(station, -DistanceXZ(world.player.pos, station.pos));
    return nearest.winner;
}

SimTrainingStation* PlanTraining(BalanceSimWorld& world)
{
    const bool isPossible =
        CanStartTraining(world) && !world.trainingStations.empty() && world.time >= world.player.nextTrainingAllowedAt;
    // The decision comes last because it may use up a random number, which an impossible training
    // must not do.
    return isPossible && ShouldTrainNow(world) ? PickTrainingStationForGoal(world) : nullptr;
}

void DoTrainingSession(BalanceSimWorld& world, SimTrainingStation& station)
{
    if (!CanStartTraining(world))
        return;
    SimPlayer& player = world.player;
    const float price = std::max(station.energyConsume, 0.f);
    // Enough energy to start training need not cover this station's price; falling short ends the
    // session.
    if (world.energy < price) {
        player.DropTrainingSession();
        return;
    }
    // Arriving at another station starts a full new session, and spins left at the old one are
    // lost.
    if (player.slotTrainerSpinsRemaining <= 0 || player.slotTrainerStationKey != station.key) {
        player.slotTrainerStationKey = station.key;
        player.slotTrainerSpinsRemaining = std::max(world.cfg.slotTrainerSpinsPerSession, 1);
    }

    // The price is paid before the spin, so energy won by a spin can only pay for later ones.
    world.energy -= price;
    const SlotTrainer::SlotSpinResult result = Spin(station, world.rng);
    if (result.HasStatReward())
        GrantExp(world, station, result.reward.Scale(world.tempo.trainingExpMultiplier));
    world.AddEnergy(result.energyRestore);
    FinishSpin(world);
}

void TrainForSurvival(BalanceSimWorld& world)
{
    // Spins can win energy back, so running out of it is not a certain end.
    constexpr int MaxAttempts = 500;
    if (!world.cfg.enableTraining)
        return;

    int attempts = 0;
    for (; attempts < MaxAttempts; ++attempts) {
        SimTrainingStation* station = PickTrainingStationForGoal(world);
        if (!station || Tuning::GetEnergyCost(station->key) > world.energy)
            break;
        DoTrainingSession(world, *station);
        // These spins take no simulated time, so the exercise lock that each one sets is lifted
        // again.
        world.player.trainingLockRemaining = 0;
    }
    // Healing waits until after the loop because training can raise hpMax, and recalculating the
    // stats does not heal.
    if (attempts > 0)
        world.player.hp = world.player.hpMax;
}

} // namespace Vardello::BalanceSimulator
