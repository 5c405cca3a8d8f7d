/*
 * Turns the flags of a component and its object into create, enable and disable callbacks. Refresh
 * compares the wanted state with created and running and calls only what differs, so repeating it
 * does no harm.
 */
#include "engine/scene/Component.h"

#include "engine/scene/SceneGraph.h"

namespace Engine {

void Component::SetEnabled(bool value)
{
    if (std::exchange(enabled, value) != value && object)
        Refresh();
}

Scope& Component::WhileEnabled()
{
    if (!enabledScope)
        enabledScope = std::make_unique<Scope>();
    return *enabledScope;
}

void Component::Destroy()
{
    SceneGraph::Instance().DestroyLater(*this);
}

void Component::DestroyNow()
{
    SceneGraph::Instance().DestroyNow(*this);
}

void Component::OnFixedUpdate()
{
    // Reached only without an override; the graph's next RemoveGaps then drops the component from
    // this list.
    wantsTick[Fixed] = false;
}

void Component::OnUpdate()
{
    wantsTick[Update] = false;
}

void Component::OnLateUpdate()
{
    wantsTick[Late] = false;
}

void Component::OnAfterCamera()
{
    wantsTick[AfterCamera] = false;
}

void Component::Refresh()
{
    const auto isPresent = [this] { return !dying && !object->dying && object->activeInHierarchy; };
    if (isPresent() && !std::exchange(created, true))
        SceneGraph::Call(*this, &Component::OnCreate);

    // Asked again, since creation may have switched off or destroyed the object.
    if (!isPresent() || !enabled) {
        Stop();
    } else if (!std::exchange(running, true)) {
        // Scheduled first, so that an OnEnable which disables the component leaves no slot behind.
        SceneGraph::Instance().Schedule(*this);
        SceneGraph::Call(*this, &Component::OnEnable);
    }
}

void Component::Stop()
{
    // Cleared before OnDisable runs, so a Stop reached again from there returns at once.
    if (!std::exchange(running, false))
        return;
    SceneGraph::Instance().Unschedule(*this);
    if (enabledScope)
        enabledScope->Reset();
    SceneGraph::Call(*this, &Component::OnDisable);
}

void Component::NotifyDestroy()
{
    CancelTasks();
    if (created)
        SceneGraph::Call(*this, &Component::OnDestroy);
    if (enabledScope)
        enabledScope->Reset();
}

} // namespace Engine
