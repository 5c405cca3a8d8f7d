#pragma once

#include "foundation/Prelude.h"
#include "foundation/services/Savable.h"

#include <string>

namespace Vardello::Combat {

/// How practised the player is with one combo. It grows with every strike that hits, without an upper level.
class ComboMastery {
public:
    /// Binds the saved uses and level of that combo.
    explicit ComboMastery(std::string comboKey);

    int Level() const;
    int Uses() const;
    int UsesPerLevel() const;
    int UsesInCurrentLevel() const;
    int RemainingUses() const { return UsesPerLevel() - UsesInCurrentLevel(); }
    /// Towards the next level, in [0, 1].
    float Progress() const;
    /// Counts one use, which gains one level at most.
    void AddUse();

    Event<> OnLevelUp;

private:
    std::string comboKey;
    Savable<int> uses;
    Savable<int> level;
};

} // namespace Vardello::Combat
