/*
 * Measures what the running scene holds, so that tests can compare one moment with another.
 * MeasureSceneFootprint takes the object count, the pooled views and the reactive census together;
 * Peak merges two measurements count by count, and Within is built on it. The stream operators
 * make the counts readable in a failed test.
 */
#include "support/SceneFootprint.h"

#include "engine/reactive/ReactiveNode.h"
#include "engine/scene/ObjectPool.h"
#include "engine/scene/SceneGraph.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <ostream>

namespace Testing {

using namespace Engine;

PooledViewCount CountPooledViews()
{
    PooledViewCount count;
    // A member with an empty template name counts as given back, one with a name as handed out.
    for (const PoolMember* member : Scenes::FindAll<PoolMember>(Inactive::Include))
        if (member->Object().Find<RectTransform>() && !member->ObjectDestroyed())
            ++(member->TemplateName().empty() ? count.back : count.out);
    return count;
}

std::ostream& operator<<(std::ostream& out, const PooledViewCount& count)
{
    return out << count.out << " views out, " << count.back << " back";
}

std::ostream& operator<<(std::ostream& out, const SceneFootprint& footprint)
{
    return out << footprint.objects << " objects, " << footprint.views << ", " << footprint.nodes << " nodes, "
               << footprint.reactions << " reactions";
}

SceneFootprint SceneFootprint::Peak(const SceneFootprint& other) const
{
    return {std::max(objects, other.objects),
            {std::max(views.out, other.views.out), std::max(views.back, other.views.back)},
            std::max(nodes, other.nodes),
            std::max(reactions, other.reactions)};
}

bool SceneFootprint::Within(const SceneFootprint& bound) const
{
    // The peak equals the bound only when no count exceeds it: against a bound of 7 objects, 5
    // give a peak of 7 and pass, while 8 give 8 and fail.
    return Peak(bound) == bound;
}

SceneFootprint MeasureSceneFootprint()
{
    const ReactiveCensus census = CountReactiveNodes();
    return {SceneGraph::Instance().ObjectCount(), CountPooledViews(), census.nodes, census.reactions};
}

} // namespace Testing
