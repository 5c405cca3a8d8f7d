/*
 * Builds a stone lantern with a separate crystal and animates it by the state of its unit.
 * AddHoldNodeModel makes the renderers and hands them to HoldNodeLook, which moves a single value,
 * power, towards a target on each update and derives the crystal's height, tilt and spin, the glow
 * and the dark tint from it. The unit's damage event starts a flash on both parts.
 */
#include "content/units/HoldNodeModel.h"

#include "combat/units/HitFlash.h"
#include "combat/units/Unit.h"
#include "engine/render/BlobShadow.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Resources.h"

#include <cmath>

namespace Vardello::Content {

namespace {

constexpr Color Spirit = Color::Hex(0x5CF2E0);
constexpr float BowlHeight = 1.05f;
constexpr float HoverHeight = 1.72f;

std::shared_ptr<Mesh> BuildPedestal()
{
    constexpr Color Stone = Color::Hex(0xB9B4C9);
    MeshBuilder pedestal;
    pedestal.Faceted().Paint(Stone.Shaded(0.6f), Stone);
    // Pairs of radius and height, turned about the axis with six sides. The last point lies on the
    // axis 0.06 below the rim, which closes the top as a shallow bowl.
    pedestal.Lathe({},
                   {{0.7f, 0},
                    {0.7f, 0.16f},
                    {0.5f, 0.2f},
                    {0.48f, 0.32f},
                    {0.27f, 0.4f},
                    {0.24f, 0.76f},
                    {0.56f, 0.94f},
                    {0.56f, BowlHeight},
                    {0, BowlHeight - 0.06f}},
                   6);
    pedestal.Paint(Color::Hex(0xD9453B));
    // Three horns on the rim, leaning outwards from a radius of 0.46 to 0.6, which leaves room for
    // the crystal between them.
    for (const float yaw : {0.f, 120.f, 240.f})
        pedestal.Push({}, Euler(0, yaw, 0)).Cone({0.46f, BowlHeight - 0.05f, 0}, {0.6f, 1.6f, 0}, 0.11f, 4).Pop();
    pedestal.Paint(Spirit).Glow(1).Cylinder({0, 0.53f, 0}, {0, 0.62f, 0}, 0.3f, 6);
    return pedestal.Build();
}

std::shared_ptr<Mesh> BuildCrystal()
{
    MeshBuilder crystal;
    crystal.Faceted().Paint(Color::Hex(0x1F8FE0), Color::Hex(0xB8FFF4)).Glow(0.7f);
    crystal.Lathe({}, {{0, -0.5f}, {0.3f, -0.08f}, {0.3f, 0.14f}, {0, 0.55f}}, 5);
    return crystal.Build();
}

/// Shows a node's state on its lantern.
class HoldNodeLook final : public Component {
public:
    Ref<Unit> node;
    Ref<MeshRenderer> pedestal;
    Ref<MeshRenderer> crystal;

private:
    // Needs node, pedestal and crystal, so all three have to be set before this runs.
    // AddHoldNodeModel does so right after adding the component.
    void OnCreate() override
    {
        flash.Bind({pedestal, crystal}, node->Definition());
        node->OnTakeDamage.Subscribe(*this, [this] { flash.Start(); });
    }

    void OnUpdate() override
    {
        const float deltaTime = Time::Delta();
        flash.Update(deltaTime);
        // Heads for 1 while the node can be targeted, 0.55 while it is merely alive and 0 once
        // dead. At 2.5 a second, dying from full power takes 0.4 seconds.
        power = MoveTowards(power, node->CanBeTargeted() ? 1 : node->IsAlive() ? 0.55f : 0, 2.5f * deltaTime);
        // The turning slows with the power, from 70 degrees a second to 38.5 asleep and none when
        // dead. The bob below makes two whole waves per turn, so it does not jump where the spin
        // wraps at 360.
        spin = Repeat(spin + 70 * power * deltaTime, 360);

        const float bob = 0.07f * std::sin(2 * spin * DegToRad);
        // Both living states give a lift of 1, so the crystal hovers asleep as well as awake and
        // sinks only below a power of 0.5. At 0.25 the lift is 0.5: halfway down and tilted by
        // 37.5 degrees.
        const float lift = Clamp01(power * 2);
        crystal->Object().SetLocalPosition({0, Lerp(BowlHeight + 0.22f, HoverHeight + bob, lift), 0});
        crystal->Object().SetLocalRotation(Euler(0, spin, 75 * (1 - lift)));
        for (Renderer* part : {pedestal.Get(), crystal.Get()})
            part->overrides.SetFloat(MaterialProperty::GlowOn, power);
        flash.Tint(Color::Hex(0x6A6578), 1 - lift);
    }

    HitFlash flash{0.2f};
    /// From 0, dead, to 1, awake.
    float power = 0.55f;
    float spin = 0;
};

} // namespace

SceneObject& AddHoldNodeModel(Unit& node)
{
    SceneObject& model = node.Object().AddChild("Model");
    model.Add<BlobShadow>(HoldNodeRadius * 1.5f);

    HoldNodeLook& look = model.Add<HoldNodeLook>();
    look.node = node;
    look.pedestal = model.Add<MeshRenderer>(Resources::FindOrMake<Mesh>("holdNode/pedestal", BuildPedestal));
    // A child of its own, since it moves and turns while the pedestal stands still. It starts at
    // hover height because the initial power of 0.55 already means full lift.
    look.crystal = model.AddChild("Crystal", {0, HoverHeight, 0})
                       .Add<MeshRenderer>(Resources::FindOrMake<Mesh>("holdNode/crystal", BuildCrystal));
    return model;
}

} // namespace Vardello::Content
