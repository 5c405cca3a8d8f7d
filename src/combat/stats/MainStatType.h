#pragma once

#include <array>

namespace Vardello::Stats {

/// The player's stats that grow by experience. The names are part of save keys and texts.
enum class MainStatType { NONE, Hands, Legs, Spin, Jump, HP, CritChance, CritDmg, MoveSpeed };

namespace MainStatTypeOptions {
inline constexpr std::array AllPlayable{MainStatType::Hands,   MainStatType::Legs,     MainStatType::Spin,
                                        MainStatType::Jump,    MainStatType::HP,       MainStatType::CritChance,
                                        MainStatType::CritDmg, MainStatType::MoveSpeed};
}

} // namespace Vardello::Stats
