/*
 * Reads the town's files into a TownPlan and rejects bad values at the node that holds them.
 * LoadTownPlan reads the town's size first and passes it down, because each rectangle is checked
 * against it. Each district joins two further files: its scenery, which is parsed here into
 * palette, areas, landmarks and props, and its objects, which are kept as raw nodes for later
 * readers. Other code relies on these checks and does not repeat them.
 */
#include "content/town/TownPlan.h"

#include "content/town/Props.h"
#include "content/town/SignLettering.h"
#include "foundation/services/EnumNames.h"

namespace Vardello::Content {

namespace {

// Reads a list with the given reader, whose return type sets the element type. An empty list fails
// here because users of the result count on an entry: the dresser takes indices modulo the size,
// and TownGrid takes the first district.
template <class Read>
auto ReadChoices(const AssetNode& list, Read read)
{
    std::vector<decltype(read(list))> values;
    for (const AssetNode& item : list.Items())
        values.push_back(read(item));
    if (values.empty())
        list.Fail("expected at least one entry");
    return values;
}

Color ReadColor(const AssetNode& node)
{
    return node.As<Color>();
}

// Refusing unknown kinds here is what lets the dresser and the mesh and collider builders
// dereference FindProp's result directly.
std::string ReadPropKind(const AssetNode& node)
{
    std::string kind = node.As<std::string>();
    if (!FindProp(kind))
        node.Fail("there is no prop \"" + kind + "\"");
    return kind;
}

std::string ReadSign(const AssetNode& node)
{
    std::string text = node.As<std::string>();
    if (!CanLetter(text))
        node.Fail("a sign holds only capital letters and spaces");
    return text;
}

// Whole numbers keep a rectangle on cell borders, and the range check lets TownGrid index its
// cells unchecked. The far side may touch the town's border: in a town of 100, [90, 10, 10, 5]
// spans x 90 to 100 and passes, while a width of 11 fails.
Rect ReadRect(const AssetNode& node, int townSize)
{
    const auto sides = node.As<std::vector<int>>();
    // The count is tested first, so the later indices are valid.
    if (sides.size() != 4 || sides[2] <= 0 || sides[3] <= 0)
        node.Fail("expected [x, z, width, depth]");
    const Rect rect = Rect::FromMinMax(Vec2(sides[0], sides[1]), Vec2(sides[0], sides[1]) + Vec2(sides[2], sides[3]));
    if (rect.x < 0 || rect.y < 0 || std::max(rect.Max().x, rect.Max().y) > static_cast<float>(townSize))
        node.Fail("it reaches outside the town");
    return rect;
}

Palette ReadPalette(const AssetNode& node)
{
    node.AllowOnly({"road", "sidewalk", "paving", "lawn", "foliage", "trim", "accent", "window", "walls", "roofs",
                    "awnings", "roofKinds", "signs", "buildingHeights", "fence", "streetProps", "gardenProps"});
    // No field has a default, so each palette must be complete. The lists go through ReadChoices
    // and hold at least one entry each.
    return {.road = node.Get<Color>("road"),
            .sidewalk = node.Get<Color>("sidewalk"),
            .paving = node.Get<Color>("paving"),
            .lawn = node.Get<Color>("lawn"),
            .foliage = node.Get<Color>("foliage"),
            .trim = node.Get<Color>("trim"),
            .accent = node.Get<Color>("accent"),
            .window = node.Get<Color>("window"),
            .walls = ReadChoices(node["walls"], ReadColor),
            .roofs = ReadChoices(node["roofs"], ReadColor),
            .awnings = ReadChoices(node["awnings"], ReadColor),
            .roofKinds =
                ReadChoices(node["roofKinds"], [](const AssetNode& kind) { return EnumNames<RoofKind>::Read(kind); }),
            .signs = ReadChoices(node["signs"], ReadSign),
            .buildingHeights = node.Get<Vec2>("buildingHeights"),
            .fence = EnumNames<FenceKind>::Read(node["fence"]),
            .streetProps = ReadChoices(node["streetProps"], ReadPropKind),
            .gardenProps = ReadChoices(node["gardenProps"], ReadPropKind)};
}

Area ReadArea(const AssetNode& node, int townSize)
{
    node.AllowOnly({"name", "rect", "surface", "color"});
    // Without a colour of its own, an area takes the one that its surface has in the palette.
    // Keeping it optional leaves that choice to TownGrid::GroundColor.
    return {node.Get<std::string>("name"), ReadRect(node["rect"], townSize), EnumNames<Surface>::Read(node["surface"]),
            node.Has("color") ? std::optional(node.Get<Color>("color")) : std::nullopt};
}

// The facing is not read and keeps its default. The height does more than shape the mesh: the grid
// counts a cell as built only if its height is above zero.
BuildingPlan ReadLandmark(const AssetNode& node, int townSize)
{
    node.AllowOnly({"sign", "rect", "height", "wall", "roof", "awning", "roofKind", "front"});
    return {.rect = ReadRect(node["rect"], townSize),
            .height = node.Get<float>("height"),
            .wall = node.Get<Color>("wall"),
            .roof = node.Get<Color>("roof"),
            .awning = node.Get<Color>("awning"),
            .roofKind = EnumNames<RoofKind>::Read(node["roofKind"]),
            .front = EnumNames<FrontKind>::Read(node["front"]),
            .sign = node.Has("sign") ? ReadSign(node["sign"]) : ""};
}

PropPlacement ReadProp(const AssetNode& node)
{
    node.AllowOnly({"kind", "at", "yaw"});
    return {ReadPropKind(node["kind"]), node.Get<Vec2>("at"), node.Get("yaw", 0.f)};
}

District ReadDistrict(const AssetNode& entry, int townSize)
{
    entry.AllowOnly({"name", "rect", "scenery", "objects"});
    const AssetNode scenery = Assets::Load(entry.Get<std::string>("scenery"));
    scenery.AllowOnly({"palette", "areas", "landmarks", "props"});

    District district{.name = entry.Get<std::string>("name"),
                      .rect = ReadRect(entry["rect"], townSize),
                      .palette = ReadPalette(scenery["palette"]),
                      .objects = Assets::Load(entry.Get<std::string>("objects"))};
    // The order in the file matters, since a later area covers an earlier one where they overlap
    // in the grid.
    for (const AssetNode& area : scenery.Items("areas"))
        district.areas.push_back(ReadArea(area, townSize));
    for (const AssetNode& landmark : scenery.Items("landmarks"))
        district.buildings.push_back(ReadLandmark(landmark, townSize));
    for (const AssetNode& prop : scenery.Items("props"))
        district.props.push_back(ReadProp(prop));
    return district;
}

} // namespace

TownPlan LoadTownPlan()
{
    const AssetNode town = Assets::Load("level/town.json");
    town.AllowOnly({"size", "playerStart", "districts"});
    const int size = town.Get<int>("size");
    // TownGrid points into these districts, so the plan must be in its final place before a grid
    // is made from it.
    return {size, town.Get<Vec3>("playerStart"),
            ReadChoices(town["districts"], [size](const AssetNode& entry) { return ReadDistrict(entry, size); })};
}

} // namespace Vardello::Content
