#include "content/legacy/LegacyScene.h"

#include "content/legacy/LegacyConfigs.h"
#include "content/legacy/LegacyYard.h"
#include "content/scenes/Arena.h"
#include "content/world/CameraRig.h"
#include "devtools/console/ConsoleWindow.h"
#include "devtools/console/DevConsole.h"
#include "engine/audio/Audio.h"
#include "engine/camera/CameraBrain.h"
#include "engine/navigation/NavMeshSurface.h"
#include "engine/render/Camera.h"
#include "engine/render/Lighting.h"
#include "legacy/core/Initializer.h"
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
// older entries into it.
void BuildLegacyScene(SceneObject& root)
{
    DevConsole& console = AddConsole(root);
    AddRoot(root, console);
    AddUnitSystems(root);
    SceneObject& start = AddGround(root);
    AddCameras(root, start);
}

} // namespace Vardello::Content
