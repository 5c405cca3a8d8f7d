/*
 * Builds the cinematic for the last strike of a combo. MakeFinisherPreview derives its timing from
 * the moment the strike ends, and returns a preview that holds a stage template and two effects.
 * The stage is put together only when its template is built: a camera mark, the scenery, a dummy
 * with the player's model and a slanted title. The effects find their places through named
 * anchors, which AddDummy registers on the preset.
 */
#include "content/combat/PreviewStage.h"

#include "combat/combos/AnimComboController.h"
#include "combat/feedback/ComboPreviewer.h"
#include "combat/feedback/StrikePreviewPreset.h"
#include "combat/units/UnitNames.h"
#include "content/combat/EffectParticles.h"
#include "content/combat/FighterCombat.h"
#include "content/fighters/FighterModel.h"
#include "content/ui/kit/Kit.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"

namespace Vardello::Content {

using namespace Combat;
using namespace EffectParticles;
using Anchors = StrikePreviewVfxRootNames;

namespace {

constexpr Color Night = Color::Hex(0x1B1233);
/// The camera looks along +z, and the dummy strikes across the picture.
constexpr Vec3 CameraPosition{0, 0.9f, -6.2f};
constexpr Vec3 CameraAim{0, 1.15f, 0};
// Turned by 122 degrees, the dummy's forward is about (0.85, 0, -0.53): mostly along x, and
// somewhat towards the camera.
constexpr float DummyHeading = 122;
/// How long the picture holds after the blow.
constexpr float FollowThrough = 0.4f;

/// Rays that fan out behind the dummy and fill the view.
std::shared_ptr<Mesh> Sunburst(const Aura& aura)
{
    // An even number, so that bright and dim rays still alternate where the last ray meets the
    // first. Each ray spans about 12.9 degrees.
    constexpr int Rays = 28;
    constexpr float Distances[] = {0, 2.2f, 9, 40};
    auto mesh = std::make_shared<Mesh>();
    for (int ray = 0; ray < Rays; ++ray) {
        const float glow = ray % 2 == 0 ? 0.85f : 0.5f;
        // One colour for each distance: the highlight at the centre, then the aura's colour mixed
        // into the night at 85 or 50 percent, then at a fifth of that, and plain night at the far
        // end. Both arrays need as many entries as there are rings.
        const Color colors[] = {aura.highlight, Lerp(Night, aura.color, glow), Lerp(Night, aura.color, glow / 5),
                                Night};
        for (int ring = 0; ring < 4; ++ring) {
            const auto corner = [&](int side) {
                const Quat turn = AngleAxis(360.f * static_cast<float>(ray + side) / Rays, Axis::Forward);
                return mesh->AddVertex(turn * Axis::Up * Distances[ring], colors[ring]);
            };
            // The left corner must be added first, since the quad below counts on each ring adding
            // left and then right: the same corners of the ring before are then exactly two
            // indices back. Neighbouring rays share no vertices, which keeps the colour edge
            // between them sharp. At distance 0 both corners coincide, so the first quad is really
            // a triangle.
            const Mesh::Index left = corner(1), right = corner(0);
            if (ring > 0)
                mesh->AddQuad(left - 2, left, right, right - 2);
        }
    }
    return mesh;
}

void AddScenery(SceneObject& stage, const Aura& aura)
{
    // At z = 5 the rays lie behind both back anchors, at 1.5 and 1.2, so effects played there
    // appear in front of them.
    stage.AddChild("Sunburst", {0, 1.5f, 5}).Add<MeshRenderer>(Sunburst(aura), Materials::Unlit());
    MeshBuilder podium;
    // The podium's top is at height 0, where the dummy stands, and the glowing torus has the same
    // radius of 1.35 so that it runs along the rim.
    podium.Paint(Night, Lerp(Night, aura.color, 0.25f)).TaperedCylinder({0, -4, 0}, {0, 0, 0}, 0.7f, 1.35f, 20);
    podium.Paint(aura.color).Glow(1).Torus({}, 1.35f, 0.05f, 20, 4);
    stage.AddChild("Podium").Add<MeshRenderer>(podium.Build());
}

void AddDummy(StrikePreviewPreset& preset)
{
    SceneObject& root = preset.Object().AddChild("Dummy", {-0.25f, 0, 0});
    root.SetLocalRotation(Euler(0, DummyHeading, 0));
    const FighterModel model = AddFighterModel(root, Units::UnitNames::PLAYER);
    auto& dummy = root.Add<PreviewUnit>();
    dummy.unitKey = Units::UnitNames::PREVIEW;
    dummy.modelRoot = model.root;
    dummy.strikers = {{StrikePointType::LHand, model.leftHand},
                      {StrikePointType::RHand, model.rightHand},
                      {StrikePointType::LLeg, model.leftFoot},
                      {StrikePointType::RLeg, model.rightFoot}};
    AddCombatAnimation(dummy, model.animator);
    preset.comboPreviewer = root.Add<ComboPreviewer>();

    const auto anchor = [&](const char* name, SceneObject& parent, Vec3 position) {
        preset.vfxRoots.push_back({name, parent.AddChild(name, position)});
    };
    // The two back anchors hang from the preset, so they stay behind the dummy as the camera sees
    // it, whatever its heading. The other three hang from the dummy's root and turn with it.
    anchor(Anchors::PLAYERS_BACK, preset.Object(), {0, 1.2f, 1.5f});
    anchor(Anchors::PLAYERS_BACK_2, preset.Object(), {0, 0, 1.2f});
    anchor(Anchors::PLAYERS_HEAD, root, {0, model.height, 0});
    anchor(Anchors::PLAYERS_FRONT, root, {0, 1.1f, 1.2f});
    anchor(Anchors::PLAYERS_FEET, root, {0, 0.05f, 0});
}

void AddTitle(SceneObject& stage, const std::string& name, const std::string& icon, const Aura& aura)
{
    using namespace Kit;
    const Box plate{.top = Lerp(Night, aura.color, 0.75f),
                    .bottom = Lerp(Night, aura.color, 0.35f),
                    .outline = 8,
                    .outlineColor = aura.highlight};
    // One order above the letterbox, so that the title is drawn over the bars.
    const Node banner = AddRow(MakeScreen(stage.AddChild("Title"), Order::Banner + 1)).Look(plate);
    banner.CenterAt(Align::LowerCenter, 0, 290).Height(180).StretchX(-200, -200).Rotate(PreviewSlant);
    AddIcon(banner, icon, 220);
    AddLabel(banner, name, Type::Huge).MaxWidth(760);
}

Template Stage(const Combo& combo, const Aura& aura)
{
    // Copies of the name, icon and aura go into the closure, since the references may no longer be
    // valid when the template is built.
    return {"Stage " + combo.key, [name = combo.name, icon = combo.icon, aura](SceneObject& root) {
                auto& preset = root.Add<StrikePreviewPreset>();
                preset.cameraTransform = root.AddChild("Camera Mark", CameraPosition);
                // The camera aims at a point 0.25 higher and 6.2 further on, so it looks up by a
                // little over 2 degrees.
                preset.cameraTransform->SetLocalRotation(LookRotation(CameraAim - CameraPosition));
                AddScenery(root, aura);
                AddDummy(preset);
                AddTitle(root, name, icon, aura);
            }};
}

/// Power welling up from the ground.
Template Uprush(const Aura& aura, float seconds)
{
    // The counts of 0 do not matter, because Streaming clears the burst and sets a rate of its
    // own.
    std::vector layers{Streaming(Motes(aura, 0, 7, 0.32f), 50, seconds), Streaming(Streaks(aura, 0, 20), 45, seconds)};
    for (Layer& layer : layers) {
        layer.settings.shape = EmitterShape::Cone;
        layer.settings.radius = 1.3f;
        layer.settings.coneAngle = 6;
    }
    // The seconds are part of the name because the stream's length differs between strikes, and
    // templates that differ need different names.
    return Stack(fmt::format("Uprush {} {}", aura.name, seconds), std::move(layers));
}

/// The blow, going off behind the dummy so that its pose stands out against it.
Template Backlight(const Aura& aura)
{
    std::vector layers{Wave(aura.highlight, 10, 0.45f, ParticleFacing::Camera),
                       Flash(Stamp::Burst, aura.color, 7, 0.5f), Flash(Stamp::Burst, aura.highlight, 5, 0.45f),
                       Streaks(aura, 30, 22), Motes(aura, 14, 12, 0.4f)};
    // Flash turns onTop on, which would draw the bursts over the dummy. Cleared, they stay hidden
    // behind its body.
    for (Layer& layer : layers)
        layer.onTop = false;
    return Stack("Backlight " + aura.name, std::move(layers));
}

} // namespace

StrikePreview MakeFinisherPreview(const Combo& combo, const Aura& aura)
{
    // The end of the last strike's active part, on a timeline that starts at 0, sets all the
    // timing. With an impact at 0.8 seconds, power streams up and the view narrows from 60 to 45
    // until then, and the picture ends at 1.2. The combo must have at least one strike, since
    // back() on an empty list is undefined.
    const auto impact = static_cast<float>(StrikeTimeline::Of(combo.strikes.back(), 0).strike.end);
    return {.preset = Stage(combo, aura),
            .duration = impact + FollowThrough,
            .startFov = 60,
            .endFov = 45,
            .fovSwitchDuration = impact,
            .vfxEffects = {{Uprush(aura, impact), Anchors::PLAYERS_BACK_2},
                           {Backlight(aura), Anchors::PLAYERS_BACK, 0, impact}}};
}

} // namespace Vardello::Content
