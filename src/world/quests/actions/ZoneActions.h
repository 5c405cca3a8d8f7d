#pragma once

#include "world/quests/QuestStepAction.h"

#include <optional>

namespace Vardello {
class PlayerController;
}
namespace Vardello::Quests::Zones {
class QuestStepHoldZone;
class QuestStepSurvivalZone;
class QuestStepZone;
} // namespace Vardello::Quests::Zones

// The timed steps that are fought out in a quest zone.
namespace Vardello::Quests::Actions {

/// Runs a zone along with the step's timer: started for the preparation, spawning once the main timer runs, and
/// stopped when the attempt ends. Without its zone the step depends on its timer alone.
class ZoneAction : public QuestStepAction {
public:
    std::string zoneKey;

    SceneObject* TargetLocator() const override;

protected:
    void OnActivate() override;
    void OnDeactivate() override;

    /// Subscribes to what the kind needs of the zone; false for a zone of another kind.
    virtual bool Bind(Zones::QuestStepZone& candidate) = 0;
    /// Every frame in which the main timer runs and the player lives.
    virtual void TickAttempt(PlayerController& player, float deltaSeconds) = 0;
    virtual void OnAttemptFailed() {}
    virtual bool ResetsProgressOnDeath() const { return true; }

    void FailAttempt(bool resetProgress);

private:
    void FollowStep();
    void Tick(float deltaSeconds);

    Ref<Zones::QuestStepZone> zone;
};

/// Defend the zone's nodes until the time is up. The step completes through its timer.
class QuestStepActionHoldZone : public ZoneAction {
public:
    /// The attempt fails once enemies have stood inside for so long without a break; below 1 never.
    int enemyInsideThresholdSeconds = 0;
    bool pauseMainTimerWhileEnemiesInside = true;

private:
    void OnDeactivate() override;
    bool Bind(Zones::QuestStepZone& candidate) override;
    void TickAttempt(PlayerController& player, float deltaSeconds) override;
    void OnAttemptFailed() override;

    void ForgetAttempt();

    Ref<Zones::QuestStepHoldZone> holdZone;
    float enemyInsideAccumSec = 0;
    std::optional<float> mainStartedAt;
};

/// Stay alive inside the zone; the step fills with the time survived.
class QuestStepActionSurviveInZone : public ZoneAction {
public:
    /// On death; leaving the zone always resets it.
    bool resetProgressOnFail = true;

private:
    void OnActivate() override;
    bool Bind(Zones::QuestStepZone& candidate) override;
    void TickAttempt(PlayerController& player, float deltaSeconds) override;
    bool ResetsProgressOnDeath() const override { return resetProgressOnFail; }

    Ref<Zones::QuestStepSurvivalZone> survivalZone;
};

} // namespace Vardello::Quests::Actions
