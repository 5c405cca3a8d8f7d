#include "engine/ui/BoxMesh.h"

namespace Engine {

namespace {

/// Quads reach this far past a sharp shape, to hold its smoothed edge (at least 0.6 pixels from 0.3 pixels a unit on).
constexpr float Fringe = 2;
/// From this area on, a shape's inside is cut out as a plain quad, which costs far less to fill.
constexpr float PlainArea = 250 * 250;
/// A covered part smaller than this is drawn anyway: the quads around it would cost more than its pixels.
constexpr float LeastHiddenArea = 20 * 20;

Rect Grown(const Rect& rect, float amount)
{
    return Rect::FromMinMax(rect.Min() - amount, rect.Max() + amount);
}

/// The rectangle, cut to the heights between bottom and top.
Rect Band(const Rect& rect, float bottom, float top)
{
    return Rect::FromMinMax({rect.x, std::max(rect.y, bottom)}, {rect.Max().x, std::min(rect.Max().y, top)});
}

Rect Overlap(const Rect& a, const Rect& b)
{
    return Rect::FromMinMax(glm::max(a.Min(), b.Min()), glm::min(a.Max(), b.Max()));
}

bool IsEmpty(const Rect& rect)
{
    return rect.width <= 0 || rect.height <= 0;
}

/// One rounded rectangle with a vertical gradient.
class Shape {
public:
    Shape(const Rect& rect, float radius, Color top, Color bottom) : rect(rect), top(top), bottom(bottom)
    {
        brush.kind = Brush::Kind::Box;
        brush.halfSize = rect.Size() / 2.f;
        brush.radius = Clamp(radius, 0.f, std::min(brush.halfSize.x, brush.halfSize.y));
    }

    /// Draws the part between two heights.
    void AddTo(UiMesh& mesh, float low = -Box::Round, float high = Box::Round) const
    {
        const Rect area = Area(low, high);
        const Rect inside = Band(Inside(), low, high);
        // A clear inside, as a ring's, is worth leaving out at any size.
        const bool clear = top.a <= 0 && bottom.a <= 0;
        if (IsEmpty(inside) || inside.width * inside.height < (clear ? LeastHiddenArea : PlainArea)) {
            AddPiece(mesh, area, brush);
            return;
        }
        AddAround(mesh, area, inside);
        if (!clear)
            AddPiece(mesh, inside, {});
    }

    /// Draws the part between two heights, marking what opaque quads drawn later hide as covered.
    void AddUnder(UiMesh& mesh, const Rect& hidden, float low = -Box::Round, float high = Box::Round) const
    {
        const Rect area = Area(low, high);
        const Rect hole = Overlap(area, hidden);
        if (IsEmpty(hole) || hole.width * hole.height < LeastHiddenArea) {
            AddTo(mesh, low, high);
            return;
        }
        AddAround(mesh, area, hole);
        AddPiece(mesh, hole, brush, true);
    }

    /// The part clear of the corners, the outline and the soft edge.
    Rect Inside() const { return Grown(rect, -(brush.radius * 0.3f + brush.outline + brush.softness + Fringe)); }

    /// Whether its inside hides what lies under it.
    bool IsOpaque() const { return top.a >= 1 && bottom.a >= 1; }

    Brush brush;

private:
    /// How far the quads reach past the shape. A soft edge has faded out at the shape's side, and needs less.
    float Reach() const { return std::max(Fringe - brush.softness / 2, 0.f); }

    /// What the quads cover between two heights.
    Rect Area(float low, float high) const { return Band(Grown(rect, Reach()), low, high); }

    void AddAround(UiMesh& mesh, const Rect& area, const Rect& hole) const
    {
        const Rect middle = Band(area, hole.y, hole.Max().y);
        AddPiece(mesh, Band(area, area.y, hole.y), brush);
        AddPiece(mesh, Band(area, hole.Max().y, area.Max().y), brush);
        AddPiece(mesh, Rect::FromMinMax(middle.Min(), {hole.x, middle.Max().y}), brush);
        AddPiece(mesh, Rect::FromMinMax({hole.Max().x, middle.y}, middle.Max()), brush);
    }

