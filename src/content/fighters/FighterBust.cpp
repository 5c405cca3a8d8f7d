#include "content/fighters/FighterBust.h"

#include "content/fighters/FighterLook.h"
#include "engine/core/Assets.h"
#include "engine/render/Mesh.h"
#include "engine/ui/IconModels.h"

namespace Vardello::Content {

namespace {

/// The frame reaches from the chest to the top of the hat, but no lower than a little above a bare head.
constexpr float FrameBottom = 1.02f;
constexpr float LowestFrameTop = 1.94f;
/// Round to the viewer, a little aside, and seen slightly from above.
constexpr Vec3 BodyTurn{5, 198, 0};

struct Moods {
    AssetNode headTurns = Assets::Load("fighters/moods.json");
};

void Turn(Vertex& vertex, Quat turn, Vec3 pivot)
{
    vertex.position = pivot + turn * (vertex.position - pivot);
    vertex.normal = turn * vertex.normal;
}

Mesh MakeBust(std::string_view name)
{
    const std::size_t slash = name.find('/');
    const auto look = FighterLook::Named(name.substr(0, slash));
    const std::string_view mood = slash == std::string_view::npos ? "calm" : name.substr(slash + 1);
    const Quat headTurn = Euler(Global<Moods>().headTurns[mood].As<Vec3>());
    const Quat bodyTurn = Euler(BodyTurn);
    const Vec3 neck = look->build.Joint(BodyPart::Head);

    Mesh bust;
    bust.CopyFrom(*look->mesh);
    float top = LowestFrameTop;
    for (Vertex& vertex : bust.EditVertices()) {
        if (vertex.bone == BoneIndex(BodyPart::Head))
            Turn(vertex, headTurn, neck);
        Turn(vertex, bodyTurn, neck);
        top = std::max(top, vertex.position.y);
    }
    const float halfSide = (top - FrameBottom) / 2;
    for (Vertex& vertex : bust.EditVertices())
        vertex.position = (vertex.position - Axis::Up * (FrameBottom + halfSide)) / halfSide;
    return bust;
}

} // namespace

void RegisterFighterBusts()
{
    Global<IconModels>().make = MakeBust;
}

} // namespace Vardello::Content
