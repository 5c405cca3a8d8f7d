#pragma once

#include "combat/combos/ComboData.h"

namespace Vardello::Combat {

/// A designer's tool that fills a catalogue with randomly made combos. The game never calls it.
class ComboRandomizer : public Component {
public:
    /// Replaces the catalogue's combo of this key with a new one.
    void Randomize();
    /// Randomize for every combo key, with as many strikes and seconds as suit its type.
    void RandomizeAll();

    /// The game's own tables when unset.
    std::shared_ptr<ComboData> comboData;
    std::shared_ptr<const StrikeData> strikeData;
    /// The strikes to draw from; all of them when empty.
    std::vector<std::string> strikePool;
    float splashChance = 0.35f;
    int minStrikes = 1;
    int maxStrikes = 2;
    Vec2 totalDurationRange{0.6f, 1};
    std::string key;

private:
    /// False, after a warning, when a table is missing or there are no strikes.
    bool ResolveTables();
    void SetRangesFor(ComboType type);
    Combo::StrikeRef MakeStrike(float duration) const;
};

} // namespace Vardello::Combat
