#pragma once

#include "economy/buildings/ABuilding.h"
#include "economy/slot_trainer/SlotNames.h"
#include "economy/slot_trainer/SlotSpinResult.h"
#include "economy/wallet/Cost.h"
#include "foundation/services/Savable.h"
#include "foundation/util/IMapElement.h"

namespace Engine {
class Camera;
}

namespace Vardello::SlotTrainer {

class SlotTrainerGroundRing;
class SlotTrainerStation;
class TrainingStage;

/// What a station needs of the slot-machine screen, which calls StartTraining on opening and StopTraining on closing.
using ISlotTrainerWindow = IBuildingWindow<SlotTrainerStation>;

/// A piece of gym equipment: it sells slot-machine spins for energy, pays them out as stat experience, and sells levels
/// for gold. Its level and its count of spins since the last jackpot are saved.
class SlotTrainerStation final : public ABuilding, public Minimap::IMapElement {
public:
    std::string stationKey = SlotStationNames::PUNCHING_BAG;
    /// The map zone that it stands in; empty for none.
    std::string zoneKey;
    /// In reel order.
    std::vector<std::string> availableSymbols;
    std::string mapIconKey = SlotStationNames::PUNCHING_BAG;
    float mapIconScale = 1;
    /// What is acted out while the player trains; optional.
    Ref<TrainingStage> stage;
    /// Renders the station for the screen, which enables it.
    Ref<Camera> previewCamera;
    /// When unset, one is made at start with this offset and, if it is above 0, this radius.
    Ref<SlotTrainerGroundRing> groundRing;
    bool autoCreateGroundRing = true;
    Vec3 groundRingOffset;
    float groundRingRadius = 0;

    /// Raised after a spin has paid out.
    Event<> OnSpinComplete;

    const std::string& StationKey() const { return stationKey; }
    const std::string& ZoneKey() const { return zoneKey; }
    /// True also without a zone, or when no such zone is in the scene.
    bool IsZoneOpen() const;
    std::string GetDescription() const;

    int Level() const;
    int GetMaxLevel() const;
    Cost GetUpgradeCost() const;
    /// Buys the next level with the player's gold.
    bool TryUpgrade();
    /// What one symbol of each stat pays now, and after the next upgrade.
    StatDepend CurrentReward() const;
    StatDepend NextLevelReward() const;

    /// The energy price of a spin.
    int EnergyConsume() const;
    /// The available symbols that take part at this level.
    std::vector<std::string> GetUnlockedSymbols() const;
    /// 1 when the next spin is the guaranteed one.
    int SpinsUntilGuaranteedJackpot() const;
    bool IsSpinInProgress() const { return spinInProgress; }
    /// Pays for a spin and draws it; nothing while one is in progress or energy is short.
    std::optional<SlotSpinResult> TrySpin(PlayerController& player);
    /// Starts a free spin with these symbols, leaving the jackpot count alone.
    SlotSpinResult DebugForceSpin(const std::array<std::string, 3>& symbols);
    /// Ends the spin in progress by paying out its result. A spin pays once: without one this does nothing.
    void ApplyRewards(const SlotSpinResult& result, PlayerController& player);

    /// Hides and holds the player, and shows the training scene.
    void StartTraining();
    /// Undoes StartTraining, after paying out a spin that is still in progress.
    void StopTraining();
    bool IsTraining() const { return beforeTraining.has_value(); }
    void OpenUI() override { OpenWindowFor(*this); }
    void CloseUI() override { CloseWindowOf(*this); }

    Vec3 Position() const override { return Object().Position(); }
    Quat Rotation() const override { return Object().Rotation(); }
    std::string IconKey() const override { return mapIconKey; }
    Minimap::MapPriority Priority() const override { return Minimap::MapPriority::Building; }
    bool IgnoreFogOfWar() const override { return false; }
    bool IsStatic() const override { return true; }
    bool CanRotateIcon() const override { return false; }
    bool IsVisibleOnMap() const override { return true; }
    float IconScale() const override { return mapIconScale; }

private:
    struct InteractionVisuals {
        bool outlineEnabled;
        bool ringActive;
    };

    void OnCreate() override;
    void OnStart() override;
    void OnPause(bool paused) override;
    void OnQuit() override;
    void OnDestroy() override;
    void OnPlayerEnter() override;
    void OnPlayerExit() override;

    int SpinsSinceJackpot() const;
    SlotSpinResult BeginSpin(SlotSpinResult result);
    void FinishSpin();
    void Grant(SlotSpinResult result, PlayerController& player);
    void EnsureGroundRing();
    void ShowInteractionVisuals(InteractionVisuals visuals);

    std::optional<Savable<int>> level;
    std::optional<Savable<int>> spinsSinceJackpot;
    bool spinInProgress = false;
    /// The spin that has been paid for and has not paid out yet.
    std::optional<SlotSpinResult> owed;
    /// How the visuals were before the training that now runs.
    std::optional<InteractionVisuals> beforeTraining;
};

} // namespace Vardello::SlotTrainer
