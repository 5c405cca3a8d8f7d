/*
 * Shows a row of clickable prompts over a building and keeps it there as things move. Show makes
 * one prompt per action under the target canvas and records them as a row; OnLateUpdate places the
 * recorded rows again, and Hide destroys a row's prompts and drops it. Show and OnLateUpdate share
 * Place and ChooseCamera, so a prompt is placed by the same rule from the start.
 */
#include "prototype/InteractionPromptManager.h"

#include "economy/buildings/ABuilding.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/util/MainCamera.h"
#include "prototype/InteractionPrompt.h"
#include "prototype/SandboxUi.h"

namespace Vardello::Prototype {

namespace {

struct LastManager {
    Ref<InteractionPromptManager> manager;
};

/// How far above the building's point on the screen a row's lower edge stands.
constexpr float RowLift = 60;

} // namespace

InteractionPromptManager* InteractionPromptManager::Instance()
{
    return Global<LastManager>().manager;
}

void InteractionPromptManager::OnCreate()
{
    // The newest manager takes the slot, whether or not another holds it.
    Global<LastManager>().manager = *this;
    EnsureCanvas();
}

void InteractionPromptManager::EnsureCanvas()
{
    if (targetCanvas)
        return;
    SceneObject& child = Object().AddChild("InteractionCanvas");
    targetCanvas = SandboxUi::MakeScreenCanvas(child);
}

Camera* InteractionPromptManager::ChooseCamera()
{
    // With a rig present its answer is final, even null; Camera::Main is asked only without a rig.
    if (MainCamera* rig = Service<MainCamera>::Get())
        return rig->OriginalCamera();
    return Camera::Main();
}

void InteractionPromptManager::Place(RectTransform& prompt, const ABuilding& building, int i, int n,
                                     Camera* camera) const
{
    const Vec3 screen = camera ? camera->WorldToScreenPoint(building.Object().Position()) : Vec3{};
    const RectTransform& canvasRect = targetCanvas->Rt();
    const Vec2 local = canvasRect.ScreenToLocal({screen.x, screen.y});
    const float step = cellSize.x + spacing;
    const auto index = static_cast<float>(i);
    const auto count = static_cast<float>(n);
    // Half the canvas size moves the origin from the centre to the lower left corner, where Show
    // anchors the prompts. The row is centred on the point: with a step of 110, three prompts
    // stand at -110, 0 and 110.
    prompt.SetAnchoredPosition(local + canvasRect.Size() * 0.5f +
                               Vec2(step * index - step * (count - 1) * 0.5f, RowLift));
}

void InteractionPromptManager::Show(ABuilding* building, const std::vector<Action>& actions)
{
    // Hiding first keeps one row per building, and makes a call with no actions simply clear the
    // row.
    Hide(building);
    if (!building || actions.empty() || !targetCanvas)
        return;
    Camera* camera = ChooseCamera();
    Row row{.building = *building};
    const int count = static_cast<int>(actions.size());
    for (int i = 0; i < count; ++i) {
        const Action& action = actions[static_cast<std::size_t>(i)];
        RectTransform& rect = RectTransform::Create(fmt::format("Prompt_{}", i), targetCanvas->Object());
        rect.SetSizeDelta(cellSize);
        rect.SetAnchors({0, 0}, {0, 0});
        // The pivot is on the lower edge, so RowLift is measured to there.
        rect.SetPivot({0.5f, 0});
        Place(rect, *building, i, count, camera);
        // Adding the component runs its OnCreate, which makes the label and button used next.
        InteractionPrompt& prompt = rect.Object().Add<InteractionPrompt>();
        prompt.label->SetText(action.first);
        if (action.second)
            prompt.button->OnClick.Subscribe(prompt, action.second);
        row.prompts.push_back(prompt);
    }
    promptsByBuilding.push_back(std::move(row));
}

void InteractionPromptManager::Hide(ABuilding* building)
{
    if (!building)
        return;
    const auto row =
        std::ranges::find_if(promptsByBuilding, [building](const Row& r) { return r.building == building; });
    if (row == promptsByBuilding.end())
        return;
    // A prompt destroyed elsewhere is skipped, and the row is dropped all the same.
    for (const Ref<InteractionPrompt>& prompt : row->prompts)
        if (prompt)
            prompt->Object().DestroyNow();
    promptsByBuilding.erase(row);
}

void InteractionPromptManager::OnLateUpdate()
{
    Camera* camera = ChooseCamera();
    if (!camera || !targetCanvas)
        return;
    for (const Row& row : promptsByBuilding) {
        if (!row.building)
            continue;
        // Counts prompts already gone too, so the rest keep their places in the row.
        const int count = static_cast<int>(row.prompts.size());
        for (int i = 0; i < count; ++i)
            if (const Ref<InteractionPrompt>& prompt = row.prompts[static_cast<std::size_t>(i)])
                Place(*prompt->rect, *row.building, i, count, camera);
    }
}

} // namespace Vardello::Prototype
