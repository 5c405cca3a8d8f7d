/*
 * Keeps two lists of references, one of renderers to outline and one of those the line must not
 * cover, and hands them out as plain pointers. Each edit also sweeps out references that have gone
 * null, while the const getters merely skip them.
 */
#include "engine/render/SilhouetteOutline.h"

namespace Engine {

namespace {

using List = std::vector<Ref<Renderer>>;

void Remove(List& list, const Renderer& renderer)
{
    std::erase_if(list, [&](const Renderer* listed) { return !listed || listed == &renderer; });
}

void Add(List& list, Renderer& renderer)
{
    // Taking it out first keeps the list free of duplicates; a renderer added again moves to the
    // end.
    Remove(list, renderer);
    list.emplace_back(renderer);
}

std::vector<Renderer*> Living(const List& list)
{
    std::vector<Renderer*> living;
    for (Renderer* renderer : list)
        if (renderer)
            living.push_back(renderer);
    return living;
}

} // namespace

void SilhouetteOutline::AddRenderer(Renderer& renderer)
{
    Add(renderers, renderer);
}

void SilhouetteOutline::RemoveRenderer(const Renderer& renderer)
{
    Remove(renderers, renderer);
}

void SilhouetteOutline::AddOccluder(Renderer& renderer)
{
    Add(occluders, renderer);
}

void SilhouetteOutline::RemoveOccluder(const Renderer& renderer)
{
    Remove(occluders, renderer);
}

std::vector<Renderer*> SilhouetteOutline::Renderers() const
{
    return Living(renderers);
}

std::vector<Renderer*> SilhouetteOutline::Occluders() const
{
    return Living(occluders);
}

} // namespace Engine
