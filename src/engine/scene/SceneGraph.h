#pragma once

#include "engine/core/Log.h"
#include "engine/core/TypeName.h"
#include "engine/scene/SceneObject.h"

#include <array>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

namespace Engine {

/// The owner of every scene object, and the caller of the components' callbacks. For the engine's own use.
class SceneGraph {
public:
    static SceneGraph& Instance();

    SceneObject& Create(std::string name, SceneObject* parent);
    std::vector<SceneObject*>& Roots() { return roots; }
    std::size_t ObjectCount() const { return objects.size(); }
    void KeepAcrossScenes(SceneObject& object);

    void Schedule(Component& component);
    void Unschedule(Component& component);
    void RunFixedUpdates();
    void RunUpdates();
    void RunLateUpdates();
    void RunAfterCamera();
    void BroadcastPause(bool paused);
    void BroadcastQuit();

    void DestroyLater(SceneObject& object, float delay);
    void DestroyLater(Component& component);
    void DestroyNow(SceneObject& object);
    void DestroyNow(Component& component);
    /// Destroys and frees every root that is not kept across scenes. Throws during a frame.
    void UnloadScenes();
    void DestroyAll();
    void BeginFrame() { inFrame = true; }
    /// Carries out the destructions that are due, and frees the memory of all that was destroyed in this frame.
    void EndFrame();

    /// Runs a callback; its error is logged with the component's type and place.
    template <class... Args>
    static void Call(Component& component, void (Component::*callback)(Args...), Args... args)
    {
        try {
            (component.*callback)(args...);
        } catch (...) {
            Log::CurrentException(ShortTypeName(typeid(component)) + " on " + component.Object().Path());
        }
    }

private:
    struct DoomedObject {
        Ref<SceneObject> object;
        double due = 0;
    };

    void RunStarts();
    void RunTick(Component::Tick tick, void (Component::*callback)());
    void RemoveGaps(Component::Tick tick);
    std::vector<Component*> AllComponents() const;
    bool DestroyWhatIsDue();
    void DestroySceneRoots();
    void FreeTheDead();
    void Bury(SceneObject& object);

    std::vector<std::unique_ptr<SceneObject>> objects;
    std::vector<SceneObject*> roots;
    /// In the order enabled; a component that stops leaves a gap, so that a running loop is not disturbed.
    std::array<std::vector<Component*>, Component::TickCount> ticking;
    std::vector<Ref<Component>> unstarted;
    std::vector<DoomedObject> doomedObjects;
    std::vector<Ref<Component>> doomedComponents;
    std::vector<std::unique_ptr<Tracked>> graveyard;
    bool inFrame = false;
};

} // namespace Engine
