/*
 * Each name is passed to its state's constructor and becomes the key that TryGetState compares, so
 * a change of case or spacing here breaks lookups that spell the name out. Alert and PreAttack
 * carry their names as literals in their own constructors.
 */
#pragma once

/// The names of the states that other code asks about by name.
namespace Vardello::Utils::GameConstants::UnitStates {

inline constexpr const char* ATTACK = "Attack";
inline constexpr const char* PATROL_IDLE = "Patrol Idle";
inline constexpr const char* PATROL_MOVE = "Patrol Move";
inline constexpr const char* CHASE = "Chase";
inline constexpr const char* RETURN_TO_SPAWNER = "Return To Spawner";
inline constexpr const char* KNOCKBACK = "Knockback";
inline constexpr const char* ENEMY_DEATH = "Enemy Death";
inline constexpr const char* PLAYER_DEATH = "Player Death";
inline constexpr const char* REVIEW = "Review";
inline constexpr const char* KNOCKDOWN = "Knockdown";
inline constexpr const char* NODE_DEATH = "Node Death";
inline constexpr const char* NODE_REVIVE = "Node Revive";

} // namespace Vardello::Utils::GameConstants::UnitStates
