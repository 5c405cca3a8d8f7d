#include "content/legacy/LegacyScene.h"

#include "content/legacy/LegacyConfigs.h"
#include "content/legacy/LegacyYard.h"
#include "content/legacy/ui/LegacyConstructionsLayout.h"
#include "content/legacy/ui/LegacyHudLayout.h"
#include "content/legacy/ui/LegacyTrainingsLayout.h"
#include "content/scenes/Arena.h"
#include "content/ui/kit/Kit.h"
#include "content/world/CameraRig.h"
#include "devtools/console/ConsoleWindow.h"
#include "devtools/console/DevConsole.h"
#include "engine/audio/Audio.h"
#include "engine/camera/CameraBrain.h"
#include "engine/navigation/NavMeshSurface.h"
#include "engine/render/Camera.h"
#include "engine/render/Lighting.h"
#include "legacy/core/Initializer.h"
#include "legacy/ui/MainCanvas.h"
#include "legacy/ui/WindowsController.h"
#include "legacy/ui/constructions/ConstructionWindow.h"
#include "legacy/ui/header/HeaderWindow.h"
#include "legacy/ui/stats/TrainingWindow.h"
#include "legacy/ui/trainings/BusinessWindow.h"
#include "legacy/ui/trainings/TrainingResultWindows.h"
#include "legacy/ui/trainings/TrainingsPopup.h"
#include "legacy/ui/world/WorldConstructionPopupWindow.h"
#include "legacy/units/systems/CameraCalcBoundsSystem.h"
#include "legacy/units/systems/CameraRig.h"
#include "legacy/units/systems/CrowdSystem.h"
#include "legacy/units/systems/UnitFlickerSystem.h"
#include "legacy/units/systems/UnitVisionsSystem.h"
#include "legacy/units/systems/UnitsRegenSystem.h"
#include "legacy/units/systems/UnitsSpawnSystem.h"
#include "legacy/units/systems/UnitsVisibilitySystem.h"

namespace Vardello::Content {

namespace {

namespace Cameras = ::Content::Scripts::Cameras;

DevConsole& AddConsole(SceneObject& root)
{
    SceneObject& object = root.AddChild("Console");
    object.Add<ConsoleWindow>();
    auto& console = object.Add<DevConsole>();
    console.Initialise();
    return console;
}

void AddRoot(SceneObject& root, DevConsole& console)
{
    auto& initializer = root.AddChild("Initializer").Add<::Content::Scripts::DataModels::Initializer>();
    initializer.configs = LoadLegacyConfigs();
    initializer.developerConsole = console;
}

/// The ground with the home's yard, where the player starts; the cameras look at it until the player stands there.
SceneObject& AddGround(SceneObject& root)
{
    SceneObject& level = root.AddChild("Level");
    // The navigation mesh bakes the ground below it when the scene starts.
    level.Add<NavMeshSurface>();
    AddArenaGround(level);
    AddLegacyYard(level);

    SceneObject& lamp = level.AddChild("YardLight");
    lamp.SetPosition({0, 3, 2});
    auto& light = lamp.Add<PointLight>();
    light.color = Color::Hex(0xFFD9A0);
    light.intensity = 1.4f;
    light.range = 9;
    // Just short of the home's door area, where the camera frames the whole of the home.
    return level.AddChild("PlayerStart", {0, 0, 2.5f});
}

void AddCameras(SceneObject& root, SceneObject& target)
{
    SceneObject& rig = root.AddChild("Cameras");
    VirtualCamera& mainShot = AddCameraShot(rig, "MainVirtualCamera", target, FollowDistance, 0.18f);
    mainShot.priority = Cameras::LivePriority;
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
    Audio::SetListener(&target);
}

/// The screen canvas that world-space windows measure, and the windows, driven in the order of the controller's list.
void AddWindows(SceneObject& root)
{
    SceneObject& ui = root.AddChild("UI");
    SceneObject& canvas = ui.AddChild("MainCanvas");
    Kit::MakeScreen(canvas, Kit::Order::WorldOverlay);
    canvas.Add<::Content::Scripts::UI::Helpers::New::MainCanvas>();

    auto& controller = ui.Add<::Content::Scripts::UI::Helpers::New::WindowsController>();
    auto& header = Legacy::AddLegacyHeaderWindow(ui);
    controller.windows = {
        header,
        Legacy::AddLegacyConstructionPopupWindow(ui),
        Legacy::AddLegacyConstructionWindow(ui),
        Legacy::AddLegacyTrainingsPopup(ui),
        Legacy::AddLegacyTrainingWindow(ui),
        Legacy::AddLegacyBusinessWindow(ui),
        Legacy::AddLegacyTrainingLevelUpWindow(ui),
        Legacy::AddLegacyBusinessRewardWindow(ui),
        Legacy::AddLegacyRewardWindow(ui),
    };
    controller.hudObjects = {header.Object()};
}

/// The scene systems that watch the older units. They come before every unit of the scene: the flash starts listening
/// on its first frame and hears only the units that register after it, and the player registers on his.
void AddUnitSystems(SceneObject& root)
{
    SceneObject& systems = root.AddChild("UnitSystems");
    systems.Add<::Content::Scripts::Systems::UnitFlickerSystem>().color = Color::Hex(0xFFF2E0);
    systems.Add<::Content::Scripts::Systems::CameraCalcBoundsSystem>();
    systems.Add<::Content::Scripts::Systems::UnitsVisibilitySystem>();
    systems.Add<::Content::Scripts::Systems::UnitVisionsSystem>();
    systems.Add<::Content::Scripts::Systems::UnitsRegenSystem>();
    systems.Add<::Content::Scripts::Systems::UnitsSpawnSystem>();
    systems.Add<::Content::Scripts::Crowd::CrowdSystem>();
}

} // namespace

// Objects are created in the order in which they are added: the console comes before the root, whose helper puts the
// older entries into it. The windows read the models only from their first frame on, and come before the root so that
// their bindings end before its models do.
void BuildLegacyScene(SceneObject& root)
{
    DevConsole& console = AddConsole(root);
    AddWindows(root);
    AddRoot(root, console);
    AddUnitSystems(root);
    SceneObject& start = AddGround(root);
    AddCameras(root, start);
}

} // namespace Vardello::Content
