#include "content/legacy/LegacyScene.h"

#include "content/fighters/FighterModel.h"
#include "content/legacy/LegacyConfigs.h"
#include "content/legacy/LegacyFighters.h"
#include "content/legacy/LegacyGameSight.h"
#include "content/legacy/LegacyHome.h"
#include "content/legacy/LegacyMap.h"
#include "content/legacy/LegacyProps.h"
#include "content/legacy/LegacySceneNumbers.h"
#include "content/legacy/LegacySystems.h"
#include "content/legacy/LegacyWorld.h"
#include "content/legacy/LegacyYard.h"
#include "content/legacy/ui/LegacyCampTimers.h"
#include "content/legacy/ui/LegacyConstructionsLayout.h"
#include "content/legacy/ui/LegacyDialogsLayout.h"
#include "content/legacy/ui/LegacyHudLayout.h"
#include "content/legacy/ui/LegacyInventoryLayout.h"
#include "content/legacy/ui/LegacyLootLayout.h"
#include "content/legacy/ui/LegacyMainWindowLayout.h"
#include "content/legacy/ui/LegacyMinimapLayout.h"
#include "content/legacy/ui/LegacyQuestsLayout.h"
#include "content/legacy/ui/LegacyTrainingsLayout.h"
#include "content/scenes/Arena.h"
#include "content/ui/HudLayout.h"
#include "content/ui/PauseSignLayout.h"
#include "content/ui/kit/Kit.h"
#include "content/world/CameraRig.h"
#include "devtools/console/ConsoleWindow.h"
#include "devtools/console/DevConsole.h"
#include "engine/audio/Audio.h"
#include "engine/camera/CameraBrain.h"
#include "engine/navigation/NavMeshSurface.h"
#include "engine/render/Camera.h"
#include "engine/render/Lighting.h"
#include "foundation/util/FloatingNumber.h"
#include "legacy//core/Initializer.h"
#include "legacy/ui/AnimationToTarget.h"
#include "legacy/ui/DeathWindow.h"
#include "legacy/ui/FocusCameraWindow.h"
#include "legacy/ui/HeroRender.h"
#include "legacy/ui/MainCanvas.h"
#include "legacy/ui/MainWindow.h"
#include "legacy/ui/PlayCoverGuard.h"
#include "legacy/ui/TargetEffectView.h"
#include "legacy/ui/WindowsController.h"
#include "legacy/ui/constructions/ConstructionWindow.h"
#include "legacy/ui/header/HeaderWindow.h"
#include "legacy/ui/inventory/InventoryWindow.h"
#include "legacy/ui/inventory/ItemInfoWindow.h"
#include "legacy/ui/quests/QuestsDialogWindow.h"
#include "legacy/ui/quests/QuestsWindow.h"
#include "legacy/ui/stats/StatDetailsWindow.h"
#include "legacy/ui/stats/TrainingWindow.h"
#include "legacy/ui/stats/UnitStatsWindow.h"
#include "legacy/ui/trainings/BusinessWindow.h"
#include "legacy/ui/trainings/TrainingResultWindows.h"
#include "legacy/ui/trainings/TrainingWindow.h"
#include "legacy/ui/trainings/TrainingsPopup.h"
#include "legacy/ui/world/FightView.h"
#include "legacy/ui/world/MinimapWindow.h"
#include "legacy/ui/world/WorldConstructionPopupWindow.h"
#include "legacy/ui/world/WorldLootWindow.h"
#include "legacy/ui/world/WorldNpcTalkWindow.h"
#include "legacy/ui/world/WorldUnitHealthBarWindow.h"
#include "legacy/units/systems/CameraCalcBoundsSystem.h"
#include "legacy/units/systems/CameraRig.h"
#include "legacy/units/systems/CrowdSystem.h"
#include "legacy/units/systems/UnitFlickerSystem.h"
#include "legacy/units/systems/UnitQuestTargets.h"
#include "legacy/units/systems/UnitVisionsSystem.h"
#include "legacy/units/systems/UnitsRegenSystem.h"
#include "legacy/units/systems/UnitsSpawnSystem.h"
#include "legacy/units/systems/UnitsVisibilitySystem.h"

