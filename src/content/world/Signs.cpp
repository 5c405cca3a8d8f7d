#include "content/world/Signs.h"

#include "content/ui/kit/Kit.h"
#include "content/world/CameraRig.h"
#include "economy/slot_trainer/SlotTrainerPointer.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "world/npc/QuestSigns.h"
#include "world/root/IconNames.h"
#include "world/systems/QuestActiveStepPointerSystem.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace Vardello::Content {

namespace {

using namespace Kit;
using Outline = std::vector<Vec2>;

constexpr float InkWidth = 0.055f;

/// The outline, which runs clockwise, moved outwards on every side.
Outline Grown(const Outline& outline, float width)
{
    const auto outward = [](Vec2 from, Vec2 to) { return Normalized(Vec2(from.y - to.y, to.x - from.x)); };
    Outline grown;
    for (std::size_t i = 0, count = outline.size(); i < count; ++i) {
        const Vec2 before = outward(outline[(i + count - 1) % count], outline[i]);
        const Vec2 after = outward(outline[i], outline[(i + 1) % count]);
        grown.push_back(outline[i] + (before + after) * (width / std::max(1 + glm::dot(before, after), 0.5f)));
    }
    return grown;
}

Vec2 OnCircle(Vec2 center, float radius, float degreesFromTop)
{
    return center + Vec2(std::sin(degreesFromTop * DegToRad), std::cos(degreesFromTop * DegToRad)) * radius;
}

Outline Dot(Vec2 center, float radius)
{
    Outline dot;
    for (float angle = 0; angle < 360; angle += 36)
        dot.push_back(OnCircle(center, radius, angle));
    return dot;
}

/// Bright shapes with a dark edge, lying flat, that read against any street.
MeshRenderer& AddInkedShapes(SceneObject& object, const std::vector<Outline>& shapes, const Tone& tone)
{
    MeshBuilder mesh;
    for (const Outline& shape : shapes) {
        mesh.Paint(Palette::Ink).Extrude({0, -0.04f, 0}, Grown(shape, InkWidth), 0.04f);
        mesh.Paint(tone.base, tone.light).Extrude({}, shape, 0.05f);
    }
    return object.Add<MeshRenderer>(mesh.Build(), Materials::Unlit());
}

/// Unlit and drawn after the world, over it: the edge first, then the face on it.
std::shared_ptr<Material> OnTop()
{
    auto material = Materials::Transparent();
    material->doubleSided = false;
    material->alwaysOnTop = true;
    return material;
}

/// Turns what lies flat on its object to the camera, however the one who carries it turns.
class FacesCamera : public Component {
    void OnLateUpdate() override { Object().SetRotation(Euler(CameraPitch - 90, 0, 0)); }
};

/// Keeps the labels over the world off the sign, which shows the player where to go.
class KeepsLabelsOff : public Component {
public:
    /// What the sign covers as the camera sees it, in metres from its object: across and up.
    Vec2 low, high;

private:
    void OnEnable() override
    {
        OnScreenLabelBoardOpens().Subscribe(WhileEnabled(), [this](LabelSpreader& board) { Claim(board); });
    }

    void Claim(LabelSpreader& board) const
    {
        const Camera* camera = Camera::Main();
        if (!camera)
            return;
        const SceneObject& view = camera->Object();
        std::array<Vec3, 4> corners;
        std::ranges::transform(
            std::array{low, high, Vec2(low.x, high.y), Vec2(high.x, low.y)}, corners.begin(),
            [&](Vec2 corner) { return Object().Position() + view.Right() * corner.x + view.Up() * corner.y; });
        board.Claim(camera->ScreenRectOf(corners));
    }
};

/// Keeps the labels over the world, the hero's bar among them, off the box that its meshes fill on the screen.
class KeepsLabelsOffMeshes : public Component {
    void OnEnable() override
    {
        OnScreenLabelBoardOpens().Subscribe(WhileEnabled(), [this](LabelSpreader& board) { Claim(board); });
    }

