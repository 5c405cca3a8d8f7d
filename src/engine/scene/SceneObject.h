#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Transform.h"

#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <unordered_map>
#include <vector>

namespace Engine {

/// The component as a T (a class or an interface), or null. A search tries most components in vain, and a failed
/// dynamic_cast compares type names, so whether a type of component is a T is remembered after its first test.
template <class T>
T* ComponentAs(Component& component)
{
    thread_local std::unordered_map<const std::type_info*, bool> isMatch;
    const auto [known, isNew] = isMatch.try_emplace(&typeid(component));
    if (isNew)
        known->second = dynamic_cast<T*>(&component) != nullptr;
    if (!known->second)
        return nullptr;
    if constexpr (std::is_base_of_v<Component, T>)
        return static_cast<T*>(&component);
    else
        return dynamic_cast<T*>(&component);
}

/// Which pose an object keeps when it gets another parent.
enum class Keep { WorldPose, LocalPose };
/// Whether a search looks at inactive objects.
enum class Inactive { Skip, Include };

/// A named, posed node of the scene tree that carries components. Only the scene owns it; remember it with a Ref.
/// Once destroyed it stays in memory until the frame ends, so a caller may finish with a reference that it holds.
class SceneObject final : public Tracked, public Transform {
public:
    /// A new active object, at its parent's origin or at the top of the scene.
    static SceneObject& Create(std::string name, SceneObject* parent = nullptr);
    /// The same, but inactive: its components can be wired before any of them is created.
    static SceneObject& CreateInactive(std::string name, SceneObject* parent = nullptr);
    /// A new active child at a local position, on this object's layer.
    SceneObject& AddChild(std::string childName, Vec3 localPosition = {});

    /// Destroys it with its children when the frame ends, or at the end of the frame in which the scaled delay does.
    void Destroy(float delay = 0);
    /// Destroys it with its children now.
    void DestroyNow();

    /// Never 0 and never reused.
    int InstanceId() const { return instanceId; }
    const std::string& Name() const { return name; }
    void SetName(std::string value) { name = std::move(value); }
    /// The names from the top of the scene down, joined by '/'.
    std::string Path() const;
    const std::string& Tag() const { return tag; }
    void SetTag(std::string value) { tag = std::move(value); }
    int Layer() const { return layer; }
    void SetLayer(int value) { layer = value; }
    void SetLayerWithChildren(int value);

    /// Its own flag.
    bool IsActiveSelf() const { return activeSelf; }
    /// Its own flag and those of all above it.
    bool IsActiveInHierarchy() const { return activeInHierarchy; }
    /// Creates, enables or disables the components of the tree at once, parents first and children in order.
    void SetActive(bool active);

    SceneObject* Parent() const { return parent; }
    /// Becomes the last child of the parent; null is the top of the scene.
    void SetParent(SceneObject* newParent, Keep keep = Keep::WorldPose);
    /// In order. Iterate over a copy if the loop may add, move or destroy children.
    const std::vector<SceneObject*>& Children() const { return children; }
    int SiblingIndex() const;
    /// The index is clamped.
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    /// True for the object itself too.
    bool IsInside(const SceneObject& ancestor) const;
    /// The child at a path such as "Body/Head", or null.
    SceneObject* FindChild(std::string_view path) const;
    /// The first object of that name anywhere below, or null.
    SceneObject* FindDescendant(std::string_view descendantName) const;

    /// Adds a component; on an active object it is created and enabled before this returns.
    template <class T, class... Args>
    T& Add(Args&&... args)
    {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& added = *component;
        Attach(std::move(component));
        return added;
    }

    /// The first component that is a T (a class or an interface), or null.
    template <class T>
    T* Find() const
    {
        for (const auto& component : components)
            if (T* match = ComponentAs<T>(*component))
                return match;
        return nullptr;
    }

    /// Find, but throws when there is none.
    template <class T>
    T& Get() const
    {
        T* match = Find<T>();
        if (!match)
            ThrowMissingComponent(typeid(T));
        return *match;
    }

    template <class T>
    T& GetOrAdd()
    {
        T* match = Find<T>();
        return match ? *match : Add<T>();
    }

    /// The first T on this object or above it, active or not; or null.
    template <class T>
    T* FindInParents() const
    {
        T* match = Find<T>();
        return match || !parent ? match : parent->FindInParents<T>();
    }

    /// The first T on this object or, depth first, below it; or null. Skip passes over switched-off branches.
    template <class T>
    T* FindInChildren(Inactive inactive = Inactive::Skip) const
    {
        T* match = Find<T>();
        for (std::size_t i = 0; !match && i < children.size(); ++i)
            if (children[i]->activeSelf || inactive == Inactive::Include)
                match = children[i]->FindInChildren<T>(inactive);
        return match;
    }

    /// Every T on this object.
    template <class T>
    std::vector<T*> FindAll() const
    {
        std::vector<T*> matches;
        for (const auto& component : components)
            if (T* match = ComponentAs<T>(*component))
                matches.push_back(match);
        return matches;
    }

    /// Every T on this object and below it, depth first.
    template <class T>
    std::vector<T*> FindAllInChildren(Inactive inactive = Inactive::Skip) const
    {
        std::vector<T*> matches;
        for (Component* component : ComponentsInTree(inactive))
            if (T* match = ComponentAs<T>(*component))
                matches.push_back(match);
        return matches;
    }

    /// In the order added.
    const std::vector<std::unique_ptr<Component>>& Components() const { return components; }
    /// The components of this object and of those below it, depth first.
    std::vector<Component*> ComponentsInTree(Inactive inactive) const;

private:
    friend class Component;
    friend class SceneGraph;

    void Attach(std::unique_ptr<Component> component);
    void Link(SceneObject* newParent);
    void Unlink();
    std::vector<SceneObject*>& Siblings() const;
    void RefreshActivity();
    void PropagateActivity(std::vector<Component*>& affected);
    void NotifyChildrenChanged();
    [[noreturn]] void ThrowMissingComponent(const std::type_info& type) const;

    std::string name;
    std::string tag;
    std::vector<std::unique_ptr<Component>> components;
    int instanceId = 0;
    int layer = Layers::Default;
    /// Where the graph keeps it.
    std::size_t storageIndex = 0;
    bool activeSelf = false;
    bool activeInHierarchy = false;
    bool keptAcrossScenes = false;
    bool dying = false;
};

} // namespace Engine
