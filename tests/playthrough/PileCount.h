#pragma once

#include "engine/core/Geometry.h"
#include "foundation/Prelude.h"

#include <map>
#include <memory>
#include <string>

namespace Testing {

using namespace Vardello;

/// Counts, in every frame of a run, what a player finds piled up on the screen: a text over another text, a text over a
/// health bar, a label over the world that runs under the HUD, one cut off by the edge of the screen, and two pointers
/// to one place that each tell its distance. The labels are all that is drawn over the world: the bars, the numbers,
/// toasts and alerts over the fight, the texts that rise from the world, the shard's card, the doors' popups, the loot
/// labels, the camps' countdowns, the talk buttons, the banners at the top, the arrows with their distances and the
/// signs; the HUD is what the HUD, the header with its counters and the minimap draw.
class PileCount {
public:
    struct Counts {
        int textsOnTexts = 0;
        int textsOnBars = 0;
        int underHud = 0;
        int cutOff = 0;
        /// Two pointers that lead to one place, each with its own distance.
        int twiceTold = 0;
        int frames = 0;

        bool IsClear() const { return textsOnTexts + textsOnBars + underHud + cutOff + twiceTold == 0; }
    };

    /// A label or a part of the HUD on the screen.
    struct Shape {
        /// What it is; it lives at least as long as the frame.
        const SceneObject* object = nullptr;
        Rect rect;
        /// A 3-D guide, such as the quest arrow beside the hero: no label may cover it, but like the hero himself it
        /// may pass under the HUD and the edge of the screen.
        bool isGuide = false;
    };

    /// Counts from the next frame of the present run on; call it again after a restart.
    void Watch();
    const Counts& Total() const { return tally->counts; }
    /// The counts, and the first few cases of each kind with the time and what met.
    std::string Report() const;

private:
    struct Tally {
        void CountFrame();
        /// Counts a case, and keeps the first of each kind for the report.
        void Note(int& count, const char* kind, const Shape& one, const Shape* other);

        Counts counts;
        std::vector<std::string> cases;
        /// How often each kind of label met each other kind.
        std::map<std::string, int> byPair;
    };

    std::shared_ptr<Tally> tally = std::make_shared<Tally>();
};

} // namespace Testing
