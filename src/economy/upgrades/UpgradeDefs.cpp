/*
 * Turns a constant table of upgrades into live Upgradable objects, built once and shared by every
 * caller. All, EnergyCap10 and RegisterAll hand out these same objects, so a level bought through
 * one is seen through the others.
 */
#include "economy/upgrades/UpgradeDefs.h"

#include "economy/upgrades/UpgradesCatalog.h"

#include <algorithm>

namespace Vardello::UpgradeDefs {

namespace {

/// perLevel times the level, plus base.
template <class T>
struct Linear {
    // For example, 0.1 per level with a base of 1 gives 1 at level 0 and 1.3 at level 3.
    T perLevel;
    T base;

    T At(int level) const { return perLevel * static_cast<T>(level) + base; }
};

// The value is read at the current level, which starts at 0, but the price at the level being
// bought. An unlock with gold {0, 50} and value {1, 0} therefore costs 50 and goes from 0 to 1.
struct Row {
    const char* title;
    const char* path;
    int maxLevel;
    Linear<int> gold;
    Linear<float> value;
};

// Used both in the table and by EnergyCap10, which finds its row by this title.
constexpr const char* EnergyCap10Title = "Energy Capacity +10";

// clang-format off
constexpr Row Rows[] = {
    {"Unlock Jab",                       "Master.Basic",         1,  {0, 50},    {1, 0}},
    {"Unlock Cross",                     "Master.Basic",         1,  {0, 75},    {1, 0}},
    {"Unlock Hook",                      "Master.Basic",         1,  {0, 100},   {1, 0}},
    {"Unlock Uppercut",                  "Master.Basic",         1,  {0, 120},   {1, 0}},
    {"Unlock Spin Kick",                 "Master.Advanced",      1,  {0, 250},   {1, 0}},
    {"Unlock Dash Strike",               "Master.Advanced",      1,  {0, 300},   {1, 0}},
    {"Unlock Counter",                   "Master.Advanced",      1,  {0, 350},   {1, 0}},
    {"Combo Slot +1",                    "Master.Elite",         1,  {0, 500},   {1, 0}},
    {"Unlock Ultimate Combo",            "Master.Elite",         1,  {0, 800},   {1, 0}},
    {EnergyCap10Title,                   "House",                5,  {5, 5},     {10, 0}},
    {"Energy Capacity +20",              "House",                5,  {40, 100},  {20, 100}},
    {"Energy Regen +1",                  "House",                5,  {60, 120},  {1, 1}},
    {"Station Recovery Multiplier +0.1", "House",                10, {50, 100},  {0.1f, 1}},
    {"Bed Heal +10",                     "House",                10, {40, 80},   {10, 10}},
    {"Special Drop Chance +2%",          "BlackMarket.Normal",   10, {50, 75},   {2, 0}},
    {"Special Drop Chance +3%",          "BlackMarket.Normal",   10, {60, 150},  {3, 0}},
    {"Enemy Combo Unlock Chance +1%",    "BlackMarket.Normal",   10, {40, 125},  {1, 0}},
    {"Special Drop Chance +5%",          "BlackMarket.Advanced", 5,  {120, 200}, {5, 0}},
    {"Unique Loot Chance +1%",           "BlackMarket.Advanced", 10, {100, 250}, {1, 0}},
    {"Crit Damage +10%",                 "BlackMarket.Advanced", 10, {150, 300}, {10, 0}},
};
// clang-format on

struct LiveDefs {
    LiveDefs()
    {
        for (const Row& row : Rows) {
            // Capturing by reference is sound because the rows are static and outlive these
            // functions. With gold {5, 5} the first level costs 5 * 1 + 5 = 10 and the fifth 5 * 5
            // + 5 = 30.
            const auto price = [&row](int level) { return Cost::Gold(row.gold.At(level)); };
            const auto value = [&row](int level) { return row.value.At(level); };
            entries.push_back({row.title, row.path, Upgradable::Create(price, value, 0, row.maxLevel)});
        }
    }

    std::vector<UpgradeEntry> entries;
};

} // namespace

const std::vector<UpgradeEntry>& All()
{
    return Global<LiveDefs>().entries;
}

Upgradable& EnergyCap10()
{
    // The search result is used without a test, so a row with this title has to stay in the table.
    return *std::ranges::find(All(), EnergyCap10Title, &UpgradeEntry::title)->upg;
}

void RegisterAll(Upgrades::UpgradesCatalog* catalog)
{
    if (!catalog)
        return;
    for (const auto& [title, path, upg] : All())
        catalog->Register(title, path, upg);
}

} // namespace Vardello::UpgradeDefs
