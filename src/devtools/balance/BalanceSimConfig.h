#pragma once

#include "combat/Balance/TempoVariant.h"
#include "foundation/Prelude.h"

#include <vector>

namespace Vardello::BalanceSimulator {

/// The settings of the balance simulator, its views and its autoplayer. Times are in simulated seconds unless noted,
/// lengths in metres, and "percent" values are fractions of 1.
struct BalanceSimConfig {
    enum class SimulationMode {
        /// Only the simulated world runs.
        PureSquares,
        /// The BalanceSimAutoplayer also drives the real player.
        LiveGameplay,
    };

    /// Null when the index lies outside the list.
    const TempoVariant* ActiveTempoVariant() const
    {
        const bool isListed = activeTempoVariantIndex >= 0 && activeTempoVariantIndex < std::ssize(tempoVariants);
        return isListed ? &tempoVariants[activeTempoVariantIndex] : nullptr;
    }

    /// The active variant, or else multipliers that change nothing.
    TempoVariant Tempo() const { return ActiveTempoVariant() ? *ActiveTempoVariant() : TempoVariant::Default(); }

    // The run.
    int activeTempoVariantIndex = -1;
    std::vector<TempoVariant> tempoVariants;
    SimulationMode mode = SimulationMode::PureSquares;
    /// Simulated seconds per real second.
    float simSpeed = 6;
    /// On the game's clock, from the start of the scene: when the world begins to move, and when the report is written.
    float warmupSeconds = 1;
    float simulationDurationSeconds = 600;
    int randomSeed = 1337;
    /// Skips uneventful travel, in steps of at most this length.
    bool enableFastForward = true;
    float fastForwardMaxStepSeconds = 2.5f;
    bool useSceneSpawners = true;
    bool useSceneTrainingStations = true;

    // The player before any progression.
    float playerHpMax = 120;
    float playerAttackRating = 80;
    float playerEvasionRating = 60;
    float playerAttackCooldown = 1;
    float playerBaseDamage = 35;
    float playerMoveSpeed = 6;
    float playerAggroRadius = 15;
    float playerAttackRadius = 2.5f;
    float potionUseHpPercent = 0.35f;
    /// The player's hit lands even when the enemies' hits of the same step are fatal.
    bool resolveAttacksSimultaneously = true;
    int maxEnemiesAttackingPerTick = 4;
    /// Also the starting energy.
    float energyMax = 100;

    // Training.
    bool enableTraining = true;
    float minEnergyToStartTraining = 25;
    int slotTrainerSpinsPerSession = 3;
    /// Per decision; the simulated player goes by it only without enableTrainingAI.
    float chanceToTrainWhenPossible = 0.35f;
    float minSecondsBetweenTrainingSessions = 5;
    /// How long one spin keeps the player busy.
    float trainingExerciseDurationSeconds = 1;
    /// Chooses when and where to train by the goals below.
    bool enableTrainingAI = true;
    float avoidTrainingIfHpBelowPercent = 0.4f;
    /// With less energy the player trains only rarely.
    float trainIfEnergyAbove = 60;
    float goalMedianFightSeconds = 8;
    int consecutiveDeathsToTriggerSurvivalTraining = 2;

    // What training experience does.
    bool enableStatProgressionFromTraining = true;
    bool progressionAffectsHpMax = true;
    /// Replaces both of the player's ratings with 50.
    bool progressionAffectsRatings = true;
    bool progressionAffectsDamage = true;

    // With both switches on, a SimEnergyDropStream throttles the energy drops.
    bool enableEnergyAntiSpiral = true;
    bool energyAntiSpiralUseDropStreamModel = true;
    float energyStreamTargetDrop = 0.1f;
    float energyStreamTargetDps = 10;
    float energyStreamWindowSeconds = 180;

    // The world.
    /// A spawner's clear time counts from when the player first comes this near.
    float engageDistance = 10;
    /// This near, the player has arrived at a station.
    float stopDistance = 1.25f;
    /// Every spawner stops for good the first time that it is emptied.
    bool treatSpawnerClearedAfterFirstEmpty = true;
    float lootPickupRadius = 1.2f;
    float lootPickupDelaySeconds = 1;
    float reviveDelaySeconds = 1;

    // The overlay; its lengths are in GUI units.
    bool showOverlay = true;
    int overlayWidth = 1200;
    int overlayHeight = 1000;
    int overlayPlayerDotSizePx = 9;
    int overlayEnemyDotSizePx = 7;
    Color overlayPlayerDotColor{0.25f, 1, 0.25f};
    Color overlayEnemyDotColor{1, 0.25f, 0.25f};

    // The cubes in the scene.
    bool showWorldGhostCubes = true;
    float ghostCubeSize = 0.6f;
    float ghostPlayerCubeSize = 0.75f;
    float ghostEnemyCubeSize = 0.6f;
    Color ghostPlayerCubeColor{0.25f, 1, 0.25f};
    Color ghostEnemyCubeColor{1, 0.25f, 0.25f};
    float ghostCubeY = 0.5f;
};

} // namespace Vardello::BalanceSimulator
