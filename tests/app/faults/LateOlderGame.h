#pragma once

#include "engine/core/Random.h"

namespace Testing {

/// Takes the running older game far on through its own operations, as a long play would: currencies raised, combos
/// gained, every quest started and stepped on (some to their ends), every drop looted, items given, upgraded and put
/// on, upgrades, buildings and trainings levelled, and developer properties set. The tree it leaves holds records of
/// every kind that the file can hold.
void PlayTheOlderGameFarOn(Engine::RandomStream& random);

} // namespace Testing
