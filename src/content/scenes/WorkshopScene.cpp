#include "content/scenes/WorkshopScene.h"

#include "content/scenes/Arena.h"
#include "content/scenes/GameScene.h"

namespace Vardello::Content {

namespace {

/// What stands on the workshop's floor.
void BuildWorkshopLevel(SceneObject& level)
{
    AddArenaGround(level);
}

/// The windows and demonstrations that nothing in the game opens.
std::vector<Exhibit> AddExhibits([[maybe_unused]] SceneObject& root)
{
    std::vector<Exhibit> exhibits;
    return exhibits;
}

} // namespace

void BuildWorkshopScene(SceneObject& root)
{
    BuildGameScene(root, {.build = BuildWorkshopLevel});
    AddExhibits(root);
}

} // namespace Vardello::Content
