#include "content/scenes/GameScene.h"

#include "content/combat/CombatSystems.h"
#include "content/economy/EconomySystems.h"
#include "content/scenes/GameWindows.h"
#include "content/units/UnitContent.h"
#include "engine/navigation/NavMeshSurface.h"

namespace Vardello::Content {

// Objects are created, started and updated in the order in which they are added here.
void BuildGameScene(SceneObject& root, const Level& level)
{
    // The navigation mesh comes before every agent, and the NPCs before the game root.
    SceneObject& place = root.AddChild("Level");
    place.Add<NavMeshSurface>();
    level.build(place);

    // The player comes before the game root, and has its first frame before the windows.
    AddPlayer(root, level.playerStart);

    // The game root.

    // The camera and the systems.
    AddEconomySystems(root);
    AddCombatSystems(root);

    // The windows.
    AddGameWindows(root, level.windows);
}

} // namespace Vardello::Content
