#pragma once

#include "foundation/Prelude.h"

namespace Vardello {
class PlayerController;
}
namespace Vardello::Combat {
class RuntimeCombo;
}
namespace Vardello::SlotTrainer {
class SlotTrainerStation;
}

// How the bot rates, buys and equips combos and stations.
namespace Vardello::Autoplay {

/// Damage per second of cooldown; 0 without a combo.
float ComboScore(const Combat::RuntimeCombo* combo);
/// The best score among the unlocked combos, equipped or not.
float EstimatePlayerDps(const PlayerController& player);
/// The best equipped combo that is ready, or null.
Combat::RuntimeCombo* BestReadyCombo(const PlayerController& player);
/// The combo of the first slot, the big button that someone new presses, once it is ready; else null.
Combat::RuntimeCombo* FirstSlotReadyCombo(const PlayerController& player);

/// Each buys all that the wallet allows, and returns how many purchases that was. Later zones' stations come first.
int AutoUpgradeCombos(PlayerController& player);
int AutoUpgradeStations();
/// The number at the end of a key, or 0.
int ExtractZoneNumberFromKey(std::string_view zoneKey);

bool IsSlotUsable(int slot);
/// Puts an unequipped combo in the first usable empty slot, if there is one.
void TryAutoEquip(PlayerController& player, Combat::RuntimeCombo& combo);
/// Fills the usable slots with the best combos in order, and empties the rest.
void AutoEquipBestCombos(PlayerController& player);

struct TechniqueWeights {
    float hands = 0, legs = 0, spin = 0, jump = 0;
};

/// How the damage of the first unlocked combo is spread over the techniques.
TechniqueWeights ComputeActiveTechniqueWeights(const PlayerController& player);
/// How well a station's symbols serve those techniques.
float ScoreStationForTechniques(const SlotTrainer::SlotTrainerStation& station, const TechniqueWeights& weights);

} // namespace Vardello::Autoplay
