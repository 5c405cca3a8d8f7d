#pragma once

#include "engine/core/Geometry.h"

#include <functional>
#include <string>
#include <vector>

namespace Testing {

/// What gets in a player's way among the labels over the older game's fights, counted in every frame in which the hero
/// stands in a camp's ring, as the screen shows it once its labels are laid out: texts that lie on other texts, texts
/// that lie on a health bar (the hero's too), others' texts that lie across the hero's figure, bars that lie on others,
/// bars that stand more than about their own height from their owners' heads, and markers that lie on the hero's face.
/// A text is a blow's floating text or the word of a parry or a block over the hero.
class LegacyFightLabels {
public:
    struct Counts {
        int frames = 0, textsOnTexts = 0, textsOnBars = 0, textsOnTheHero = 0, barsOnBars = 0, barsAway = 0,
            markersOnTheHero = 0;
        /// Not a label: the frames in which an enemy of the crowd in the hero's camp, waiting his turn or walking in to
        /// strike, stands under the HUD, each enemy counted.
        int waitingUnderTheHud = 0;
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

    void Look();
    void Note(Cases& cases, const std::string& what) const;

    Counts counts;
    Cases textCases, barCases, figureCases, stackCases, awayCases, markerCases, hudCases;
    double seconds = 0;
};

} // namespace Testing
