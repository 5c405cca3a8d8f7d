#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "legacy/units/systems/AttackerSelection.h"

#include <vector>

namespace Content::Scripts::Units {
class Player;
class Unit;
} // namespace Content::Scripts::Units

namespace Content::Scripts::Crowd {

/// Decides which enemies of the player's camp may attack him at once: it ranks the camp's enemies a few a frame and, at
/// the end of each pass, makes the best of the candidates, at most the camp's number, the current attackers; the others
/// keep their distance. A pass without a candidate still hands the turn to its best-ranked enemy, so that a crowd
/// whose members are all badly hurt keeps fighting rather than circle the player. Stores itself in its slot when
/// created.
class CrowdSystem final : public Engine::Component {
public:
    static constexpr int ESTIMATED_NEARBY_ENEMIES_CAPACITY = 32;
    static constexpr int ESTIMATED_CACHE_OF_STARTING_UNITS = AttackerSelection::ESTIMATED_CACHE_OF_STARTING_UNITS;

    CrowdSystem();

    /// The enemies that may attack now, for the whole process; those gone read as null. Only a selection or
    /// RemoveAttacker changes it.
    static std::vector<Engine::Ref<Units::Unit>>& CurrentAttackers();
    static bool IsCurrentAttacker(const Units::Unit& unit);
    /// Nothing when the unit is no attacker.
    static void RemoveAttacker(const Units::Unit& unit);

    /// The mean priority of this pass's living enemies, each ranked afresh; 0 without any.
    float CalculateAveragePriority() const;
    /// The priority an attacker needs to stay: higher the closer it stands.
    float CalculateReturnThreshold(float averagePriority, float distance) const;
    /// The priority an enemy needs to join the attackers: higher the farther it stands.
    float CalculateAttackThreshold(float averagePriority, float distance) const;
    /// The player's camp's number of attackers, copied every frame.
    int MaxAttackers() const { return maxAttackers; }
    /// Where in this pass's list the next frame goes on; 0 when a new pass starts.
    int CurrentProcessingIndex() const { return currentProcessingIndex; }

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;

    /// What every unit ranked in one frame is measured against.
    struct FrameRanking {
        float averagePriority;
        bool attackersInside;
    };

    void UpdatePriorities();
    void PrepareNewCycle();
    void ProcessUnit(Units::Unit& unit, const FrameRanking& ranking);
    void SelectBestAttackers();
    /// Keeps the pass's best-ranked enemy that did not qualify, who takes the turn when nobody else does; one that
    /// holds the turn already comes first.
    void NoteBestWaiting(Units::Unit& unit, float priority);
    float PriorityOf(const Units::Unit& unit) const;
    float InnerRadius() const;
    /// The distance as a share of the outer ring, at most 1.
    float Farness(float distance) const;
    bool CheckIfTooCloseToOthers(const Units::Unit& unit) const;
    bool HasAttackersInInnerRadius() const;
    bool ShouldRetreat(const Units::Unit& unit, float returnThreshold, float distance, bool attackersInside) const;
    bool IsWarmUp(const Units::Unit& unit) const;

    int currentProcessingIndex = 0;
    int maxAttackers = 0;
    Engine::Ref<Units::Player> player;
    std::vector<Engine::Ref<Units::Unit>> nearbyEnemiesCache;
    std::vector<Engine::Ref<Units::Unit>> attackCandidates;
    std::vector<float> candidatePriorities;
    Engine::Ref<Units::Unit> bestWaiting;
    float bestWaitingPriority = 0;
    std::vector<Engine::Ref<Units::Unit>> warmUpCandidates;
    AttackerSelection selection;
};

} // namespace Content::Scripts::Crowd
