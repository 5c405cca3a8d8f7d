#pragma once

#include "foundation/services/Consts.h"

namespace Vardello::SlotTrainer {

struct SlotStationNames : Consts<SlotStationNames> {
    VARDELLO_KEY(NONE);
    VARDELLO_KEY(TREADMILL, "Treadmill");
    VARDELLO_KEY(PULL_UP_BAR, "PullUpBar");
    VARDELLO_KEY(PUNCHING_BAG, "PunchingBag");
    VARDELLO_KEY(BENCH_PRESS, "BenchPress");
};

/// The reel symbols. A stat's symbol is the name of its MainStatType.
struct SlotSymbolNames : Consts<SlotSymbolNames> {
    VARDELLO_KEY(NONE);
    VARDELLO_KEY(HANDS, "Hands");
    VARDELLO_KEY(LEGS, "Legs");
    VARDELLO_KEY(SPIN, "Spin");
    VARDELLO_KEY(JUMP, "Jump");
    VARDELLO_KEY(HP);
    VARDELLO_KEY(ENERGY, "energy");
};

namespace SlotStatDisplayNames {
/// What the screens call a symbol; the key itself when it has no other name.
std::string Get(std::string_view key);
} // namespace SlotStatDisplayNames

namespace SlotStatIconNames {
/// The icon of a symbol on the reels; the key itself when it has no other.
std::string Get(std::string_view key);
} // namespace SlotStatIconNames

} // namespace Vardello::SlotTrainer
