/*
 * Keeps one table of launch scenes, from names to builder functions, and serves both the list of
 * names and the registration from it, so a new row appears in both. The richer scenes build on the
 * main one: dev adds the tools to it, autoplay adds a running bot to dev, and balance adds its
 * simulator to main.
 */
#include "content/scenes/SceneCatalogue.h"

#include "content/balance/BalanceTools.h"
#include "content/combat/CombatSystems.h"
#include "content/legacy/LegacyScene.h"
#include "content/scenes/DevScene.h"
#include "content/scenes/GameScene.h"
#include "content/scenes/PrototypeScene.h"
#include "content/scenes/WorkshopScene.h"
#include "content/town/Town.h"
#include "devtools/autoplay/AutoplayController.h"
#include "devtools/legacybot/LegacyAutoplay.h"
#include "engine/scene/Scenes.h"

namespace Vardello::Content {

namespace {

/// The older game, played by its bot.
constexpr std::string_view LegacyAutoplayScene = "legacy-autoplay";

void BuildMainScene(SceneObject& root)
{
    const Town& town = Town::Get();
    BuildGameScene(root, {.build = [&town](SceneObject& level) { town.Build(level); },
                          .playerStart = town.Plan().playerStart,
                          .kind = Level::Kind::Town});
}

void BuildDevScene(SceneObject& root)
{
    BuildMainScene(root);
    AddDeveloperTools(root);
}

void BuildAutoplayScene(SceneObject& root)
{
    BuildDevScene(root);
    // The result is used unchecked, so BuildDevScene must have added the bot by now. The flag is
    // set while the scene is still being built, ahead of the bot's first frame.
    root.FindInChildren<Autoplay::AutoplayController>()->startsRunning = true;
}

void BuildBalanceScene(SceneObject& root)
{
    BuildMainScene(root);
    AddBalanceSimulator(root);
}

std::vector<Template> LaunchSceneTemplates()
{
    return {
        {"main", BuildMainScene},         {"dev", BuildDevScene},
        {"autoplay", BuildAutoplayScene}, {"balance", BuildBalanceScene},
        {"workshop", BuildWorkshopScene}, {"prototype", BuildPrototypeScene},
        {"legacy", BuildLegacyScene},     {std::string(LegacyAutoplayScene), BuildLegacyScene},
    };
}

} // namespace

std::vector<std::string> LaunchScenes()
{
    std::vector<std::string> names;
    for (const Template& scene : LaunchSceneTemplates())
        names.push_back(scene.Name());
    return names;
}

void RegisterScenes()
{
    for (const Template& scene : LaunchSceneTemplates())
        Scenes::Register(scene);
    // The previews can be loaded like the rest but stay out of LaunchScenes, as they have no row
    // in the table.
    Scenes::Register(PreviewsScene());
}

// Both legacy rows share a builder, so here the name alone decides whether the bot drives the
// frames. An unknown name also gets the empty driver.
FrameDriver FrameDriverOf(std::string_view scene)
{
    // The older game's bot plays as a player does, gesture by gesture, so it runs the frames that each gesture takes.
    if (scene == LegacyAutoplayScene)
        return LegacyBot::PlayUntilTheRunEnds;
    return {};
}

} // namespace Vardello::Content
