#pragma once

#include "engine/scene/SceneObject.h"

#include <functional>
#include <memory>
#include <string>

namespace Engine {

/// A named recipe for an object tree; cheap to copy, and empty by default. The name is its identity (pools are kept by
/// it), so two different recipes never share a name.
class Template {
public:
    /// Fills an inactive root; nothing in the tree is created until the function has returned.
    using Builder = std::function<void(SceneObject& root)>;

    Template() = default;
    Template(std::string name, Builder builder);

    explicit operator bool() const { return recipe != nullptr; }
    /// Empty for an empty template.
    const std::string& Name() const;
    bool operator==(const Template& other) const { return Name() == other.Name(); }

    /// Builds an instance under the parent, and activates it. All three throw for an empty template.
    SceneObject& Instantiate(SceneObject* parent = nullptr) const;
    /// The same, at a world pose.
    SceneObject& Instantiate(Vec3 position, Quat rotation, SceneObject* parent = nullptr) const;
    /// Builds an instance and leaves it inactive, for the caller to wire further.
    SceneObject& Build(SceneObject* parent = nullptr) const;

private:
    struct Recipe;
    std::shared_ptr<const Recipe> recipe;
};

} // namespace Engine