    void AddPiece(UiMesh& mesh, const Rect& area, const Brush& paint, bool covered = false) const
    {
        if (IsEmpty(area))
            return;
        UiQuad& piece = mesh.AddRect(area, top, paint);
        piece.covered = covered;
        for (UiVertex& corner : piece.corners) {
            corner.uv = corner.position - rect.Center();
            corner.color = Lerp(bottom, top, InverseLerp(rect.y, rect.Max().y, corner.position.y));
        }
    }

    Rect rect;
    Color top, bottom;
};

Shape Body(const Box& box, const Rect& rect, Color top, Color bottom)
{
    Shape body(rect, box.radius, top, bottom);
    body.brush.outline = box.outline;
    body.brush.outlineColor = box.outlineColor;
    body.brush.softness = std::min({box.softness, rect.width / 2, rect.height / 2});
    return body;
}

/// Where every layer of the box is opaque: inside its outline, or up to its edge when the outline is opaque too.
Rect OpaquePart(const Box& box, const Shape& body)
{
    if (!body.IsOpaque() || (box.depth != 0 && box.depthColor.a < 1))
        return {};
    return box.outlineColor.a >= 1 ? Grown(body.Inside(), box.outline) : body.Inside();
}

void AddShadow(UiMesh& mesh, const Box& box, const Rect& rect, const Shape& body)
{
    Rect area = Grown(rect, box.shadowBlur);
    area.y -= box.shadowDrop;
    Shape shadow(area, body.brush.radius + box.shadowBlur, box.shadowColor, box.shadowColor);
    shadow.brush.softness = box.shadowBlur * 2;
    shadow.AddUnder(mesh, OpaquePart(box, body));
}

/// Only the band that holds the lip is drawn twice.
void AddBodyWithLip(UiMesh& mesh, const Box& box, const Rect& rect, const Shape& body)
{
    Rect faceRect = Grown(rect, -box.outline);
    const float depth = std::min(std::abs(box.depth), faceRect.height / 2);
    faceRect.height -= depth;
    faceRect.y += box.depth > 0 ? depth : 0;
    const auto colorAt = [&](float y) { return Lerp(box.bottom, box.top, InverseLerp(rect.y, rect.Max().y, y)); };
    const Shape face(faceRect, body.brush.radius - box.outline, colorAt(faceRect.Max().y), colorAt(faceRect.y));
    const Shape lip = Body(box, rect, box.depthColor, box.depthColor);

    const float reach = face.brush.radius + Fringe;
    const float low = box.depth > 0 ? -Box::Round : faceRect.Max().y - reach;
    const float high = box.depth > 0 ? faceRect.y + reach : Box::Round;
    body.AddTo(mesh, high, Box::Round);
    body.AddTo(mesh, -Box::Round, low);
    lip.AddUnder(mesh, face.IsOpaque() ? face.Inside() : Rect{}, low, high);
    face.AddTo(mesh, low, high);
}

void AddGloss(UiMesh& mesh, const Box& box, const Rect& rect, const Shape& body)
{
    const float inset = box.outline + std::min(5.f, rect.height * 0.08f);
    const Rect area = Grown(rect, -inset);
    const Shape gloss(area, body.brush.radius - inset, Colors::White.WithAlpha(box.gloss), Colors::White.WithAlpha(0));
    if (!IsEmpty(area))
        gloss.AddTo(mesh, area.Center().y + box.depth / 2);
}

} // namespace

void AddBox(UiMesh& mesh, const Box& box, const Rect& rect)
{
    if (IsEmpty(rect))
        return;
    const std::size_t first = mesh.quads.size();
    const Shape body = Body(box, rect, box.top, box.bottom);
    if (box.shadowColor.a > 0)
        AddShadow(mesh, box, rect, body);
    if (box.depth != 0)
        AddBodyWithLip(mesh, box, rect, body);
    else
        body.AddTo(mesh);
    if (box.gloss > 0)
        AddGloss(mesh, box, rect, body);
    mesh.stacks.push_back({first, mesh.quads.size() - first, box, rect});
}

} // namespace Engine
