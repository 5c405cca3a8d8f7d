/*
 * Builds random combos from the keys of the strike table and puts them into the combo catalogue.
 * Randomize makes one combo from the current key and ranges; RandomizeAll sets those members for
 * each known name in turn and calls it.
 */
#include "combat/combos/ComboRandomizer.h"

#include "combat/Balance/ComboBalance.h"
#include "combat/combos/ComboNames.h"
#include "combat/hits/HitShapes.h"
#include "engine/core/Random.h"
#include "world/root/GameManager.h"

#include <algorithm>

namespace Vardello::Combat {

namespace {
constexpr int MostStrikes = 8;
constexpr float ShortestDuration = 0.05f;
} // namespace

bool ComboRandomizer::ResolveTables()
{
    if (const GameManager* game = GameManager::Instance()) {
        comboData = comboData ? comboData : game->comboData;
        strikeData = strikeData ? strikeData : game->strikeData;
    }
    // The pool is filled only while it is empty, so keys that are already in it are kept.
    if (strikeData && strikePool.empty())
        for (const StrikeData::Entry& entry : strikeData->entries)
            if (!entry.key.empty())
                strikePool.push_back(entry.key);
    if (comboData && strikeData && !strikePool.empty())
        return true;
    Log::Warning("[ComboRandomizer] Missing data refs");
    return false;
}

void ComboRandomizer::Randomize()
{
    if (!ResolveTables())
        return;
    if (key.empty()) {
        Log::Warning("[ComboRandomizer] Empty key");
        return;
    }

    // The upper end of an integer range is exclusive, hence the + 1. The clamp keeps the count
    // within 1 to 8 whatever the ranges hold.
    const int count = Clamp(Random().Range(minStrikes, maxStrikes + 1), 1, MostStrikes);
    const float total = std::max(Random().Range(totalDurationRange.x, totalDurationRange.y), ShortestDuration);
    auto combo = std::make_shared<Combo>(Combo{.key = key, .name = key, .strikeData = strikeData});
    // A total of 1.2 s over 3 strikes gives 0.4 s each. The minimum applies per strike, so 0.2 s
    // over 8 strikes becomes 0.05 s each, which is longer than the total.
    for (int i = 0; i < count; ++i)
        combo->strikes.push_back(MakeStrike(std::max(total / static_cast<float>(count), ShortestDuration)));

    // An unknown key yields null, which matches no entry, so nothing is removed. A replaced combo
    // moves to the end of the list, and whoever still holds the old definition keeps it alive.
    std::erase(comboData->entries, comboData->GetByKey(key));
    comboData->entries.push_back(std::move(combo));
    Log::Info("[ComboRandomizer] Randomized combo '{0}' with {1} strikes (total ~{2:.2f}s).", key, count, total);
}

Combo::StrikeRef ComboRandomizer::MakeStrike(float duration) const
{
    const std::string& strikeKey = strikePool[Random().Range(0, static_cast<int>(strikePool.size()))];
    auto hit = std::make_shared<Hits::HitVariants::TargetedHit>();
    if (Random().Value() <= splashChance) {
        hit->useSplash = true;
        hit->splashRadius = Random().Range(4.f, 6.5f);
        hit->splashAngleDeg = Random().Range(60.f, 120.f);
    }
    return {.key = strikeKey, .duration = duration, .delayAnimation = 0.15f, .hit = std::move(hit)};
}

void ComboRandomizer::RandomizeAll()
{
    if (!ResolveTables())
        return;
    for (const std::string& name : ComboNames::GetNames()) {
        // A combo under this key would have no rarity, and so be handed to every player.
        if (name == ComboNames::NONE)
            continue;
        const auto* tuning = Balance::ComboBalance::Find(name);
        // Names without tuning are treated as plain strikes. Randomize reads the key and ranges
        // from the members, so both must be set before the call, and those of the last name remain
        // afterwards.
        SetRangesFor(tuning ? tuning->type : ComboType::Strike);
        key = name;
        Randomize();
    }
    Log::Info("[ComboRandomizer] Randomized ALL combos using Randomize().");
}

void ComboRandomizer::SetRangesFor(ComboType type)
{
    // Overwrites the strike counts and the range of the total duration together, so that no value
    // of the previous type is left over.
    const auto set = [this](int fewest, int most, Vec2 seconds) {
        minStrikes = fewest;
        maxStrikes = most;
        totalDurationRange = seconds;
    };
    switch (type) {
    case ComboType::Strike:
        return set(1, 2, {0.35f, 0.6f});
    case ComboType::Skill:
        return set(2, 3, {0.7f, 1.2f});
    case ComboType::Ultra:
        return set(3, 5, {1.7f, 3});
    case ComboType::None:
        return set(1, 2, {0.6f, 1});
    }
}

} // namespace Vardello::Combat
