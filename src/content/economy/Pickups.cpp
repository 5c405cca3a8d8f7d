/*
 * Builds the templates for everything a fighter can pick up, with the models shaped in code. Each
 * model function returns a mesh builder, which Pickup bakes into a mesh and wraps in a template;
 * SetPickupTemplates stores the results in the loot configuration. In a spawned pickup the root
 * carries the shadow and the loot component, while a child holds the model and does the hovering.
 * Sparkles sit on a second child and share their settings with other code through PickupSparkles.
 */
#include "content/economy/Pickups.h"

#include "content/economy/Trinkets.h"
#include "economy/loot/LootPickupGeneric.h"
#include "engine/render/BlobShadow.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Texture.h"

#include <cmath>

namespace Vardello::Content {

using namespace Trinkets;

namespace {

/// Bobs and sways a pickup's model, leaning it back so that the raised camera sees its face.
class Hover final : public Component {
    // OnUpdate sets the position afresh from this one, so the bobbing never adds up to a drift.
    // The child must already be at its height when the component is added.
    void OnCreate() override { home = Object().LocalPosition(); }

    void OnUpdate() override
    {
        // Offset by place, so that neighbours do not move in step.
        const Vec3 place = Object().Parent()->Position();
        // Two pickups a metre apart along x run 0.4 s apart, which is 1.2 radians of the bob
        // below.
        const float time = Time::Now() + (place.x + place.z) * 0.4f;
        Object().SetLocalPosition(home + Axis::Up * (0.07f * std::sin(time * 3)));
        // The yaw swings between 135 and 225 degrees. The lean is the left factor, so it is
        // applied after the yaw and keeps its direction while the model sways.
        Object().SetLocalRotation(Euler(35, 0, 0) * Euler(0, 180 + 45 * std::sin(time * 2), 0));
    }

