/*
 * Collects what one camera draws and puts it in drawing order. Both kinds of item store their
 * depth along the view's forward axis when added, and Sorted orders pointers to them by SortKey.
 */
#include "engine/render/DrawList.h"

#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

#include <algorithm>
#include <tuple>

namespace Engine {

namespace {

// Compared from left to right: opaque is 0, blended 1, blended and always on top 2. Depth is
// negated for blended items, so 20 away (-20) draws before 5 away (-5), as blending needs what
// lies behind first.
auto SortKey(const DrawList::Item* item)
{
    const Material& material = item->material;
    if (material.blend == BlendMode::Opaque)
        return std::tuple(0, material.texture ? 1 : 0, item->distance);
    return std::tuple(material.alwaysOnTop ? 2 : 1, item->sortingOrder, -item->distance);
}

} // namespace

void DrawList::Add(const Renderer& renderer, const Mesh& mesh, const Mat4& transform)
{
    // A renderer without a material adds nothing.
    if (renderer.material)
        Add(mesh, transform, renderer.overrides.AppliedTo(*renderer.material), renderer.sortingOrder);
}

void DrawList::Add(const Mesh& mesh, const Mat4& transform, Material material, int sortingOrder)
{
    if (mesh.IsEmpty())
        return;
    const Bounds bounds = mesh.LocalBounds().Transformed(transform);
    items.push_back({.mesh = &mesh,
                     .transform = transform,
                     .material = std::move(material),
                     .sortingOrder = sortingOrder,
                     .worldBounds = bounds,
                     .distance = glm::dot(bounds.center - view.position, view.forward)});
}

void DrawList::AddCustom(Vec3 position, int sortingOrder, std::function<void()> draw)
{
    items.push_back({.material = {.blend = BlendMode::Transparent},
                     .sortingOrder = sortingOrder,
                     .custom = std::move(draw),
                     .distance = glm::dot(position - view.position, view.forward)});
}

std::vector<const DrawList::Item*> DrawList::Sorted() const
{
    // The pointers lead into items, so a later Add can leave them dangling. Items with equal keys
    // stay in the order they were added.
    std::vector<const Item*> sorted;
    sorted.reserve(items.size());
    for (const Item& item : items)
        sorted.push_back(&item);
    std::ranges::stable_sort(sorted, {}, SortKey);
    return sorted;
}

int DrawList::TriangleCount() const
{
    std::size_t count = 0;
    for (const Item& item : items)
        count += item.mesh ? item.mesh->TriangleCount() : 0;
    return static_cast<int>(count);
}

} // namespace Engine
