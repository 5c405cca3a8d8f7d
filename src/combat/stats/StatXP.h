#pragma once

#include "combat/stats/MainStatsConfig.h"
#include "engine/reactive/Atom.h"
#include "foundation/Prelude.h"
#include "foundation/services/Savable.h"

namespace Vardello {

/// A main stat of the player. Its value is its saved experience; levels lie so far apart that play never meets one.
class StatXP {
public:
    struct LevelExp {
        float withinLevel = 0;
        float perLevel = 0;
    };

    explicit StatXP(Stats::MainStatType statType) : statType(statType) {}

    /// After every change, and after loading.
    Event<> OnChangeExp;
    Event<> OnLevelUp;

    Stats::MainStatType StatType() const { return statType; }
    /// None until an entry is bound.
    Combat::CombatTechniques Technique() const;
    /// "PlayerStat." and the stat's name.
    std::string SaveKey() const;

    /// All three are observable, so a Stat that reads them follows by itself.
    float Exp() const { return exp.Value(); }
    float Value() const { return Exp(); }
    /// The value is read from the experience whenever it is asked for, so recomputing it is reading it.
    float RecalcValue() const { return Value(); }
    int Level() const { return LevelFromExp(); }

    /// Ignores an amount that is not above 0.
    void AddExp(float amount);
    /// Not below 0; unlike AddExp it is not reported to analytics.
    void SetExp(float amount);

    /// From 1, at a fixed experience a level, up to the balance's maximum.
    int LevelFromExp() const;
    static float ExpForLevel(int level);
    /// How far into its level it is, and how long a level is; the share of the two is held in [0, 1].
    LevelExp GetLevelExpValues() const;
    float GetLevelProgress01() const;

    /// The entry that Technique reads.
    void BindConfig(const Stats::MainStatEntry& entry) { config = entry; }
    /// From now on every change is saved. With saveDefault a missing key is written at once.
    void LoadFromSave(bool saveDefault);

private:
    Stats::MainStatType statType;
    Atom<float> exp;
    std::optional<Savable<float>> savedExp;
    std::optional<Stats::MainStatEntry> config;
};

} // namespace Vardello