    void Claim(LabelSpreader& board) const
    {
        const Camera* camera = Camera::Main();
        if (!camera)
            return;
        for (const MeshRenderer* mesh : Object().FindAllInChildren<MeshRenderer>())
            board.Claim(camera->ScreenRectOf(mesh->WorldBounds()));
    }
};

Template BouncingSign(std::string name, std::vector<Outline> shapes, const Tone& tone, AddBounce addBounce = nullptr)
{
    return {std::move(name), [shapes = std::move(shapes), tone, addBounce](SceneObject& root) {
                if (addBounce)
                    addBounce(root);
                else
                    root.Add<QuestSign>();
                SceneObject& glyph = root.AddChild("Glyph");
                glyph.Add<FacesCamera>();
                AddInkedShapes(glyph, shapes, tone);
                auto& room = glyph.Add<KeepsLabelsOff>();
                room.low = Vec2(std::numeric_limits<float>::max());
                room.high = Vec2(std::numeric_limits<float>::lowest());
                for (const Outline& shape : shapes)
                    for (const Vec2& point : Grown(shape, InkWidth)) {
                        room.low = glm::min(room.low, point);
                        room.high = glm::max(room.high, point);
                    }
            }};
}

Outline QuestionHook()
{
    constexpr Vec2 center{0, 0.8f};
    Outline hook;
    for (float angle = -90; angle <= 150; angle += 30)
        hook.push_back(OnCircle(center, 0.33f, angle));
    hook.insert(hook.end(), {{0.1f, 0.46f}, {0.1f, 0.36f}, {-0.1f, 0.36f}, {-0.1f, 0.58f}});
    for (float angle = 150; angle >= -90; angle -= 40)
        hook.push_back(OnCircle(center, 0.12f, angle));
    return hook;
}

void BuildQuestArrow(SceneObject& root)
{
    const Outline arrow{{0, 0.75f},      {0.46f, 0.18f},  {0.19f, 0.18f}, {0.19f, -0.2f},
                        {-0.19f, -0.2f}, {-0.19f, 0.18f}, {-0.46f, 0.18f}};
    // Lamps, hedges, cars and the campfire would otherwise hide it and leave its distance alone.
    AddInkedShapes(root, {arrow}, Tones::Gold).material = OnTop();
    const Node label = MakeWorldCanvas(root.AddChild("Distance", {0, 0.1f, 1.3f}), {160, 60});
    root.Add<Systems::QuestStepPointer>().distanceText = AddLabel(label, {}, Type::Outlined(38));
    // The hero's bar and the texts around him give way to it.
    root.Add<KeepsLabelsOffMeshes>();
    root.SetLayerWithChildren(GuidesLayer());
}

void BuildTrainerArrow(SceneObject& root)
{
    // The pool resets the scale of the root, which a canvas needs for itself.
    const Node screen = MakeScreen(root.AddChild("Screen"), Order::WorldOverlay);
    const Node area = AddNode(screen, "Area").Stretch();
    const Node turning = AddNode(area, "Turning");
    AddIcon(turning, "trainer_arrow", 96).CenterAt(Align::MiddleCenter, 0, 235);
    const Node upright = AddNode(turning, "Upright").CenterAt(Align::MiddleCenter, 0, 145);
    AddIcon(upright, IconNames::TRAIN_MAP_ICON, 96).CenterAt(Align::MiddleCenter);

    auto& pointer = root.Add<SlotTrainer::SlotTrainerPointer>();
    pointer.viewsRoot = area;
    pointer.containerRect = turning;
    pointer.upgradePointerTransform = upright;
    pointer.distanceText = AddLabel(upright, {}, Type::Small).CenterAt(Align::MiddleCenter, 0, -58);
}

} // namespace

Template NewQuestSign()
{
    return NewQuestSign("NewQuestSign", nullptr);
}

Template NewQuestSign(std::string name, AddBounce addBounce)
{
    const Outline bar{{-0.12f, 1.14f}, {0.12f, 1.14f}, {0.19f, 1.05f}, {0.1f, 0.4f}, {-0.1f, 0.4f}, {-0.19f, 1.05f}};
    return BouncingSign(std::move(name), {bar, Dot({0, 0.14f}, 0.14f)}, Tones::Gold, addBounce);
}

Template RunningQuestSign()
{
    return BouncingSign("RunningQuestSign",
                        {Dot({-0.32f, 0.14f}, 0.1f), Dot({0, 0.14f}, 0.1f), Dot({0.32f, 0.14f}, 0.1f)}, Tones::Grey);
}

Template TalkSign()
{
    return BouncingSign("TalkSign", {QuestionHook(), Dot({0, 0.12f}, 0.13f)}, Tones::Green);
}

Template QuestTargetMarker()
{
    return QuestTargetMarker("QuestTargetMarker", nullptr);
}

Template QuestTargetMarker(std::string name, AddBounce addBounce)
{
    const Outline chevron{{0, 0}, {-0.27f, 0.44f}, {0, 0.33f}, {0.27f, 0.44f}};
    return BouncingSign(std::move(name), {chevron}, Tones::Gold, addBounce);
}

int GuidesLayer()
{
    return Layers::Named("Guides");
}

Template QuestArrow()
{
    return {"QuestArrow", BuildQuestArrow};
}

Template TrainerArrow()
{
    return {"TrainerArrow", BuildTrainerArrow};
}

} // namespace Vardello::Content
