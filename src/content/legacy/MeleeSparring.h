#pragma once

#include "content/scenes/WorkshopScene.h"

namespace Vardello {
class DevConsole;
}

namespace Vardello::Content {

/// The script of the sparring partner, under assets/.
inline constexpr std::string_view PartnerScript = "scripts/sparring_partner.json";

/// Two fighters of the older generation sparring on a loop, with their weapon trails: the striker's jab and cross, a
/// charged blast with its ground telegraph and a jab into a parry, fed as a player's fingers would; and a partner
/// whose script equips its buckler, blocks, is broken, parries, counters and answers each blow.
void AddMeleeSparring(SceneObject& scene, Vec3 position, std::vector<Exhibit>& exhibits);

/// The console's action that writes to the log, a line a node, every visual-scripting node of the melee module with
/// what the developer needs to use it.
void AddMeleeNodeList(DevConsole& console);

} // namespace Vardello::Content
