#include "content/legacy/LegacyBreakables.h"

#include "content/legacy/LegacySceneNumbers.h"
#include "content/town/Props.h"
#include "content/town/Town.h"
#include "content/units/CrateModel.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/BlobShadow.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Resources.h"
#include "legacy/units/props/Prop.h"

#include <algorithm>
#include <array>

namespace Vardello::Content {

namespace {

namespace Props = ::Content::Scripts::Props;

/// Where the pieces lie, whole or broken off.
int PiecesLayer()
{
    return Layers::Named("Debris");
}

/// What the pieces of a prop are drawn with, and how heavy each is.
struct Pieces {
    SceneObject& root;
    RandomStream& random;
    float mass;

    /// One piece of the mesh, at a place and a yaw about its own foot.
    void Add(const char* name, std::shared_ptr<const Mesh> mesh, Vec3 position, float yaw = 0) const
    {
        SceneObject& piece = root.AddChild(name, position);
        piece.SetLocalRotation(Euler(0, yaw, 0));
        piece.Add<MeshRenderer>(std::move(mesh));
    }
};

/// A crate of the live game's scenery, whose walls and lid fly apart. While it is whole it casts one shadow, as dark
/// and as wide as its five boards' own together; once apart each board casts its own, so that none is left on the
/// ground where the crate stood.
void AddCrate(const Pieces& pieces, Vec3 position, float yaw)
{
    SceneObject& crate = pieces.root.AddChild("Crate", position);
    crate.SetLocalRotation(Euler(0, yaw, 0));
    AddCratePieces(crate, CrateLook::Scenery);
    auto& shadow = *crate.Find<BlobShadow>();
    shadow.radius = CrateSize * 0.75f;
    shadow.opacity = 0.74f;
}

void Crate(const Pieces& pieces)
{
    AddCrate(pieces, {}, 0);
}

/// Two crates side by side and a third across them.
void Crates(const Pieces& pieces)
{
    AddCrate(pieces, {-0.6f, 0, 0}, 4);
    AddCrate(pieces, {0.6f, 0, 0.05f}, -6);
    AddCrate(pieces, {0, CrateSize, 0}, 18);
}

/// A taped cardboard box standing on its foot.
std::shared_ptr<Mesh> CardboardBox(Vec3 size)
{
    const Color cardboard = Color::Hex(0xC79A62);
    MeshBuilder box;
    box.Paint(cardboard.Shaded(0.8f), cardboard).BevelledBox({0, size.y / 2, 0}, size, 0.03f);
    box.Paint(Color::Hex(0xE8D9B5)).Box({0, size.y + 0.002f, 0}, {size.x + 0.01f, 0.01f, 0.12f});
    return box.Build();
}

/// Two big boxes, a smaller one on them and one at their foot.
void Boxes(const Pieces& pieces)
{
    constexpr Vec3 big{0.8f, 0.6f, 0.7f};
    constexpr Vec3 small{0.55f, 0.45f, 0.5f};
    const auto bigBox = Resources::FindOrMake<Mesh>("legacy/box/big", [&] { return CardboardBox(big); });
    const auto smallBox = Resources::FindOrMake<Mesh>("legacy/box/small", [&] { return CardboardBox(small); });
    pieces.Add("Box", bigBox, {-0.42f, 0, 0}, 6);
    pieces.Add("Box", bigBox, {0.42f, 0, 0.04f}, -9);
    pieces.Add("Box", smallBox, {0, big.y, 0}, 24);
    pieces.Add("Box", smallBox, {0.2f, 0, -0.7f}, 35);
}

/// Three of the town's barrels in a ring and a fourth on top of them, each in a colour of the home district.
void Barrels(const Pieces& pieces)
{
    const auto* barrel = FindProp("barrel");
    const Palette& palette = Town::Get().Plan().districts.front().palette;
    constexpr float Ring = 0.46f;
    constexpr std::array<Vec3, 4> places{Vec3(0, 0, Ring), Vec3(Ring * 0.866f, 0, -Ring / 2),
                                         Vec3(-Ring * 0.866f, 0, -Ring / 2), Vec3(0, 0.96f, 0)};
    for (const Vec3& place : places) {
        MeshBuilder mesh;
        barrel->draw({mesh, palette, pieces.random});
        pieces.Add("Barrel", mesh.Build(), place, pieces.random.Range(0.f, 360.f));
    }
}

struct Kind {
    std::string_view name;
    void (*build)(const Pieces&);
    /// Of each piece.
    float mass;
};

constexpr std::array<Kind, 4> Kinds{{
    {"crate", Crate, 3},
    {"crates", Crates, 3},
    {"boxes", Boxes, 1.5f},
    {"barrels", Barrels, 10},
}};

const Kind& KindOf(const AssetNode& node)
{
    const std::string name = node.Get<std::string>("kind");
    const auto kind = std::ranges::find(Kinds, name, &Kind::name);
    if (kind == Kinds.end())
        throw AssetError(node.Key() + ": \"kind\" \"" + name +
                         "\" is no breakable prop: \"crate\", \"crates\", \"boxes\" or \"barrels\"");
    return *kind;
}

/// The box around the mesh, in the space of the prop's root, which stands at the origin while it is built.
Bounds BoundsInRoot(const SceneObject& piece, const Mesh& mesh)
{
    return mesh.LocalBounds().Transformed(piece.LocalToWorld());
}

/// Makes the drawn object a piece that lies still, kinematic and without a collider, until the prop breaks.
Props::PropChild& MakePiece(Props::Prop& prop, SceneObject& piece, const Mesh& mesh, float mass)
{
    const Bounds box = mesh.LocalBounds();
    auto& collider = piece.Add<BoxCollider>(box.Size(), box.center);
    collider.SetEnabled(false);
    auto& body = piece.Add<RigidBody>();
    body.mass = mass;
    body.SetKinematic(true);
    auto& shadow = piece.Add<BlobShadow>(std::max(box.extents.x, box.extents.z));
    // A board of a crate whose own shadow stands for them all.
    if (auto* whole = piece.Parent()->Find<BlobShadow>()) {
        shadow.SetEnabled(false);
        prop.apartOnly.emplace_back(shadow);
        if (std::ranges::find(prop.wholeOnly, static_cast<Component*>(whole), &Ref<Component>::Get) ==
            prop.wholeOnly.end())
            prop.wholeOnly.emplace_back(whole);
    }
    auto& child = piece.Add<Props::PropChild>();
    child.rb = body;
    child.boxCollider = collider;
    child.parent = prop;
    return child;
}

/// Every drawn object under the root becomes a piece, and the prop's own collider holds them all.
void AssemblePieces(SceneObject& root, Props::Prop& prop, float mass)
{
    Bounds whole;
    bool first = true;
    for (MeshRenderer* renderer : root.FindAllInChildren<MeshRenderer>(Inactive::Include)) {
        const Mesh& mesh = *renderer->mesh;
        SceneObject& piece = renderer->Object();
        const Bounds box = BoundsInRoot(piece, mesh);
        if (std::exchange(first, false))
            whole = box;
        else
            whole.Encapsulate(box);
        prop.children.emplace_back(MakePiece(prop, piece, mesh, mass));
    }
    prop.boxCollider = root.Add<BoxCollider>(whole.Size(), whole.center);
}

/// The forces that burst and knock the prop about, from the scene data.
void ReadPropForces(Props::Prop& prop, const AssetNode& forces)
{
    forces.AllowOnly({"explosionRadius", "upwardsModifier", "minForce", "maxForce", "massInfluence"});
    prop.explosionRadius = ReadPositive<float>(forces, "explosionRadius");
    prop.upwardsModifier = ReadNotNegative<float>(forces, "upwardsModifier");
    prop.minForce = ReadNotNegative<float>(forces, "minForce");
    prop.maxForce = ReadPositive<float>(forces, "maxForce");
    if (prop.maxForce < prop.minForce)
        forces["maxForce"].Fail("must not be below \"minForce\"");
    prop.massInfluence = ReadNotNegative<float>(forces, "massInfluence");
}

} // namespace

int LegacyPropsLayer()
{
    return Layers::Named("Breakables");
}

LayerMask LegacyBreakableLayers()
{
    return Layers::Bit(LegacyPropsLayer()) | Layers::Bit(PiecesLayer());
}

void AddLegacyBreakables(SceneObject& level, const std::vector<AssetNode>& breakables)
{
    const AssetNode forces = LegacySystemTuning("props");
    SceneObject& parent = level.AddChild("Breakables");
    // One stream for all of them, so that the same file paints the same barrels.
    RandomStream random;
    for (const AssetNode& node : breakables) {
        node.AllowOnly({"kind", "position", "yaw"});
        const Kind& kind = KindOf(node);
        SceneObject& root = SceneObject::CreateInactive(std::string(kind.name), &parent);
        auto& prop = root.Add<Props::Prop>();
        ReadPropForces(prop, forces);
        kind.build({root, random, kind.mass});
        AssemblePieces(root, prop, kind.mass);
        // Only the whole prop's collider is on the layer that the props' system looks on: a prop comes apart at the
        // first push, and its pieces, on the layer of debris, are not pushed on every frame after it.
        root.SetLayerWithChildren(PiecesLayer());
        root.SetLayer(LegacyPropsLayer());
        const Vec3 position = node.Get<Vec3>("position");
        root.SetPosition({position.x, 0, position.z});
        root.SetLocalRotation(Euler(0, node.Get<float>("yaw", 0), 0));
        root.SetActive(true);
    }
}

} // namespace Vardello::Content
