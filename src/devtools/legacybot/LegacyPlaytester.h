#pragma once

#include "devtools/autoplay/PlayClock.h"
#include "devtools/autoplay/Thumbs.h"
#include "devtools/legacybot/LegacyWalk.h"

#include <set>

namespace Vardello::LegacyBot {

using Autoplay::PlayClock;
using Autoplay::Thumbs;

/// Plays the older game as a new player would: it takes the quests in their order from the one who offers the next,
/// follows each step to its target, fights with the combo buttons, raises the shield against a blow and steps back from
/// a big fighter's, and between fights buys energy at the doctor, heals in bed, trains at the stations, builds up the
/// home and puts on what it finds. Once, curious, it walks into the strongest camp before it is ready, and loses. It
/// takes up any saved game.
class LegacyPlaytester {
public:
    explicit LegacyPlaytester(UiDriver& ui) : ui(ui), thumbs(ui), walk(thumbs, clock) {}

    /// Does the next small thing, which takes from one frame to one visit of a window.
    void Act();
    /// What it is busy with, for the report of a run that got stuck.
    std::string_view Activity() const { return activity; }

    /// What it has done so far, for the test to check that the whole journey was made.
    struct Deeds {
        int shieldsRaised = 0, doctorVisits = 0, homeUpgrades = 0, naps = 0, miniGames = 0, businessRuns = 0,
            readings = 0, dummyRounds = 0, itemsEquipped = 0, revivals = 0, coversTaken = 0;
    };
    const Deeds& Done() const { return deeds; }

    /// Forgets what it was in the middle of, as one who has just started the game again.
    void Restarted();

    /// Taps on through a dialogue, a result, a reward or the death window; false when none covers the game.
    bool DealWithPopup();

private:
    /// Each is false, and has done nothing, when there is no call for it.
    bool Retreat();
    /// Steps back out of the reach of a big fighter who winds up, whose blow takes most of the bar where it lands.
    bool Evade();
    bool Defend();
    bool Errand();
    bool BuyEnergy();
    bool Nap();
    bool UpgradeHome();
    /// Taps a visible price button of that name whose price leaves the coins that it keeps for the doctor.
    bool BuyKeepingReserve(std::string_view button);
    /// The coins that it keeps for the doctor.
    double Reserve() const;
    bool TrainAt(const std::string& constructionKey, int& runs);
    /// Reads in the reading room a few times, which teaches little but pays its way in experience.
    bool Read();
    /// Tries its combos on the yard's dummy for a while, as one who has just learned them does.
    bool PracticeOnDummy();
    bool EquipFoundItem();
    /// Now and then slips behind a container or a car near a fight, out of its enemies' sight, as one who tries what
    /// the street offers, and holds there a moment before it comes out again.
    bool TakeCover();
    bool LoseOnce();
    bool IsLosing() const;
    /// Remembers the biggest share of its health that one blow has taken.
    void WatchHealth();
    /// Walks to the building's door and taps the button of its popup once it is there; always true.
    bool UseBuilding(const std::string& constructionKey, std::string_view button, int& uses);

    void FollowStory();
    void Fight(Engine::Vec3 place);
    void Strike();
    /// Taps the visible button of that name; false when none can be tapped.
    bool TapVisible(std::string_view name);
    void PlayMiniGame();
    bool IsTrainingShown() const;
    /// Seconds of the game's time, on across restarts, for what it times: like a player, it does not take up after a
    /// restart what it was timing before.
    double Now();

    UiDriver& ui;
    Thumbs thumbs;
    std::string_view activity;
    Deeds deeds;
    bool isFirstAct = true;
    bool hasLost = false;
    /// When it walked into the heavy's camp.
    std::optional<double> lostFrom;
    /// On its way to a station's offer, which it takes rather than closes.
    bool isTraining = false;
    bool isSteppingOff = false;
    bool isRetreating = false;
    std::optional<float> lastHealth;
    float biggestBlow = 0;
    /// Until when it keeps to a fight that it turned to, rather than turning back to the town with every step away.
    double fightingUntil = 0;
    /// Until when the guard that it raised stays up.
    double guardedUntil = 0;
    /// Until when it goes on striking the dummy, once it stands before it.
    std::optional<double> practisingUntil;
    /// Since when it makes for the far side of a cover, and since when it stands there.
    std::optional<double> coverSought, coverHeld;
    double coinsAtHome = 0;
    /// The items that it has tried on.
    std::set<std::string> triedItems;
    PlayClock clock{Engine::Time::Clock::Scaled};
    /// Made after the thumbs and the clock, which it uses.
    LegacyWalk walk;
};

} // namespace Vardello::LegacyBot
