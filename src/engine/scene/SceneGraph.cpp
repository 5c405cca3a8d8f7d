/*
 * Owns the scene objects and calls their components' callbacks. Enabled components stand in one
 * list per kind of tick and remember their slots, so that stopping one only blanks its entry.
 * Destruction has two stages: DestroyNow runs the callbacks, ends the Refs and moves the memory to
 * the graveyard, and FreeTheDead releases that memory later. Raw pointers held by a loop or a
 * caller up the stack therefore stay usable until then.
 */
#include "engine/scene/SceneGraph.h"

#include "engine/core/Global.h"
#include "engine/core/Time.h"

#include <algorithm>
#include <cstdlib>

namespace Engine {

namespace {

void CollectTree(SceneObject& object, std::vector<SceneObject*>& tree)
{
    tree.push_back(&object);
    for (SceneObject* child : object.Children())
        CollectTree(*child, tree);
}

} // namespace

SceneGraph& SceneGraph::Instance()
{
    return Global<SceneGraph>();
}

SceneObject& SceneGraph::Create(std::string name, SceneObject* parent)
{
    // Not reset between runs, so that no id is ever used twice.
    static int lastInstanceId = 0;

    SceneObject& object = *objects.emplace_back(std::make_unique<SceneObject>());
    object.name = std::move(name);
    object.instanceId = ++lastInstanceId;
    // Lets Bury take the object out of storage without a search.
    object.storageIndex = objects.size() - 1;
    object.layer = parent ? parent->layer : Layers::Default;
    // Linked last, since this calls back into the parent's components, which may read the new
    // child's name and layer.
    object.Link(parent);
    return object;
}

void SceneGraph::KeepAcrossScenes(SceneObject& object)
{
    // Made a root first, because DestroySceneRoots looks at the flag of roots only.
    object.SetParent(nullptr);
    object.keptAcrossScenes = true;
}

void SceneGraph::Schedule(Component& component)
{
    // Disabling and enabling again before the first start lists a component twice; the started
    // flag still lets OnStart run once.
    if (!component.started)
        unstarted.emplace_back(component);
    for (int tick = 0; tick < Component::TickCount; ++tick) {
        if (!component.wantsTick[tick])
            continue;
        component.tickSlots[tick] = static_cast<int>(ticking[tick].size());
        ticking[tick].push_back(&component);
    }
}

void SceneGraph::Unschedule(Component& component)
{
    for (int tick = 0; tick < Component::TickCount; ++tick)
        if (const int slot = std::exchange(component.tickSlots[tick], -1); slot >= 0)
            ticking[tick][slot] = nullptr;
}

void SceneGraph::RunStarts()
{
    // Walked by index with the size read anew, since OnStart may enable components that join the
    // list and start in this same pass. One that is not running is dropped, and Schedule lists it
    // again when it is next enabled.
    for (std::size_t i = 0; i < unstarted.size(); ++i) {
        Component* component = unstarted[i];
        if (component && component->running && !std::exchange(component->started, true))
            Call(*component, &Component::OnStart);
    }
    unstarted.clear();
}

void SceneGraph::RunTick(Component::Tick tick, void (Component::*callback)())
{
    RemoveGaps(tick);
    // What is enabled during the loop has its turn in the next frame.
    for (std::size_t i = 0, count = ticking[tick].size(); i < count; ++i)
        if (Component* component = ticking[tick][i]; component && component->started)
            Call(*component, callback);
}

void SceneGraph::RemoveGaps(Component::Tick tick)
{
    // Closes the gaps in place and renumbers the slots. From A, gap, B, C, where B no longer wants
    // the tick, A keeps slot 0, B gets -1, C moves to slot 1 and the size becomes 2.
    std::vector<Component*>& list = ticking[tick];
    int kept = 0;
    for (Component* component : list) {
        if (!component)
            continue;
        component->tickSlots[tick] = component->wantsTick[tick] ? kept : -1;
        if (component->wantsTick[tick])
            list[kept++] = component;
    }
    list.resize(kept);
}

void SceneGraph::RunFixedUpdates()
{
    // Starts nothing itself, so a component that has not been started is passed over until one of
    // the other runs has done so.
    RunTick(Component::Fixed, &Component::OnFixedUpdate);
}

void SceneGraph::RunUpdates()
{
    RunStarts();
    RunTick(Component::Update, &Component::OnUpdate);
}

void SceneGraph::RunLateUpdates()
{
    RunStarts();
    RunTick(Component::Late, &Component::OnLateUpdate);
}

void SceneGraph::RunAfterCamera()
{
    RunStarts();
    RunTick(Component::AfterCamera, &Component::OnAfterCamera);
}

std::vector<Component*> SceneGraph::AllComponents() const
{
    std::vector<Component*> all;
    for (const SceneObject* root : roots)
        std::ranges::copy(root->ComponentsInTree(Inactive::Include), std::back_inserter(all));
    return all;
}

void SceneGraph::BroadcastPause(bool paused)
{
    // Works on a list gathered beforehand, since a callback may change the tree; what it destroys
    // is then skipped as dying.
    for (Component* component : AllComponents())
        if (component->created && !component->dying)
            Call(*component, &Component::OnPause, paused);
}

void SceneGraph::BroadcastQuit()
{
    for (Component* component : AllComponents())
        if (component->created && !component->dying)
            Call(*component, &Component::OnQuit);
}

void SceneGraph::DestroyLater(SceneObject& object, float delay)
{
    doomedObjects.push_back({object, Time::PreciseNow(Clock::Scaled) + delay});
}

void SceneGraph::DestroyLater(Component& component)
{
    doomedComponents.emplace_back(component);
}

void SceneGraph::DestroyNow(SceneObject& object)
{
    if (object.dying)
        return;
    std::vector<SceneObject*> tree;
    CollectTree(object, tree);
    // A branch may already be on its way out, further up the call stack.
    std::erase_if(tree, [](SceneObject* member) { return std::exchange(member->dying, true); });

    std::vector<Component*> components = object.ComponentsInTree(Inactive::Include);
    // Leaves out components whose own destruction is already under way, so that they are not
    // notified twice.
    std::erase_if(components, [](Component* component) { return std::exchange(component->dying, true); });
    // Three separate passes: all are disabled before the first OnDestroy, and no Ref among them
    // ends until the last OnDestroy has run.
    for (Component* component : components)
        component->Stop();
    for (Component* component : components)
        component->NotifyDestroy();
    for (Component* component : components)
        component->EndLife();

    // The dead keep their pointer to their parent, whose memory lasts as long as theirs, and with it their pose.
    std::erase(object.Siblings(), &object);
    for (SceneObject* member : tree)
        Bury(*member);
    if (object.parent)
        object.parent->NotifyChildrenChanged();
}

void SceneGraph::Bury(SceneObject& object)
{
    object.activeInHierarchy = false;
    // The last object takes over the freed place: when index 1 of 5 is buried, the object at 4
    // moves to 1 and the list shrinks to 4.
    objects.back()->storageIndex = object.storageIndex;
    std::swap(objects[object.storageIndex], objects.back());
    graveyard.push_back(std::move(objects.back()));
    objects.pop_back();
    object.EndLife();
}

void SceneGraph::DestroyNow(Component& component)
{
    if (std::exchange(component.dying, true))
        return;
    component.Stop();
    component.NotifyDestroy();
    component.EndLife();

    auto& siblings = component.object->components;
    // Looked up only after the callbacks, which may have added or removed other components.
    const auto owner = std::ranges::find(siblings, &component, &std::unique_ptr<Component>::get);
    graveyard.push_back(std::move(*owner));
    siblings.erase(owner);
}

void SceneGraph::UnloadScenes()
{
    // Freeing the dead in mid-frame could release objects whose callbacks are still running.
    if (inFrame)
        throw std::logic_error("a scene cannot be replaced during a frame; use Scenes::LoadAfterFrame");
    DestroySceneRoots();
    FreeTheDead();
}

void SceneGraph::DestroySceneRoots()
{
    // Goes through a copy, because DestroyNow takes each root out of the list.
    for (SceneObject* root : std::vector(roots))
        if (!root->keptAcrossScenes)
            DestroyNow(*root);
}

void SceneGraph::DestroyAll()
{
    DestroySceneRoots();
    // Kept roots go after those of the scenes. The list is read anew each time, since callbacks
    // may add or destroy roots.
    while (!roots.empty())
        DestroyNow(*roots.back());
    FreeTheDead();
}

bool SceneGraph::DestroyWhatIsDue()
{
    bool destroyed = !doomedComponents.empty();
    // Both lists are emptied before use, so requests made by the callbacks wait for the next pass.
    for (const Ref<Component>& component : std::exchange(doomedComponents, {}))
        if (component)
            DestroyNow(*component);

    const double now = Time::PreciseNow(Clock::Scaled);
    for (const DoomedObject& doomed : std::exchange(doomedObjects, {})) {
        if (!doomed.object)
            continue;
        if (doomed.due > now) {
            doomedObjects.push_back(doomed);
        } else {
            DestroyNow(*doomed.object);
            destroyed = true;
        }
    }
    // Objects not yet due do not count, or FreeTheDead would loop until their time came.
    return destroyed;
}

void SceneGraph::EndFrame()
{
    // Still within the frame, so an OnDestroy that calls UnloadScenes gets the exception.
    FreeTheDead();
    inFrame = false;
}

void SceneGraph::FreeTheDead()
{
    // One destruction may ask for the next.
    while (DestroyWhatIsDue())
        continue;
    const auto dead = std::exchange(graveyard, {});
}

} // namespace Engine