    Vec3 home;
};

// The count may be at most 3, the number of places. The first coin is the large one in the middle;
// the others are smaller and turned by 55 and 110 degrees.
MeshBuilder Coins(int count)
{
    constexpr Vec3 Places[] = {{0, 0.05f, 0}, {0.24f, -0.12f, 0.12f}, {-0.22f, -0.14f, -0.12f}};
    MeshBuilder mesh;
    mesh.Glow(0.55f);
    for (int i = 0; i < count; ++i)
        AddCoin(mesh, Places[i], i == 0 ? 0.25f : 0.18f, Euler(75, 55.f * i, 0));
    return mesh;
}

MeshBuilder Bolt()
{
    MeshBuilder mesh;
    AddBolt(mesh.Paint(DarkGold, Lightning).Glow(0.6f), {}, 0.7f);
    return mesh;
}

// The profile runs from the point at the bottom to the widest ring at 0.07, then in to a flat top
// at 0.23.
MeshBuilder Gem()
{
    MeshBuilder mesh;
    mesh.Faceted().Glow(0.4f).Paint(Color::Hex(0x1F8FFF), Color::Hex(0x9CFBFF));
    mesh.Lathe({}, {{0, -0.3f}, {0.3f, 0.07f}, {0.18f, 0.23f}, {0, 0.23f}}, 6);
    return mesh;
}

MeshBuilder Flask()
{
    MeshBuilder mesh;
    mesh.Push({}, Euler(0, 0, 14)).Glow(0.4f);
    mesh.Paint(Color::Hex(0xD81B4A), Color::Hex(0xFF6B7D)).Sphere({0, -0.06f, 0}, 0.24f);
    mesh.Paint(Color::Hex(0xDDF3FF)).TaperedCylinder({0, 0.12f, 0}, {0, 0.3f, 0}, 0.12f, 0.08f, 6);
    mesh.Paint(Wood).Cylinder({0, 0.3f, 0}, {0, 0.39f, 0}, 0.095f, 6);
    // The bars of the cross are 0.49 deep and the ball is 0.48 across, so their ends just show at
    // the front and back.
    mesh.Paint(Colors::White).Box({0, -0.06f, 0}, {0.07f, 0.22f, 0.49f}).Box({0, -0.06f, 0}, {0.22f, 0.07f, 0.49f});
    return mesh;
}

MeshBuilder Parcel()
{
    MeshBuilder mesh;
    mesh.Glow(0.35f).Paint(Color::Hex(0x8E4DFF), Color::Hex(0xC59BFF)).BevelledBox({}, Vec3(0.42f), 0.05f);
    // The ribbons measure 0.44 around a box of 0.42, so they stand 0.01 proud of each face instead
    // of flickering in it.
    mesh.Paint(Gold).Box({}, {0.1f, 0.44f, 0.44f}).Box({}, {0.44f, 0.44f, 0.1f}).Sphere({0, 0.25f, 0}, 0.08f, 6);
    return mesh;
}

/// Seen only until the dropper has put the record's icon in its place.
MeshBuilder Crystal(Color color)
{
    MeshBuilder mesh;
    mesh.Faceted().Glow(0.5f).Paint(color).Lathe({}, {{0, -0.3f}, {0.16f, 0}, {0, 0.3f}}, 4);
    return mesh;
}

/// Large enough to tell apart from the follow camera.
constexpr float ModelScale = 1.4f;

/// The model floats at the height above the pickup's own position.
Template Pickup(std::string_view name, MeshBuilder model, float height)
{
    // Built once, outside the lambda, and captured by pointer, so that all pickups from one
    // template share the mesh and material.
    const std::shared_ptr<const Mesh> mesh = model.Build();
    const std::shared_ptr<const Material> sparkle = Materials::Additive(Colors::White, Textures::Star());
    return Template(fmt::format("Pickup.{}", name), [=](SceneObject& root) {
        SceneObject& body = root.AddChild("Model", Axis::Up * height);
        body.SetLocalScale(ModelScale);
        body.Add<MeshRenderer>(mesh);
        // Hovering moves only this child. The root stays put, and with it the shadow and the
        // sparkles.
        body.Add<Hover>();
        root.Add<BlobShadow>(0.35f);
        root.Add<Loot::LootPickupGeneric>().vfx =
            root.AddChild("Sparkles", Axis::Up * height).Add<ParticleSystem>(PickupSparkles(), sparkle);
    });
}

} // namespace

ParticleSettings PickupSparkles()
{
    ParticleSettings sparkles;
    sparkles.looping = true;
    sparkles.rate = 6;
    sparkles.ratePerMetre = 2;
    // At rest, 6 sparkles a second that live up to 0.6 s make about 4 at once. The rest of the
    // limit is for the trail: at 17 m/s it takes (6 + 34) * 0.6 = 24.
    sparkles.maxParticles = 24;
    sparkles.radius = 0.3f;
    sparkles.lifetime = {0.35f, 0.6f};
    sparkles.speed = 0.3f;
    sparkles.gravity = -1;
    sparkles.size = {0.25f, 0.45f};
    return sparkles;
}

void SetPickupTemplates(Loot::SimLootConfig& config)
{
    // Coins and quest items are dropped at head height; the rest on the ground.
    constexpr float Floating = 0.7f;
    config.smallGoldPile = Pickup("SmallGold", Coins(1), 0);
    config.mediumGoldPile = Pickup("MediumGold", Coins(2), 0);
    config.largeGoldPile = Pickup("LargeGold", Coins(3), 0);
    config.questCurrencyPrefab = Pickup("QuestItem", Parcel(), 0);
    config.energyPrefab = Pickup("Energy", Bolt(), Floating);
    config.gemsLootPrefab = Pickup("Gems", Gem(), Floating);
    config.potionChargePrefab = Pickup("PotionCharge", Flask(), Floating);
    config.shardsLootPrefab = Pickup("Shards", Crystal(Color::Hex(0x9966FF)), Floating);
    config.statLootPrefab = Pickup("Stat", Crystal(Color::Hex(0x3DFF8B)), Floating);
}

} // namespace Vardello::Content
