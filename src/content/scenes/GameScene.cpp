#include "content/scenes/GameScene.h"

#include "combat/units/PlayerController.h"
#include "content/combat/CombatSystems.h"
#include "content/economy/EconomySystems.h"
#include "content/scenes/GameWindows.h"
#include "content/ui/HeroPortrait.h"
#include "content/units/UnitContent.h"
#include "content/world/CameraRig.h"
#include "content/world/GameRoot.h"
#include "engine/navigation/NavMeshSurface.h"
#include "online/ads/RewardedAdSystem.h"

namespace Vardello::Content {

// Objects are created, started and updated in the order in which they are added here.
void BuildGameScene(SceneObject& root, const Level& level)
{
    // The navigation mesh comes before every agent, and the NPCs before the game root.
    SceneObject& place = root.AddChild("Level");
    place.Add<NavMeshSurface>();
    level.build(place);

    // The player comes before the game root, and has its first frame before the windows.
    PlayerController& player = AddPlayer(root, level.playerStart);
    AddGameRoot(root, level.kind);

    // The camera and the systems.
    AddCameraRig(root, player.Object());
    AddWorldSystems(root);
    AddEconomySystems(root);
    AddCombatSystems(root);
    root.AddChild("RewardedAdSystem").Add<Ads::RewardedAdSystem>();

    // The windows.
    AddHeroPortrait(root);
    AddGameWindows(root, level.windows);
}

} // namespace Vardello::Content
