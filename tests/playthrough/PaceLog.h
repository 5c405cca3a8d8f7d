#pragma once

#include "devtools/autoplay/PlayClock.h"

#include <string>
#include <vector>

namespace Testing {

using Vardello::Autoplay::PlayClock;

/// Measures a playthrough: when things first happen, how each quest went, and what each act paid.
class PaceLog {
public:
    /// Looks at the game; call it after everything that the playtester does. It bridges restarts.
    void Observe();

    /// All in seconds of play, pauses and menus included; a first that has not happened is infinitely far off.
    double Now() const { return playClock.Now(); }
    double FirstFight() const { return firstFight; }
    double FirstSpin() const { return firstSpin; }
    double FirstBoss() const { return firstBoss; }
    /// How often the player was knocked out so far, in that map zone.
    int Deaths(std::string_view zone) const;

    /// A table of the quests, and one of the acts whose columns are those of economy/ad_reward_curve.json.
    std::string Report() const;

private:
    /// The player's state when a quest was completed; gold, deaths and time are totals so far.
    struct Milestone {
        std::string quest;
        double time = 0, goldEarned = 0;
        int deaths = 0;
        float lowestHealth = 1, power = 0, hp = 0, hands = 0, legs = 0, jump = 0, strikeDamage = 0;
        std::string strike;
    };

    /// Where the player was knocked out, by whom, and while doing what.
    struct Knockout {
        double time = 0;
        float x = 0, z = 0;
        std::string zone, camp, quest;
        int attackers = 0;
    };

    void AddMilestone(const std::string& quest);
    void NoteAttackers();
    void AddKnockout();

    static constexpr double Never = 1e9;
    PlayClock playClock;
    double firstFight = Never, firstSpin = Never, firstBoss = Never;
    float lowestHealth = 1;
    double lastGold = 0, goldEarned = 0;
    int deaths = 0;
    bool wasAlive = true;
    float lastEnergy = 0;
    std::vector<Milestone> milestones;
    std::vector<Knockout> knockouts;
    /// Those who are on the player as long as he stands, and the camp of the nearest.
    int attackers = 0;
    std::string attackerCamp;
};

} // namespace Testing
