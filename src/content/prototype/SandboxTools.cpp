/*
 * Fills a developer console with buttons that run the methods of components placed in the scene.
 * AddSandboxConsole makes and initialises the console first; AddSandboxWorkshop then takes it,
 * puts the tools under one object and registers their commands group by group. The actions hold
 * plain references to the components and do not own them, so a tool has to stay alive for as long
 * as its button can be pressed. The damage text commands and the chimes capture nothing and call
 * their functions directly.
 */
#include "content/prototype/SandboxTools.h"

#include "content/prototype/SandboxRigs.h"
#include "devtools/console/ConsoleWindow.h"
#include "devtools/console/DevConsole.h"
#include "economy/buildings/ABuilding.h"
#include "engine/scene/Scenes.h"
#include "prototype/CheckerGroundBuilder.h"
#include "prototype/DamageTextPool.h"
#include "prototype/DamageTextSpawner.h"
#include "prototype/DropSystem.h"
#include "prototype/GymBuilder.h"
#include "prototype/HouseUIBuilder.h"
#include "prototype/InteractionPromptManager.h"
#include "prototype/LegController.h"
#include "prototype/LootMarkerBuilder.h"
#include "prototype/ProgrammaticAnimationController.h"
#include "prototype/SoundManager.h"
#include "prototype/SoundSynth.h"
#include "prototype/TestAnim.h"
#include "prototype/TimeController.h"

