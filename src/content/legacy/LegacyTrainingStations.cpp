#include "content/legacy/LegacyTrainingStations.h"

#include "content/fighters/FighterAnimation.h"
#include "content/fighters/FighterModel.h"
#include "content/world/CameraRig.h"
#include "content/world/Volumes.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "legacy/ui/trainings/TrainingBase.h"
#include "legacy/units/systems/CameraRig.h"

namespace Vardello::Content {

namespace {

/// What a station stages: its training's triggers, each to the fighter's state that it plays.
struct StationPlan {
    std::string constructionKey;
    Vec3 position;
    Vec2 areaSize;
    std::vector<std::pair<std::string, std::string>> triggerStates;
    void (*buildProps)(MeshBuilder&);
};

void BuildBenchPress(MeshBuilder& mesh)
{
    const Color iron = Color::Hex(0x3A3F52);
    mesh.Paint(Color::Hex(0x4E7BD9)).Box({0, 0.01f, 0}, {3.2f, 0.02f, 2.4f});
    mesh.Paint(Color::Hex(0xD9503B)).BevelledBox({0, 0.42f, -0.1f}, {0.5f, 0.14f, 1.5f}, 0.05f);
    mesh.Paint(iron).Box({0, 0.2f, -0.1f}, {0.3f, 0.4f, 1.2f});
    for (const float side : {-0.45f, 0.45f})
        mesh.Paint(iron).Cylinder({side, 0, -0.75f}, {side, 1.05f, -0.75f}, 0.05f);
}

void BuildKitchenStall(MeshBuilder& mesh)
{
    mesh.Paint(Color::Hex(0x4E7BD9)).Box({0, 0.01f, 0}, {3.2f, 0.02f, 2.4f});
    // The counter stands before the cook, towards the yard, with the awning over both.
    mesh.Paint(Color::Hex(0xE8DCC4)).BevelledBox({0, 0.45f, -0.7f}, {2.4f, 0.9f, 0.6f}, 0.06f);
    mesh.Paint(Color::Hex(0x3A3F52)).Cylinder({-0.5f, 0.9f, -0.7f}, {-0.5f, 1.02f, -0.7f}, 0.25f, 10);
    mesh.Paint(Color::Hex(0xF2A93B)).Glow(0.4f).Sphere({0.5f, 1, -0.7f}, 0.14f).Glow(0);
    for (const float side : {-1.1f, 1.1f})
        mesh.Paint(Color::Hex(0x8A5A3B)).Cylinder({side, 0, 0.9f}, {side, 2.6f, 0.9f}, 0.06f);
    mesh.Paint(Color::Hex(0xF0384A)).Wedge({0, 2.7f, 0.3f}, {2.6f, 0.3f, 1.4f});
}

/// A corner to read in: a mat, a low desk with a stack of books and a lamp that glows over the pages.
void BuildReadingNook(MeshBuilder& mesh)
{
    mesh.Paint(Color::Hex(0x7A4FD9)).Box({0, 0.01f, 0}, {3.2f, 0.02f, 2.4f});
    mesh.Paint(Color::Hex(0x8A5A3B)).BevelledBox({0, 0.35f, -0.75f}, {1.6f, 0.08f, 0.7f}, 0.03f);
    for (const float side : {-0.7f, 0.7f})
        mesh.Paint(Color::Hex(0x5E4024)).Box({side, 0.16f, -0.75f}, {0.08f, 0.32f, 0.6f});
    const Color covers[] = {Color::Hex(0xF0384A), Color::Hex(0x12B5F0), Color::Hex(0xF2A93B)};
    for (int book = 0; book < 3; ++book)
        mesh.Paint(covers[book]).Box({-0.35f, 0.43f + 0.07f * static_cast<float>(book), -0.75f}, {0.42f, 0.06f, 0.3f});
    mesh.Paint(Color::Hex(0x3A3F52)).Cylinder({0.55f, 0.39f, -0.85f}, {0.55f, 1.2f, -0.85f}, 0.03f);
    mesh.Paint(Color::Hex(0xFFE08A)).Glow(0.6f).Sphere({0.55f, 1.25f, -0.8f}, 0.12f).Glow(0);
}

/// The fighter's states, with a way into each of the training's from wherever the figure is.
AnimatorControllerPtr StagedController(const StationPlan& plan)
{
    auto controller = std::make_shared<AnimatorController>(*FighterController());
    AnimatorLayer& base = controller->layers.front();
    for (const auto& [trigger, state] : plan.triggerStates) {
        base.anyStateTransitions.push_back({.to = state, .conditions = {{trigger}}, .duration = 0.2f});
        controller->triggers.push_back(trigger);
    }
    controller->triggers.push_back(TrainingBase::FinishTrigger);
    return controller;
}

/// The figure on the props, hidden with them until a training stages them.
Animator& AddStage(TrainingBase& station, SceneObject& object, const StationPlan& plan)
{
    SceneObject& stage = object.AddChild("Stage");
    // Turned to face the yard's camera.
    SceneObject& figure = stage.AddChild("Figure");
    figure.SetLocalRotation(Euler(0, 180, 0));
    FighterModel model = AddFighterModel(figure, "player");
    model.animator.SetController(StagedController(plan));
    station.enableOnStart = {stage};
    stage.SetActive(false);
    return model.animator;
}

/// A close shot of the figure from the yard's side, which wins over the main shot while it is active. It aims before
/// the figure, so that he stands in the upper half of the screen, clear of the training's panel.
void AddStagedCamera(TrainingBase& station, SceneObject& object)
{
    SceneObject& target = object.AddChild("StagedTarget", {0, 0, -2.2f});
    VirtualCamera& shot = AddCameraShot(object, "StagedCamera", target, 7, 0);
    shot.priority = ::Content::Scripts::Cameras::LivePriority + 10;
    station.virtualCamera = shot.Object();
    shot.Object().SetActive(false);
}

void AddStation(SceneObject& yard, const StationPlan& plan)
{
    SceneObject& object = yard.AddChild(plan.constructionKey + "_station", plan.position);
    MeshBuilder props;
    plan.buildProps(props);
    object.Add<MeshRenderer>(props.Build());
    AddBoxTrigger(object, plan.areaSize.x, plan.areaSize.y);

    auto& station = object.Add<TrainingBase>();
    station.constructionKey = plan.constructionKey;
    station.trigger = object.Find<Collider>();
    station.characterAnimator = AddStage(station, object, plan);
    AddStagedCamera(station, object);
}

} // namespace

void AddLegacyTrainingStations(SceneObject& yard)
{
    AddStation(yard, {.constructionKey = "gym",
                      .position = {-12.5f, 0, 2.5f},
                      .areaSize = {3.2f, 2.4f},
                      .triggerStates = {{"bar_idle", "IdleBenchPress"},
                                        {"bar_lift", "TrainBenchPress"},
                                        {"push_ups_idle", "IdlePushUps"},
                                        {"push_ups_push", "TrainPushUps"}},
                      .buildProps = BuildBenchPress});
    AddStation(yard, {.constructionKey = "business_kitchen",
                      .position = {23, 0, 2.2f},
                      .areaSize = {3.2f, 2.4f},
                      .triggerStates = {{"cook_idle", "Idle"}, {"cook", "Talk"}},
                      .buildProps = BuildKitchenStall});
    AddStation(yard, {.constructionKey = "reading_room",
                      .position = {-22.5f, 0, 1.5f},
                      .areaSize = {3.2f, 2.4f},
                      .triggerStates = {{"read_idle", "Idle"}, {"read", "Talk"}},
                      .buildProps = BuildReadingNook});
}

} // namespace Vardello::Content
