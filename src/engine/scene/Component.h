#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Tracked.h"

#include <array>
#include <memory>

namespace Engine {

class SceneObject;

/// A piece of behaviour or data on a scene object, made with SceneObject::Add. Its constructor must not touch the
/// scene; OnCreate does that. An error thrown by a callback is logged and the frame goes on.
///
/// The callbacks are private here so that no override calls down to an empty one, which is how the engine learns that
/// a component needs no such call. A class that others extend declares its own overrides protected.
class Component : public Tracked {
public:
    SceneObject& Object() const { return *object; }

    bool IsEnabled() const { return enabled; }
    void SetEnabled(bool value);
    /// True between OnEnable and OnDisable.
    bool IsActiveAndEnabled() const { return running; }
    /// An owner that ends at the next OnDisable: for the tasks, tweens and subscriptions of one use of a pooled object.
    Scope& WhileEnabled();

    /// Removes the component when the frame ends.
    void Destroy();
    /// Removes the component now; its memory lasts until the frame ends.
    void DestroyNow();

private:
    /// Once, as soon as the object is first active, even if this component is disabled.
    virtual void OnCreate() {}
    /// Whenever it becomes both enabled and active, and ceases to be: on every reuse from a pool.
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    /// Once, before its first update, and after every OnCreate of its scene.
    virtual void OnStart() {}
    virtual void OnFixedUpdate();
    /// Every frame, also while time is paused.
    virtual void OnUpdate();
    /// After tasks, tweens and animation.
    virtual void OnLateUpdate();
    /// After the camera has moved and before layout: for what is pinned to the world on screen.
    virtual void OnAfterCamera();
    /// Only if OnCreate ran. Refs to the component and its object still hold during the call.
    virtual void OnDestroy() {}
    /// The program lost (true) or regained (false) focus. Like OnQuit it also reaches inactive objects.
    virtual void OnPause(bool /*paused*/) {}
    /// The program is about to end; nothing has been destroyed yet.
    virtual void OnQuit() {}
    /// The object gained, lost or reordered a child, or one of its children was switched on or off.
    virtual void OnChildrenChanged() {}
    /// The object, or one above it, got another parent.
    virtual void OnParentChanged() {}

    friend class SceneObject;
    friend class SceneGraph;

    enum Tick { Fixed, Update, Late, AfterCamera, TickCount };

    /// Brings creation and the running state in line with the flags of the component and its object.
    void Refresh();
    void Stop();
    void NotifyDestroy();

    SceneObject* object = nullptr;
    std::unique_ptr<Scope> enabledScope;
    /// Where it stands in each of the graph's lists of ticking components, or -1.
    std::array<int, TickCount> tickSlots{-1, -1, -1, -1};
    std::array<bool, TickCount> wantsTick{true, true, true, true};
    bool enabled = true;
    bool created = false;
    bool started = false;
    bool running = false;
    bool dying = false;
};

} // namespace Engine