#include <algorithm>
#include <iterator>
#include <vector>

namespace Vardello::Content {

namespace {

namespace Cameras = ::Content::Scripts::Cameras;
namespace Systems = ::Content::Scripts::Systems;

/// Where the player's home point lies: just short of the home's door area, where the camera frames the whole home.
constexpr Vec3 HomePoint{0, 0, 2.5f};
/// Anchored units a second at which rewards fly to the header: from a pickup to its counter in about half a second.
constexpr float RewardFlightSpeed = 3000;
/// The side of a flying reward's icon, in anchored units.
constexpr float RewardIconSize = 72;

DevConsole& AddConsole(SceneObject& root)
{
    SceneObject& object = root.AddChild("Console");
    object.Add<ConsoleWindow>();
    auto& console = object.Add<DevConsole>();
    console.Initialise();
    return console;
}

/// The root with its configurations, which the world's objects are checked against and wired into before it starts.
LegacyConfigs& AddRoot(SceneObject& root, DevConsole& console)
{
    auto& initializer = root.AddChild("Initializer").Add<::Content::Scripts::DataModels::Initializer>();
    initializer.configs = LoadLegacyConfigs();
    WireLegacyFighters(initializer.configs);
    // The texts over the player, such as an upgrade's level-up.
    initializer.defaultFloatingText = FloatingNumber::DefaultTemplate();
    initializer.developerConsole = console;
    return initializer.configs;
}

/// The ground with the home's yard, where the player starts; the cameras look at it until the player stands there.
/// Returns the level, which holds the camps.
SceneObject& AddGround(SceneObject& root, LegacyConfigs& configs)
{
    SceneObject& level = root.AddChild("Level");
    // The navigation mesh bakes the ground below it when the scene starts.
    level.Add<NavMeshSurface>();
    AddArenaGround(level, LegacyLocationArea());
    AddLegacyYard(level);
    AddLegacyWorld(level, configs);
    AddLegacyHome(level, HomePoint);

    SceneObject& lamp = level.AddChild("YardLight");
    lamp.SetPosition({0, 3, 2});
    auto& light = lamp.Add<PointLight>();
    light.color = Color::Hex(0xFFD9A0);
    light.intensity = 1.4f;
    light.range = 9;
    return level;
}

/// One reward icon on its way to the header.
Template RewardIconTemplate()
{
    return Template("RewardIcon", [](SceneObject& root) {
        auto& rect = root.Add<RectTransform>();
        rect.SetSizeDelta({RewardIconSize, RewardIconSize});
        auto& view = root.Add<::TargetEffectView>();
        view.image = root.Add<Image>();
        view.rectTransform = rect;
    });
}

/// The player's figure that stands behind the inventory, in front of the camera, facing it.
void AddHeroFigure(SceneObject& eye)
{
    SceneObject& figure = eye.AddChild("HeroRender", {0, -0.9f, 3.2f});
    figure.SetLocalRotation(Euler(0, 180, 0));
    figure.Add<::HeroRender>().animator = AddFighterModel(figure, "player").animator;
}

void AddCameras(SceneObject& root, SceneObject& target)
{
    SceneObject& rig = root.AddChild("Cameras");
    VirtualCamera& mainShot = AddCameraShot(rig, "MainVirtualCamera", target, FollowDistance, 0.18f);
    mainShot.priority = Cameras::LivePriority;
    mainShot.Object().Find<CameraLookAt>()->targetOffset += LegacyLookAhead;
    SceneObject& focusTarget = rig.AddChild("FocusTarget");
    VirtualCamera& focusShot = AddCameraShot(rig, "FocusVirtualCamera", focusTarget, FocusDistance, 0);
    focusShot.priority = Cameras::WaitingPriority;
    focusShot.Object().Add<Cameras::FocusCamera>().focusCamera = focusShot;

    SceneObject& eye = rig.AddChild("MainCamera");
    eye.SetPositionAndRotation(mainShot.Object().Position(), mainShot.Object().Rotation());
    auto& camera = eye.Add<Camera>();
    camera.fieldOfView = FieldOfView;
    auto& main = eye.Add<Cameras::MainCamera>();
    main.originalCamera = camera;
    main.brain = eye.Add<CameraBrain>();
    main.virtualCamera = mainShot;
    AddHeroFigure(eye);
    Audio::SetListener(&target);
}

/// The screen canvas that world-space windows measure, and the windows, driven in the order of the controller's list.
/// Returns the panels of the HUD that labels over the world keep clear of.
std::vector<Ref<RectTransform>> AddWindows(SceneObject& root)
{
    SceneObject& ui = root.AddChild("UI");
    SceneObject& canvas = ui.AddChild("MainCanvas");
    Kit::MakeScreen(canvas, Kit::Order::WorldOverlay);
    canvas.Add<::Content::Scripts::UI::Helpers::New::MainCanvas>();
    auto& flights = canvas.Add<AnimationToTarget>();
    flights.targetEffectTemplate = RewardIconTemplate();
    flights.speed = RewardFlightSpeed;

    auto& controller = ui.Add<::Content::Scripts::UI::Helpers::New::WindowsController>();
    ui.Add<::Content::Scripts::UI::Helpers::New::PlayCoverGuard>();
    auto& healthBars = Legacy::AddLegacyHealthBarWindow(ui);
    auto& header = Legacy::AddLegacyHeaderWindow(ui);
    auto& hud = Legacy::AddLegacyMainWindow(ui);
    auto& minimap = Legacy::AddLegacyMinimapWindow(ui, DrawLegacyMap());
    auto& talk = Legacy::AddLegacyNpcTalkWindow(ui);
    auto& popups = Legacy::AddLegacyConstructionPopupWindow(ui);
    SceneObject& stick = ui.AddChild("Stick");
    AddStick(Kit::MakeScreen(stick, Kit::Order::Hud));
    std::vector<Ref<RectTransform>> hudEdges = Legacy::LegacyHudEdges(hud);
    hudEdges.push_back(stick.FindDescendant("Stick")->Get<RectTransform>());
    Legacy::ArrangeLegacyWorldLabels(hudEdges, Legacy::LegacyHudTop(header, minimap), healthBars, talk, popups);
    healthBars.textWalls = {hud.shieldView->parryFlash->Get<RectTransform>(),
                            hud.shieldView->blockFlash->Get<RectTransform>()};
    std::vector<Ref<RectTransform>> walls = hudEdges;
    std::ranges::copy(Legacy::LegacyHudTop(header, minimap), std::back_inserter(walls));
    // Enemies who wait their turn keep where the player sees them, off every panel of the HUD.
    ui.Add<::Content::Scripts::UI::New::Unit::FightView>().panels = walls;
    controller.windows = {
        healthBars,
        header,
        hud,
        minimap,
        Legacy::AddLegacyUnitStatsWindow(ui),
        Legacy::AddLegacyStatDetailsWindow(ui),
        popups,
        Legacy::AddLegacyConstructionWindow(ui),
        Legacy::AddLegacyLootWindow(ui),
        talk,
        Legacy::AddLegacyQuestsWindow(ui),
        Legacy::AddLegacyQuestsDialogWindow(ui),
        Legacy::AddLegacyInventoryWindow(ui),
        Legacy::AddLegacyItemInfoWindow(ui),
        Legacy::AddLegacyTrainingsPopup(ui),
        Legacy::AddLegacyTrainingsScreen(ui),
        Legacy::AddLegacyTrainingWindow(ui),
        Legacy::AddLegacyBusinessWindow(ui),
        Legacy::AddLegacyTrainingLevelUpWindow(ui),
        Legacy::AddLegacyBusinessRewardWindow(ui),
        Legacy::AddLegacyRewardWindow(ui),
        Legacy::AddLegacyFocusCameraWindow(ui),
        Legacy::AddLegacyDeathWindow(ui),
    };
    // The windows that start closed start transparent too, so that none shows for the length of its fade.
    for (::Content::Scripts::UI::Helpers::AWindow* window : controller.windows)
        if (!window->IsConstant())
            window->CanvasGroup().SetAlpha(0);
    controller.hudObjects = {header.Object(), hud.Object(), minimap.Object()};
    controller.joystick = stick;
    AddPauseSign(ui);
    return walls;
}

/// The flash of a struck unit and the units' refill from the scene data.
void ReadUnitTuning(Systems::UnitFlickerSystem& flicker, Systems::UnitsRegenSystem& regen)
{
    const AssetNode flash = LegacySystemTuning("flicker");
    flash.AllowOnly({"flickerPhaseRatio", "revertSharpness", "duration"});
    flicker.flickerPhaseRatio = ReadNotNegative<float>(flash, "flickerPhaseRatio");
    if (flicker.flickerPhaseRatio > 1)
        flash["flickerPhaseRatio"].Fail("must lie in [0, 1]");
    flicker.revertSharpness = ReadPositive<float>(flash, "revertSharpness");
    flicker.duration = ReadPositive<float>(flash, "duration");
    const AssetNode refill = LegacySystemTuning("regen");
    refill.AllowOnly({"healthRegenIntervalSeconds", "manaRegenIntervalSeconds"});
    regen.healthRegenIntervalSeconds = ReadPositive<float>(refill, "healthRegenIntervalSeconds");
    regen.manaRegenIntervalSeconds = ReadPositive<float>(refill, "manaRegenIntervalSeconds");
}

/// The scene systems that watch the older units. They come before every unit of the scene: the flash starts listening
/// on its first frame and hears only the units that register after it, and the player registers on his.
void AddUnitSystems(SceneObject& root)
{
    SceneObject& systems = root.AddChild("UnitSystems");
    auto& flicker = systems.Add<Systems::UnitFlickerSystem>();
    flicker.color = Color::Hex(0xFFF2E0);
    systems.Add<Systems::CameraCalcBoundsSystem>();
    systems.Add<Systems::UnitsVisibilitySystem>();
    // An enemy loses sight of the player behind a solid prop or a building, and walks round to find him.
    systems.Add<Systems::UnitVisionsSystem>().playerBlockingVisibilityLayerMask =
        Layers::Bit(LegacySightBlockingLayer());
    ReadUnitTuning(flicker, systems.Add<Systems::UnitsRegenSystem>());
    systems.Add<Systems::UnitsSpawnSystem>();
    systems.Add<::Content::Scripts::Crowd::CrowdSystem>();
}

} // namespace

// Objects are created in the order in which they are added: the console comes before the root, whose helper puts the
// older entries into it. The windows read the models only from their first frame on, and come before the root so that
// their bindings end before its models do.
void BuildLegacyScene(SceneObject& root)
{
    DevConsole& console = AddConsole(root);
    const std::vector<Ref<RectTransform>> walls = AddWindows(root);
    // The units as the quests see them, before the root: a saved quest whose step waits for a kill starts listening to
    // them as the root starts, before any unit is set up.
    ::Content::Scripts::Systems::UnitQuestTargets::Install();
    // What the older game's bot reads of it, when one plays.
    LegacyGameSight::Install();
    LegacyConfigs& configs = AddRoot(root, console);
    AddUnitSystems(root);
    AddLegacySystems(root);
    Legacy::AddLegacyCampTimers(root, AddGround(root, configs), walls);
    AddCameras(root, AddLegacyPlayer(root));
}

} // namespace Vardello::Content
