/*
 * Puts the developer tools of a game scene under one object, in a fixed order: console, overlays,
 * autoplay bot, debug labels. The console leads so that what is created later can already find it.
 * Commands reach it from the cheats, the authoring commands, the balance calculator and the grid
 * exhibits.
 */
#include "content/scenes/DevScene.h"

#include "content/balance/BalanceTools.h"
#include "content/ui/GridExhibits.h"
#include "content/ui/kit/Kit.h"
#include "devtools/autoplay/AutoplayController.h"
#include "devtools/autoplay/AutoplayHud.h"
#include "devtools/cheats/AuthoringCommands.h"
#include "devtools/cheats/CheatInitializer.h"
#include "devtools/cheats/CheatMenuOverlay.h"
#include "devtools/console/ConsoleWindow.h"
#include "devtools/overlays/CombatDebugOverlay.h"
#include "devtools/overlays/ComboDebugOverlay.h"
#include "devtools/overlays/FloatingTextDebugOverlay.h"
#include "devtools/overlays/UnitStateLabels.h"
#include "devtools/overlays/UnitVisualTuneOverlay.h"
#include "engine/ui/Canvas.h"
#include "foundation/util/DebugSystem.h"

namespace Vardello::Content {

namespace {

void AddConsole(SceneObject& tools)
{
    SceneObject& object = tools.AddChild("Console");
    auto& console = object.Add<DevConsole>();
    object.Add<ConsoleWindow>();

    auto& cheats = tools.Add<Cheats::CheatInitializer>();
    // RegisterCheats comes after this assignment because it needs the console that the cheats
    // register on.
    cheats.console = console;
    cheats.RegisterCheats();
    Cheats::RegisterAuthoringCommands(console);
    AddBalanceCalculator(console);

    // The grids are collected in a local list here, and each becomes a console action in place of
    // a menu button.
    std::vector<Exhibit> grids;
    AddGridExhibits(tools, grids);
    for (const Exhibit& grid : grids)
        console.RegisterAction("Build Test: " + grid.name, grid.open);
}

void AddOverlays(SceneObject& tools)
{
    // The cheat menu receives a template, so no statistics overlay exists until something
    // instantiates it.
    tools.AddChild("CheatMenu").Add<Cheats::CheatMenuOverlay>().statsOverlayTemplate =
        Template("PerformanceOverlay", [](SceneObject& root) { root.Add<PerformanceOverlay>(); });

    SceneObject& overlays = tools.AddChild("Overlays");
    overlays.Add<Cheats::CombatDebugOverlay>();
    overlays.Add<Cheats::FloatingTextDebugOverlay>();
    overlays.Add<Cheats::ComboDebugOverlay>();
    overlays.Add<Cheats::UnitVisualTuneOverlay>();
}

void AddBot(SceneObject& tools)
{
    SceneObject& bot = tools.AddChild("Autoplay");
    bot.Add<Autoplay::AutoplayController>();
    // Below the header, and only as tall as its lines.
    bot.Add<Autoplay::AutoplayHud>().rect = {10, 80, 360, 0};
}

void AddDebugLabels(SceneObject& tools)
{
    SceneObject& labels = tools.AddChild("DebugLabels");
    // MakeScreen has to come first: the runner's target is the canvas found on this same object.
    Kit::MakeScreen(labels, Kit::Order::Curtain);
    labels.Add<DebugSystemRunner>().targetCanvas = labels.Get<Canvas>();
    labels.Add<Cheats::UnitStateLabels>();
}

} // namespace

void AddDeveloperTools(SceneObject& root)
{
    SceneObject& tools = root.AddChild("DeveloperTools");
    AddConsole(tools);
    AddOverlays(tools);
    AddBot(tools);
    AddDebugLabels(tools);
}

} // namespace Vardello::Content
