/*
 * Keeps a queue of the topmost objects whose layout is out of date and rebuilds them in the
 * frame's layout phase. MarkDirty climbs from a changed object to the highest one that its layout
 * can affect. Flush takes the queue in rounds, and what a rebuild marks on the way waits for the
 * next round.
 */
#include "engine/ui/Layout.h"

#include "engine/core/Frame.h"
#include "engine/core/Global.h"
#include "engine/ui/LayoutGroup.h"

#include <algorithm>
#include <utility>

namespace Engine {

namespace {

/// A rebuild marks what it resizes, so it repeats until nothing moves. Sizes that chase each other get no more rounds
/// than this in a frame.
constexpr int MaxRounds = 6;

struct LayoutQueue {
    // The first use of the queue is what adds Flush to the frame.
    LayoutQueue() { AddFrameSystem(FramePhase::Layout, Layout::Flush); }

    std::vector<Ref<SceneObject>> roots;
    bool flushing = false;
};

LayoutGroup* GroupOf(const SceneObject& object)
{
    auto* group = object.Find<LayoutGroup>();
    return group && group->IsEnabled() ? group : nullptr;
}

bool IsPlacedByParent(const SceneObject& object)
{
    if (!object.Parent() || !GroupOf(*object.Parent()))
        return false;
    const auto* element = object.Find<LayoutElement>();
    return !element || !element->ignoreLayout;
}

bool FitsContent(const SceneObject& object)
{
    const auto* element = object.Find<LayoutElement>();
    return element && (element->width == Sizing::Fit || element->height == Sizing::Fit);
}

void Rebuild(SceneObject& object, RectAxis axis)
{
    const auto* element = object.Find<LayoutElement>();
    // Inside a group the parent's Arrange has already dealt with this size.
    if (element && element->Along(axis) == Sizing::Fit && !IsPlacedByParent(object))
        element->Rt().SetSize(axis, element->Limited(axis, Layout::PreferredSize(element->Rt(), axis)));
    if (LayoutGroup* group = GroupOf(object))
        group->Arrange(axis);
    // Goes by index and reads the size afresh, so a change to the children on the way does not
    // break the loop.
    for (std::size_t i = 0; i < object.Children().size(); ++i)
        if (object.Children()[i]->IsActiveSelf())
            Rebuild(*object.Children()[i], axis);
}

} // namespace

float LayoutElement::Limited(RectAxis axis, float size) const
{
    return Clamp(size, minSize[Index(axis)], maxSize[Index(axis)]);
}

void LayoutElement::OnEnable()
{
    Layout::MarkDirty(Object());
}

void Layout::MarkDirty(SceneObject& object)
{
    // What is switched off marks itself when it is enabled.
    if (!object.IsActiveInHierarchy())
        return;
    SceneObject* root = &object;
    while (IsPlacedByParent(*root))
        root = root->Parent();
    auto& roots = Global<LayoutQueue>().roots;
    // A root with no group and nothing to fit has no layout to do.
    if (std::find(roots.begin(), roots.end(), root) == roots.end() && (GroupOf(*root) || FitsContent(*root)))
        roots.emplace_back(root);
}

void Layout::RebuildNow(SceneObject& object)
{
    // The whole tree gets its widths before any height is worked out.
    Rebuild(object, RectAxis::Horizontal);
    Rebuild(object, RectAxis::Vertical);
}

void Layout::Flush()
{
    auto& queue = Global<LayoutQueue>();
    // A Flush called from within a rebuild returns here, and the outer one picks up what was
    // marked.
    if (queue.roots.empty() || queue.flushing)
        return;
    queue.flushing = true;
    const ScopeExit done([&queue] { queue.flushing = false; });
    // The exchange leaves an empty queue for new marks. Any still there after the last round stay
    // for the next Flush.
    for (int round = 0; round < MaxRounds && !queue.roots.empty(); ++round)
        for (SceneObject* root : std::exchange(queue.roots, {}))
            if (root && root->IsActiveInHierarchy())
                RebuildNow(*root);
}

float Layout::PreferredSize(const RectTransform& rect, RectAxis axis)
{
    const auto* content = rect.Object().Find<ILayoutContent>();
    return content ? content->PreferredSize(axis) : rect.Size()[Index(axis)];
}

} // namespace Engine
