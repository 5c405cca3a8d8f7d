/*
 * Assembles the combat side of a game scene, and the separate scene in which strike previews play.
 * AddCombatSystems has the fighting styles checked before it adds anything, then puts its systems
 * together on one child object. PreviewsScene only returns a template around BuildPreviews, which
 * wires a StrikePreviewHandler to its stage, cameras and canvas.
 */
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
#include "content/ui/kit/Kit.h"
#include "engine/camera/VirtualCamera.h"
#include "world/root/GameManager.h"

namespace Vardello::Content {

using namespace Systems;

namespace {

/// Farther from the town than any camera sees.
constexpr Vec3 StagePosition{0, -400, 0};

/// Slanted bars across the top and the bottom of the screen.
Kit::Node AddLetterbox(SceneObject& canvas)
{
    using namespace Kit;
    const Node letterbox = MakeScreen(canvas, Order::Banner);
    for (const auto& [edge, outwards] : {std::pair{Align::UpperCenter, 1.f}, std::pair{Align::LowerCenter, -1.f}}) {
        const Node bar = AddImage(letterbox, "Bar").Tint(Palette::Ink).Height(820);
        // The sign moves the upper bar up and the lower one down, both away from the middle. The
        // negative insets make each bar wider than the canvas, so that its ends stay out of sight
        // when it is tilted.
        bar.CenterAt(edge, 0, 200 * outwards).StretchX(-200, -200).Rotate(PreviewSlant);
    }
    return letterbox;
}

void BuildPreviews(SceneObject& root)
{
    auto& handler = root.Add<StrikePreviewHandler>();
    // Stage and cameras share one position, so a point has the same coordinates relative to
    // either.
    handler.root = root.AddChild("Stage", StagePosition);
    handler.previewCamerasHolder = root.AddChild("Cameras", StagePosition);
    handler.virtualCamera = handler.previewCamerasHolder->AddChild("Preview Camera").Add<VirtualCamera>();
    handler.virtualCamera->priority = 0;

    handler.canvas = root.AddChild("Canvas");
    handler.previewContentUIRoot = AddLetterbox(*handler.canvas).Object();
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
