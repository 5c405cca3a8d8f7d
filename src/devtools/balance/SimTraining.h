#pragma once

#include "foundation/Prelude.h"

#include <vector>

// When and where the simulated player trains, and what a spin does. Spins use the live game's odds and rewards.
namespace Vardello::BalanceSimulator {

class BalanceSimWorld;

struct SimTrainingStation {
    std::string key;
    Vec3 pos{};
    int level = 1;
    /// The price of a spin.
    float energyConsume = 0;
    /// Unlocked at its level; an empty list spins energy alone.
    std::vector<std::string> slotAvailableSymbols{};
    /// The simulator's own count, apart from the real station's.
    int slotSpinsSinceJackpot = 0;
};

bool CanStartTraining(const BalanceSimWorld& world);
/// The decision to train, which may draw a random number.
bool ShouldTrainNow(BalanceSimWorld& world);
/// Both are null without stations. By goal, a player who dies trains HP, one whose fights drag on trains damage, and
/// one who wins quickly takes what is near; a session stays at its station.
SimTrainingStation* PickTrainingStationForGoal(BalanceSimWorld& world);
SimTrainingStation* PickNearestTrainingStation(BalanceSimWorld& world);
/// The station that the player makes for in this step; null when it cannot train or decides not to.
SimTrainingStation* PlanTraining(BalanceSimWorld& world);

/// One paid spin, which begins, continues or ends a session. Nothing when training cannot start.
void DoTrainingSession(BalanceSimWorld& world, SimTrainingStation& station);
/// The answer to a streak of deaths: spends the energy on spins at once, without travel, and heals if there were any.
void TrainForSurvival(BalanceSimWorld& world);

} // namespace Vardello::BalanceSimulator