namespace Vardello::Content {

using namespace Prototype;

namespace {

/// Where the sandbox's pieces stand in the workshop: south of the start, clear of the other exhibits.
constexpr Vec3 Yard{0, 0, -12};

// Gives the tool a child object of its own and returns the component, not the object, because the
// callers' actions capture the component. Without a position the tool stands at its parent's
// origin.
template <class T>
T& AddTool(SceneObject& parent, std::string name, Vec3 position = {})
{
    return parent.AddChild(std::move(name), position).Add<T>();
}

// Registering a builder's command builds nothing yet: the build methods run when a button is
// pressed, with whatever the component's fields hold at that moment.
void AddBuilders(SceneObject& tools, DevConsole& console)
{
    auto& ground = AddTool<CheckerGroundBuilder>(tools, "CheckerGroundBuilder");
    // Just above the arena's own floor.
    ground.y = 0.02f;
    console.RegisterAction("Build Checker Ground", [&ground] { ground.Build(); });

    // Yard is (0, 0, -12), so the gym builder stands at (-21, 0, -20) from the tools object.
    auto& gym = AddTool<GymBuilder>(tools, "GymBuilder", Yard + Vec3(-21, 0, -8));
    console.RegisterAction("Build Gym Layout", [&gym] { gym.Build(); });
    console.RegisterAction("Build Vending Machine", [&gym] { gym.BuildVendingMachine(); });
    console.RegisterAction("Build Bed", [&gym] { gym.BuildBed(); });
    console.RegisterAction("Build Gold Mine", [&gym] { gym.BuildGoldMine(); });
    console.RegisterAction("Build House", [&gym] { gym.BuildHouse(); });

    auto& house = AddTool<HouseUIBuilder>(tools, "HouseUIBuilder");
    console.RegisterAction("Build House UI", [&house] { house.Build(); });

    auto& loot = AddTool<LootMarkerBuilder>(tools, "LootMarkerBuilder", Yard + Vec3(6, 0, 2));
    console.RegisterAction("Build Loot Marker Here", [&loot] { loot.Build(); });
    console.RegisterAction("Build Gold Coin Piles", [&loot] { loot.BuildGoldCoinPiles(); });
    // Looks at direct children only and takes those whose name equals the prefix exactly. GetOrAdd
    // lets the button be pressed again without piling up a second setup component on a marker.
    console.RegisterAction("Apply Loot Materials", [&loot] {
        for (SceneObject* marker : loot.Object().Children())
            if (marker->Name() == loot.namePrefix)
                marker->GetOrAdd<LootMarkerAutoSetup>().Apply();
    });
}

// Needs the three rigs in place before their buttons: each helper returns the controller that the
// actions below it capture.
void AddAnimationTools(SceneObject& tools, DevConsole& console)
{
    auto& rig = AddStrikeRig(tools, Yard + Vec3(-3, 0, 0));
    console.RegisterAction("Strikes: Init Defaults", [&rig] { rig.InitDefaults(); });
    console.RegisterAction("Strikes: Test Punch Left", [&rig] { rig.TestPunchLeft(); });
    console.RegisterAction("Strikes: Test Punch Right", [&rig] { rig.TestPunchRight(); });
    console.RegisterAction("Strikes: Test Spin", [&rig] { rig.TestSpin(); });
    console.RegisterAction("Strikes: Test Uppercut Right", [&rig] { rig.TestUppercutRight(); });
    console.RegisterAction("Strikes: Test Hook Right", [&rig] { rig.TestHookRight(); });
    // The strikes as a game would play them: eased in, at the test lengths.
    console.RegisterAction("Strikes: Play Punch Left", [&rig] { rig.PlayPunchLeft(0.3f); });
    console.RegisterAction("Strikes: Play Punch Right", [&rig] { rig.PlayPunchRight(0.3f); });
    console.RegisterAction("Strikes: Play Spin", [&rig] { rig.PlaySpin(0.4f); });
    console.RegisterAction("Strikes: Play Uppercut Right", [&rig] { rig.PlayUppercutRight(0.35f); });
    console.RegisterAction("Strikes: Play Hook Right", [&rig] { rig.PlayHookRight(0.35f); });
    console.RegisterAction("Strikes: Author Capture Key", [&rig] { rig.AuthorCaptureKey(); });
    console.RegisterAction("Strikes: Author Test Play", [&rig] { rig.AuthorTestPlay(); });
    console.RegisterAction("Strikes: Author Save", [&rig] { rig.AuthorSave(); });
    console.RegisterAction("Strikes: Library Play", [&rig] { rig.LibraryPlay(); });

    auto& legs = AddLeggedBody(tools, Yard + Vec3(3, 0, 0));
    // The walker is fetched from the leg controller's own object at each press, so AddLeggedBody
    // must keep both components on the same object.
    console.RegisterAction("Legs: Walk Or Stop", [&legs] {
        auto& walker = legs.Object().Get<CircleWalker>();
        walker.walking = !walker.walking;
    });

    auto& preview = AddPosedFigure(tools, Yard + Vec3(0, 0, -3));
    // Names count from one and indices from zero: the button for Hit1 passes 0 and the one for
    // Hit3 passes 2. The index is captured by value, since the loop variable is gone by the time a
    // button is pressed.
    for (int index = 0; index < 3; ++index)
        console.RegisterAction(fmt::format("Pose: Test Animation Hit{}", index + 1),
                               [&preview, index] { preview.TestAnimations(index); });
    console.RegisterAction("Pose: Apply Pose", [&preview] { preview.ApplyPose(); });
    console.RegisterAction("Pose: Apply Blend Pose", [&preview] { preview.ApplyBlendPose(); });
    console.RegisterAction("Pose: Exit Preview", [&preview] { preview.ExitPreview(); });
}

/// The first building of the scene, for the prompts to stand over.
ABuilding* AnyBuilding()
{
    return Scenes::FindFirst<ABuilding>();
}

void AddWorldTools(SceneObject& tools, DevConsole& console)
{
    auto& drops = AddTool<DropSystem>(tools, "DropSystem");
    console.RegisterAction("DropSystem.Test", [&drops] { drops.Test(); });

    // The pool gets an object but no captured reference, as the two commands after it go through
    // the spawner's functions and a fixed place.
    tools.AddChild("DamageTextPool").Add<DamageTextPool>();
    console.RegisterAction("Fly Off Damage", [] { DamageTextSpawner::FlyOffDamage(Yard, 1250); });
    console.RegisterAction("Fly Off Message", [] { DamageTextSpawner::FlyOffMessage(Yard, "Промах!", Colors::White); });

    auto& prompts = AddTool<InteractionPromptManager>(tools, "InteractionPromptManager");
    // The building is looked up at the press and not at registration, so one that is added after
    // the tools can still be found.
    console.RegisterAction("Prompts: Show Over A Building", [&prompts] {
        prompts.Show(AnyBuilding(), {{"Use", {}}, {"Upgrade", {}}, {"Info", {}}});
    });
    console.RegisterAction("Prompts: Hide", [&prompts] { prompts.Hide(AnyBuilding()); });

    // Off until asked for: its A, S and D are also the keys that walk.
    auto& time = AddTool<TimeController>(tools, "TimeController");
    time.SetEnabled(false);
    // The developer speed goes back to 1 at every switch, on as well as off, so a speed chosen
    // with the keys does not outlast the controller.
    console.RegisterAction("Time Controller On Or Off (A, S, D)", [&time] {
        time.SetEnabled(!time.IsEnabled());
        Time::SetDeveloperSpeed(1);
    });
}

/// A console variable that edits one of the music's fields as the scene runs, as an editor would: each edit is
/// followed by the manager's OnValidate.
void AddMusicField(DevConsole& console, SoundManager& music, std::string name, float& field)
{
    // The variable starts from the field's present value. The field must belong to the music
    // manager or live as long, because the callback keeps a reference to it.
    const auto variable = std::make_shared<ConsoleVariable>(std::move(name), field);
    // The callback refers to the variable by reference. Capturing the shared pointer instead would
    // make the variable own itself through its own event, and it would never be freed.
    variable->OnChanged.Subscribe(music, [&music, &field, &edited = *variable] {
        field = edited.Get<float>();
        music.OnValidate();
    });
    console.RegisterVariable(variable);
}

/// A button that starts a loop, and stops it again at the next press.
void AddLoopSwitch(DevConsole& console, std::string name, std::function<Ref<AudioSource>()> start)
{
    // The running loop sits behind a shared pointer because the lambda is not mutable and may be
    // copied: all copies then see the same loop. If start returns an empty reference, the next
    // press simply tries to start again.
    console.RegisterAction(std::move(name), [start = std::move(start), loop = std::make_shared<Ref<AudioSource>>()] {
        if (*loop) {
            SoundSynth::StopAmbientLoop(*loop);
            *loop = nullptr;
        } else {
            *loop = start();
        }
    });
}

// The music manager is added with its automatic start off, so the music waits for its button; the
// two variables then edit its volume and tempo in place.
void AddSounds(SceneObject& tools, DevConsole& console)
{
    auto& music = AddTool<SoundManager>(tools, "SoundManager");
    music.autoStart = false;
    console.RegisterAction("Music: Start", [&music] { music.StartMusic(); });
    console.RegisterAction("Music: Stop", [&music] { music.StopMusic(); });
    console.RegisterAction("Music: Restart", [&music] { music.RestartMusic(); });
    AddMusicField(console, music, "music_volume", music.musicVolume);
    AddMusicField(console, music, "music_bpm", music.musicParams.bpm);
    console.RegisterAction("Play Loot Chime", [] { SoundSynth::PlayLootChime(Yard, 3); });
    console.RegisterAction("Play Chime", [] { SoundSynth::PlayChimeAt(Yard, {660, 990}, 0.6f, 0.8f); });
    AddLoopSwitch(console, "Ambient Loop On Or Off", [] { return SoundSynth::PlayAmbientLoop(96, 4, 0.3f); });
    // The anthem with its fixed sound, at the music's own tempo, length and volume.
    AddLoopSwitch(console, "Fixed Anthem On Or Off", [] { return SoundSynth::PlayAnthemLoop80s(118, 4, 0.28f); });
}

} // namespace

// The window shares the console's object, and Initialise runs before the return, so callers
// register their commands on a console that is already set up.
DevConsole& AddSandboxConsole(SceneObject& root)
{
    SceneObject& object = root.AddChild("Console");
    auto& console = object.Add<DevConsole>();
    object.Add<ConsoleWindow>();
    console.Initialise();
    return console;
}

// Expects a console that outlives the call and has been initialised, such as the one from
// AddSandboxConsole.
void AddSandboxWorkshop(SceneObject& root, DevConsole& console)
{
    SceneObject& tools = root.AddChild("SandboxTools");
    AddBuilders(tools, console);
    AddAnimationTools(tools, console);
    AddWorldTools(tools, console);
    AddSounds(tools, console);
}

} // namespace Vardello::Content
