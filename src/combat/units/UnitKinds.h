#pragma once

// Questions about a unit that may be missing. Each is false for null.
namespace Vardello {

class Unit;

bool IsPlayer(const Unit* unit);
/// An EnemyController: crates count, and the nodes of a held zone do not.
bool IsEnemy(const Unit* unit);
/// It still has hit points.
bool IsLiving(const Unit* unit);

} // namespace Vardello
