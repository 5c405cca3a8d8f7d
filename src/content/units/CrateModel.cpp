/*
 * Builds a crate from one board mesh, used four times for the walls and once for the lid, and
 * describes the particles of its bursting. AddCratePieces gets the mesh for the look from the
 * resources, which call BuildSide only if it is not there yet, and adds each side as a child of
 * its own. The burst effect has its dust on the root and its splinters on a child, each with its
 * own settings and material.
 */
#include "content/units/CrateModel.h"

#include "combat/units/CrateUnit.h"
#include "engine/render/BlobShadow.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Texture.h"
#include "engine/scene/Resources.h"

namespace Vardello::Content {

namespace {

constexpr float Thickness = 0.1f;
constexpr float Half = CrateSize / 2;
// Used for the planks of a loot crate and for the splinters, so that these match.
constexpr Color Wood = Color::Hex(0xD9994F);

/// One side, upright about its own centre, with its outer face towards -z.
std::shared_ptr<Mesh> BuildSide(CrateLook look)
{
    const bool holdsLoot = look == CrateLook::Loot;
    const Color planks = holdsLoot ? Wood : Color::Hex(0xA88F72);
    const Color frame = planks.Shaded(0.62f);
    constexpr float Batten = 0.16f;
    constexpr float Face = -Thickness / 2;
    // The opening that the frame leaves: 1.1 less two battens of 0.16 is 0.78.
    constexpr float Inner = CrateSize - 2 * Batten;

    MeshBuilder side;
    // A whole board in the frame's colour. The planks are laid on it, so the border and the gaps
    // between them are simply what stays uncovered.
    side.Paint(frame).Box({}, {CrateSize, CrateSize, Thickness});
    // Each plank has a third of the opening, 0.26, and covers 0.235 of it. The panels sit 0.004 in
    // front of the face, as surfaces in the same plane would flicker.
    for (int plank = -1; plank <= 1; ++plank)
        side.Paint(planks.Shaded(plank == 0 ? 1.f : 0.9f))
            .Panel({0, plank * Inner / 3, Face - 0.004f}, {Inner, Inner / 3 - 0.025f});
    // Until the Pop, boxes are turned by 45 degrees about the middle of the face. The diagonal
    // batten is 1.131 long, a little more than the opening's diagonal of 1.103, so its ends reach
    // the frame. Half of its depth is sunk into the board; the deeper gold box stands out beyond
    // it.
    side.Push({0, 0, Face}, Euler(0, 0, 45)).Paint(frame.Shaded(1.15f));
    side.Box({}, {Inner * 1.45f, Batten * 0.85f, 0.05f});
    if (holdsLoot)
        side.Paint(Color::Hex(0xFFD23F)).Glow(0.6f).Box({}, {0.27f, 0.27f, 0.09f});
    side.Pop();

    side.Paint(Color::Hex(holdsLoot ? 0xFFC433 : 0x6C7280)).Glow(holdsLoot ? 0.35f : 0);
    // Corner plates, centred 0.45 from the middle and 0.2 wide, so they end flush with the edge at
    // 0.55. They start at 0.35 and overlap the planks, which is why they lie twice as far out from
    // the face.
    for (const float x : {-1.f, 1.f})
        for (const float y : {-1.f, 1.f})
            side.Panel({x * (Half - 0.1f), y * (Half - 0.1f), Face - 0.008f}, {0.2f, 0.2f});
    return side.Build();
}

ParticleSettings Dust()
{
    ParticleSettings dust;
    dust.duration = 0.1f;
    dust.burst = 9;
    dust.radius = 0.45f;
    dust.lifetime = {0.4f, 0.7f};
    dust.speed = {1.5f, 3};
    dust.size = {0.7f, 1.2f};
    dust.rotation = {0, 360};
    dust.drag = 4;
    dust.startColor = Color::Hex(0xF2DFC2, 0.8f);
    return dust;
}

ParticleSettings Splinters()
{
    ParticleSettings splinters;
    splinters.duration = 0.1f;
    splinters.burst = 18;
    splinters.shape = EmitterShape::Cone;
    splinters.coneAngle = 55;
    splinters.radius = 0.4f;
    splinters.lifetime = {0.45f, 0.75f};
    splinters.speed = {4, 7.5f};
    splinters.size = {0.07f, 0.14f};
    splinters.gravity = 16;
    splinters.facing = ParticleFacing::Velocity;
    splinters.startColor = Wood;
    splinters.secondColor = Wood.Shaded(0.6f);
    return splinters;
}

} // namespace

void AddCratePieces(SceneObject& parent, CrateLook look)
{
    // Crates of one look share a mesh. The names must differ, or the look built first would be
    // served for both.
    const char* meshName = look == CrateLook::Loot ? "crate/loot" : "crate/scenery";
    const auto mesh = Resources::FindOrMake<Mesh>(meshName, [look] { return BuildSide(look); });
    const auto addSide = [&](const char* name, Quat rotation) {
        // Set a hair outwards, so that its face covers its neighbours' edges.
        const Vec3 offset = rotation * Vec3(0, 0, Thickness / 2 - Half - 0.003f);
        // The offset was turned along with the side, so the lift by half an edge comes after it,
        // in the parent's axes, and stands the crate on the origin.
        SceneObject& side = parent.AddChild(name, offset + Axis::Up * Half);
        side.SetLocalRotation(rotation);
        side.Add<MeshRenderer>(mesh);
    };
    for (const float yaw : {0.f, 90.f, 180.f, 270.f})
        addSide("Wall", Euler(0, yaw, 0));
    // Pitched so that the outer face, -z, points up. There is no bottom.
    addSide("Lid", Euler(90, 0, 0));

    // A shadow must not fly off with the boards.
    if (look == CrateLook::Loot)
        parent.AddChild(CrateUnit::HiddenPieceName).Add<BlobShadow>(CrateSize);
    else
        parent.Add<BlobShadow>(CrateSize);
}

Template CrateBurstEffect()
{
    return {
        "CrateBurst", [](SceneObject& root) {
            root.Add<ParticleSystem>(Dust(), Materials::Transparent({}, Textures::Puff()));
            root.AddChild("Splinters").Add<ParticleSystem>(Splinters(), Materials::Transparent({}, Textures::Disc()));
        }};
}

} // namespace Vardello::Content
