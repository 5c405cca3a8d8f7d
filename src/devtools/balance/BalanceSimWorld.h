#pragma once

#include "devtools/balance/SimCombos.h"
#include "devtools/balance/SimEnemy.h"
#include "devtools/balance/SimEnergyDropStream.h"
#include "devtools/balance/SimFights.h"
#include "devtools/balance/SimLoot.h"
#include "devtools/balance/SimPlayer.h"
#include "devtools/balance/SimSpawner.h"
#include "devtools/balance/SimTraining.h"

#include <deque>

namespace Vardello::BalanceSimulator {

/// A play session in the abstract: points on a plane, without animation, walls or physics. It changes nothing of the
/// live game, and the same seed, contents and steps give the same run. SimCombat.h, SimSpawner.h and SimTraining.h hold
/// the rules that work on it.
class BalanceSimWorld {
public:
    /// The configuration must outlive the world.
    explicit BalanceSimWorld(const BalanceSimConfig& cfg);
    BalanceSimWorld(const BalanceSimWorld&) = delete;
    BalanceSimWorld& operator=(const BalanceSimWorld&) = delete;

    /// Applies the tempo and the configuration to the settings, and lets the spawner fill up if it does so at once.
    SimSpawner& AddSpawner(SimSpawnerSettings settings);

    /// Advances by so many simulated seconds; nothing when they are not above 0.
    void Step(float dt);
    /// How much uneventful travel or waiting one step can skip now; 0 when none. It may draw a random number.
    float GetFastForwardDelta(float maxStepSeconds);

    bool IsOnDeathStreak() const;
    float PlayerHitDamage() const { return player.baseDamage * combos.comboDamageMultiplier; }
    /// Up to the cap.
    void AddEnergy(float amount) { energy = Clamp(energy + amount, 0.f, cfg.energyMax); }
    /// Draws one number.
    bool Chance(float probability) { return rng.NextDouble() < probability; }

    const BalanceSimConfig& cfg;
    const TempoVariant tempo;
    /// Its only source of randomness.
    RandomStream rng;

    SimPlayer player;
    SimCombos combos;
    /// A deque, since enemies point at their spawners.
    std::deque<SimSpawner> spawners;
    std::vector<SimTrainingStation> trainingStations;
    /// The living ones, oldest first.
    std::vector<SimEnemy> enemies;
    std::vector<SimLoot> loots;
    std::optional<SimEnergyDropStream> energyStream;

    float time = 0;
    float combatSeconds = 0;
    float trainingSeconds = 0;
    /// Travelling, waiting, dead or reviving.
    float idleSeconds = 0;
    int deaths = 0;
    /// Since the last kill or survival training.
    int consecutiveDeaths = 0;
    int kills = 0;
    int comboShardDrops = 0;
    double gold = 0;
    float energy;
    float playerDamageDealt = 0;
    /// Earned by training; its total is the run's training points.
    StatDepend trainingExp;
    Ledger<float> trainingPointsByStation;
    /// When the player first came near each spawner, and the seconds from then until its first clear.
    Ledger<float> spawnerEngageTime;
    Ledger<float> spawnerClearTimes;
    SimFights fights;

private:
    void TickEverything(float dt);
    void PickUpLoot();
    /// Spends the step dead, in a spin, reviving or in survival training; false when the player is free to act.
    bool TryStayOccupied(float dt);
    /// False when the player has no target and is not chased.
    bool TryFight(float dt);
    void GoTraining(SimTrainingStation& station, float dt);
    void GoHunting(float dt);
    void NoteEngagement(const SimSpawner& spawner);

    float SecondsUntilNoticed() const;
    float SecondsOfTravel();
    float SecondsToWalk(float distance) const;
};

} // namespace Vardello::BalanceSimulator
