#pragma once

#include "engine/core/Geometry.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace Testing {

/// What gets in a player's way among the labels over the older game's fights, counted in every frame in which the hero
/// stands in a camp's ring, as the screen shows it once its labels are laid out: texts that lie on other texts, texts
/// that lie on a health bar (the hero's too), others' texts that lie across the hero's figure, bars that lie on others,
/// bars that stand more than about their own height from their owners' heads, and markers that lie on the hero's face.
/// A text is a blow's floating text or the word of a parry or a block over the hero. Only what the player can see is
/// held against the others: a floating text while it is more than half opaque, a bar while it shows. What hides to
/// make room is counted apart: every blow's text that rises in a fight, and those of them that faded out at once to
/// make way for another label before they could be read, the "Combo" texts among both; and every frame of a bar over a
/// visible unit that gave way to the others, over a quest's target or an attacker above all.
class LegacyFightLabels {
public:
    struct Counts {
        int frames = 0, textsOnTexts = 0, textsOnBars = 0, textsOnTheHero = 0, barsOnBars = 0, barsAway = 0,
            markersOnTheHero = 0;
        /// Not a label: the frames in which an enemy of the crowd in the hero's camp, waiting his turn or walking in to
        /// strike, stands under the HUD, each enemy counted.
        int waitingUnderTheHud = 0;
        /// The blows' floating texts that rose, and those that gave way before they could be read.
        int texts = 0, textsGivenWay = 0, combos = 0, combosGivenWay = 0;
        /// The bars over visible units that gave way to others, frame by frame, and those of them over a quest's target
        /// or an enemy attacking now.
        int barsGivenWay = 0, foughtBarsGivenWay = 0;
    };

    /// Looks at the screen of this frame; from the first call on it does so by itself after every frame's layout, in
    /// this run and in every run started after it.
    void Watch();
    const Counts& Seen() const { return counts; }
    /// The counts, with the first few cases of each, for a failure's message.
    std::string Report() const;

    /// Called with a name for each case that a report names, as it happens, such as to take its picture.
    std::function<void(const std::string&)> onCaseNamed;

private:
    /// The first few cases of a kind, each of another moment.
    struct Cases {
        std::vector<std::string> named;
        double last = -1e9;
    };

    /// One blow's floating text, from its first frame in sight on.
    struct Rising {
        Engine::Vec3 origin;
        double since = 0;
        bool combo = false, settled = false;
    };

    void Look();
    /// Counts the floating texts that rise and those that give way too soon.
    void FollowTexts();
    void Note(Cases& cases, const std::string& what) const;

    Counts counts;
    Cases givenWayCases, textCases, barCases, figureCases, stackCases, awayCases, markerCases, hudCases;
    double seconds = 0;
    std::map<const void*, Rising> rising;
};

} // namespace Testing
