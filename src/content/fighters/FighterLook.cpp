/*
 * Turns the JSON descriptions of fighters into skinned meshes. A look names a build, the pieces it
 * wears and its own colours; ReadLook resolves these against the Wardrobe tables and adds each
 * piece's shapes to one mesh builder. Every shape is placed at the joint of a body part and bound
 * to that part's bone, so the animation can move it. Named is the way in, and shares finished
 * looks by key.
 */
#include "content/fighters/FighterLook.h"

#include "engine/core/Assets.h"
#include "engine/render/MeshBuilder.h"
#include "engine/scene/Resources.h"
#include "foundation/services/EnumNames.h"

namespace Vardello::Content {

namespace {

using Utils::EnumNames;

/// Box, Bevel, Ball and Panel are centred on their place; Block, Dome, Drum and Cone stand on it; Limb hangs from it.
enum class Shape { Box, Bevel, Ball, Panel, Block, Dome, Drum, Cone, Limb };

// Bounds the steps from name to name, so that colours which name each other in a circle cannot
// hang the load.
constexpr int MaxColorAliases = 4;

struct Wardrobe {
    AssetNode looks = Assets::Load("fighters/looks.json");
    AssetNode builds = Assets::Load("fighters/builds.json");
    AssetNode pieces = Assets::Load("fighters/pieces.json");
    AssetNode colors = Assets::Load("fighters/colors.json");
};

/// The member of the table that the node names.
AssetNode Lookup(const AssetNode& table, const AssetNode& name)
{
    const auto entry = table.Find(name.As<std::string>());
    // Reported against the node that uses the name, which is where the mistake would be looked
    // for.
    if (!entry)
        name.Fail("nothing has this name");
    return *entry;
}

FighterBuild ReadBuild(const AssetNode& look)
{
    const AssetNode node = Lookup(Global<Wardrobe>().builds, look["build"]);
    node.AllowOnly({"Hips", "Chest", "Head", "Arm", "Forearm", "Hand", "Thigh", "Shin", "Foot"});
    FighterBuild build;
    look.Read("scale", build.scale);
    // Reads the parts by their enum names, so a new body part must be added to the allowed keys
    // above as well.
    for (const auto& [name, part] : EnumNames<BodyPart>::Values())
        node.Read(name, build.bulk[static_cast<int>(part)]);
    return build;
}

// Follows names until it meets a value starting with '#'. The look's own colours win over the
// shared ones at every step, so a look can recolour a piece by redefining a name. A piece's "trim"
// that the look maps to "red", found in the shared table, takes two steps.
Color ReadPaint(AssetNode paint, const AssetNode& lookColors)
{
    for (int alias = 0; alias < MaxColorAliases && !paint.As<std::string>().starts_with('#'); ++alias)
        paint = Lookup(lookColors.Has(paint.As<std::string>()) ? lookColors : Global<Wardrobe>().colors, paint);
    return paint.As<Color>();
}

/// Adds the shape at the origin of the current frame.
void AddShape(MeshBuilder& mesh, const AssetNode& node)
{
    const Vec3 size = node.Get<Vec3>("size");
    const float taper = node.Get("taper", 1.f);
    const int sides = node.Get("sides", 6);
    // Draws a shape of unit size in a stretched frame, so its width and depth may differ: a radius
    // of 0.5 becomes an oval of size.x by size.z. Whoever calls it must pop the frame.
    const auto stretched = [&]() -> MeshBuilder& { return mesh.Push({}, {}, size); };

    switch (EnumNames<Shape>::Read(node["shape"])) {
    case Shape::Box:
        mesh.Box({}, size);
        break;
    case Shape::Bevel:
        // Tied to the smallest side, so that the bevels of a thin box cannot meet: a box 0.1 thick
        // gets 0.02.
        mesh.BevelledBox({}, size, 0.2f * std::min({size.x, size.y, size.z}));
        break;
    case Shape::Ball:
        mesh.Ellipsoid({}, size / 2.f, sides);
        break;
    case Shape::Panel:
        mesh.Panel({}, Vec2(size), Axis::Forward);
        break;
    case Shape::Block:
        mesh.Block({}, size, Vec2(taper));
        break;
    case Shape::Dome:
        mesh.Dome({}, {size.x / 2, size.y, size.z / 2}, sides);
        break;
    case Shape::Drum:
        stretched().TaperedCylinder({}, Axis::Up, 0.5f, 0.5f * taper, sides).Pop();
        break;
    case Shape::Cone:
        stretched().Cone({}, Axis::Up, 0.5f, sides).Pop();
        break;
    case Shape::Limb:
        // Round, so its thickness comes from size.x alone; the taper narrows the lower end.
        mesh.TaperedCapsule({}, {0, -size.y, 0}, size.x / 2, size.x / 2 * taper, sides);
        break;
    }
}

void AddPiece(MeshBuilder& mesh, const AssetNode& piece, const FighterBuild& build, const AssetNode& colors)
{
    for (const AssetNode& shape : piece.Items()) {
        shape.AllowOnly({"on", "shape", "paint", "at", "size", "turn", "taper", "sides", "glow", "pair"});
        const BodyPart part = EnumNames<BodyPart>::Read(shape["on"]);
        mesh.Paint(ReadPaint(shape["paint"], colors)).Glow(shape.Get("glow", 0.f));

        for (const Side side : {Side::Right, Side::Left}) {
            // Without "pair", a shape is doubled if its part is. Setting it puts two shapes on the
            // head, for instance, or one on the right arm only.
            if (side == Side::Left && !shape.Get("pair", IsPaired(part)))
                continue;
            mesh.Bone(BoneIndex(part, side));
            // The negative x on the left mirrors whatever is added inside: an offset of 0.1 lands
            // 0.1 to the other side of the joint. For an unpaired part both sides use the same
            // joint and bone.
            mesh.Push(build.Joint(part, side), {}, build.Bulk(part) * Vec3(static_cast<float>(side), 1, 1));
            // Lies inside the stretched frame, so a bulkier part also carries its shapes further
            // out and they stay on its surface.
            mesh.Push(shape.Get("at", Vec3{}), Euler(shape.Get("turn", Vec3{})));
            AddShape(mesh, shape);
            mesh.Pop().Pop();
        }
    }
}

std::shared_ptr<const FighterLook> ReadLook(const AssetNode& node)
{
    // A look that is just a string is another name for an existing one and shares its object. Such
    // names must lead to a full entry in the end.
    if (node.Raw().IsString())
        return FighterLook::Named(node.As<std::string>());
    node.AllowOnly({"build", "scale", "wear", "colors"});
    const FighterBuild build = ReadBuild(node);
    MeshBuilder mesh;
    for (const AssetNode& name : node["wear"].Items())
        AddPiece(mesh, Lookup(Global<Wardrobe>().pieces, name), build, node["colors"]);
    // The mesh is left unscaled. The scale travels in the build, for whoever places the fighter to
    // apply.
    return std::make_shared<FighterLook>(FighterLook{build, mesh.Build()});
}

} // namespace

std::shared_ptr<const FighterLook> FighterLook::Named(std::string_view key)
{
    return Resources::FindOrMake<const FighterLook>(key, [&] { return ReadLook(Global<Wardrobe>().looks[key]); });
}

// Lists names that stand for other looks too, and builds no meshes.
std::vector<std::string> FighterLook::Keys()
{
    std::vector<std::string> keys;
    for (const AssetNode& look : Global<Wardrobe>().looks.Members())
        keys.push_back(look.Key());
    return keys;
}

} // namespace Vardello::Content
