#pragma once

#include "content/combat/FighterCombat.h"
#include "foundation/Prelude.h"

#include <string>

// The template of each body that a unit kind can have. The key is the kind's, and names its look.
namespace Vardello::Content {

Template PlayerTemplate(const std::string& key);
Template EnemyTemplate(const std::string& key, FightingStyle style);
Template CrateTemplate(const std::string& key);
/// A spirit lantern, for the player to defend.
Template HoldNodeTemplate(const std::string& key);

} // namespace Vardello::Content
