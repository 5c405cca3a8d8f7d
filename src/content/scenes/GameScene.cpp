#include "content/scenes/GameScene.h"

#include "combat/units/PlayerController.h"
#include "content/combat/CombatSystems.h"
#include "content/economy/EconomySystems.h"
#include "content/scenes/GameWindows.h"
#include "content/ui/HeroPortrait.h"
#include "content/ui/PauseSignLayout.h"
#include "content/units/UnitContent.h"
#include "content/world/CameraRig.h"
#include "content/world/GameRoot.h"
#include "engine/navigation/NavMeshSurface.h"
#include "online/ads/RewardedAdSystem.h"

namespace Vardello::Content {

namespace {

void AddLevel(SceneObject& root, const Level& level)
{
    SceneObject& place = root.AddChild("Level");
    // The navigation mesh comes before every agent.
    place.Add<NavMeshSurface>();
    level.build(place);
}

void AddSystems(SceneObject& root)
{
    AddWorldSystems(root);
    AddEconomySystems(root);
    AddCombatSystems(root);
    root.AddChild("RewardedAdSystem").Add<Ads::RewardedAdSystem>();
}

} // namespace

// Objects are created, started and updated in the order in which they are added here.
void BuildGameScene(SceneObject& root, const Level& level)
{
    // The game root needs the level's NPCs and the player; the windows need the player to have had its first frame.
    AddLevel(root, level);
    PlayerController& player = AddPlayer(root, level.playerStart);
    AddGameRoot(root, level.kind);

    AddCameraRig(root, player.Object());
    AddSystems(root);
    AddHeroPortrait(root);
    AddGameWindows(root, level.windows);
    AddPauseSign(root);
}

} // namespace Vardello::Content
