#include "content/legacy/LegacyProps.h"

#include "content/town/Props.h"
#include "content/town/Town.h"
#include "content/world/Volumes.h"
#include "engine/core/Assets.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/StaticBatch.h"
#include "engine/scene/Layers.h"

namespace Vardello::Content {

namespace {

/// How far below and above the ground a sight blocker reaches.
constexpr float BlockerDepth = 0.5f, BlockerHeight = 2.5f;

const Prop& KindOf(const AssetNode& node)
{
    const std::string kind = node.Get<std::string>("kind");
    const Prop* prop = FindProp(kind);
    if (!prop)
        throw AssetError(node.Key() + ": \"kind\" \"" + kind + "\" is no prop of the town's catalogue");
    return *prop;
}

} // namespace

void AddLegacyProps(SceneObject& level, const std::vector<AssetNode>& props)
{
    SceneObject& parent = level.AddChild("Props");
    const Palette& palette = Town::Get().Plan().districts.front().palette;
    MeshBuilder mesh;
    // One stream for the whole street, so that the same file draws the same props.
    RandomStream random;
    for (const AssetNode& node : props) {
        node.AllowOnly({"kind", "position", "yaw"});
        const Prop& prop = KindOf(node);
        const Vec3 position = node.Get<Vec3>("position");
        const float yaw = node.Get<float>("yaw", 0);
        mesh.Push({position.x, 0, position.z}, Euler(0, yaw, 0));
        prop.draw({mesh, palette, random});
        mesh.Glow(0).Faceted(false).Pop();
        if (prop.footprint.x <= 0 || prop.footprint.y <= 0)
            continue;
        SceneObject& solid = parent.AddChild(std::string(prop.kind), {position.x, 0, position.z});
        solid.SetLocalRotation(Euler(0, yaw, 0));
        AddWall(solid, prop.footprint);
        AddLegacySightBlocker(solid, prop.footprint);
    }
    parent.Add<MeshRenderer>(mesh.Build());
    // The props stand all over the location and never move: drawn in chunks, each culled by itself, so that only those
    // near the camera are sent to the driver.
    parent.Add<StaticBatch>();
}

int LegacySightBlockingLayer()
{
    return Layers::Named("SightBlockers");
}

void AddLegacySightBlocker(SceneObject& solid, Vec2 footprint)
{
    SceneObject& blocker = solid.AddChild("SightBlocker");
    blocker.SetLayer(LegacySightBlockingLayer());
    const float height = BlockerDepth + BlockerHeight;
    blocker.Add<BoxCollider>(Vec3(footprint.x, height, footprint.y), Vec3(0, height / 2 - BlockerDepth, 0)).isStatic =
        true;
}

} // namespace Vardello::Content
