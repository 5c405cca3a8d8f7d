#include "content/combat/CombatSystems.h"

#include "combat/feedback/ComboPreviewSystem.h"
#include "combat/feedback/HitEffectsSystem.h"
#include "combat/feedback/HitFeedbackSystem.h"
#include "combat/feedback/StrikePreviewHandler.h"
#include "combat/feedback/StrikePreviewSystem.h"
#include "combat/feedback/SwishVfxSystem.h"
#include "combat/feedback/TimedEffectsSystem.h"
#include "content/combat/FighterCombat.h"
#include "content/combat/PreviewStage.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "world/root/GameManager.h"

namespace Vardello::Content {

using namespace Systems;

namespace {

/// Farther from the town than any camera sees.
constexpr Vec3 StagePosition{0, -400, 0};

/// A slanted black bar across the top (1) or the bottom (0) of the screen.
void AddLetterboxBar(SceneObject& content, float edge)
{
    RectTransform& bar = RectTransform::Create("Bar", content);
    bar.SetAnchors({-0.2f, edge}, {1.2f, edge});
    bar.SetSizeDelta({0, 420});
    bar.SetAngle(PreviewSlant);
    bar.Object().Add<Image>().SetColor(Color::Hex(0x140E22));
}

void BuildPreviews(SceneObject& root)
{
    auto& handler = root.Add<StrikePreviewHandler>();
    handler.root = root.AddChild("Stage", StagePosition);
    handler.previewCamerasHolder = root.AddChild("Cameras", StagePosition);
    handler.virtualCamera = handler.previewCamerasHolder->AddChild("Preview Camera").Add<VirtualCamera>();
    handler.virtualCamera->priority = 0;

    SceneObject& canvas = RectTransform::Create("Canvas", root).Object();
    canvas.Add<Canvas>(CanvasMode::Screen, PreviewSortingOrder);
    canvas.Add<CanvasScaler>();
    RectTransform& content = RectTransform::Create("Content", canvas);
    content.Stretch();
    AddLetterboxBar(content.Object(), 0);
    AddLetterboxBar(content.Object(), 1);
    handler.canvas = canvas;
    handler.previewContentUIRoot = content.Object();
}

} // namespace

void AddCombatSystems(SceneObject& root)
{
    CheckFightingStyles();
    SceneObject& systems = root.AddChild("Combat Systems");
    systems.Add<TimedEffectsSystem>();
    systems.Add<HitEffectsSystem>();
    systems.Add<HitFeedbackSystem>();
    systems.Add<SwishVfxSystem>();
    systems.Add<ComboPreviewSystem>();
    systems.Add<StrikePreviewSystem>();
}

Template PreviewsScene()
{
    return {GameManager::PreviewsScene, BuildPreviews};
}

} // namespace Vardello::Content
