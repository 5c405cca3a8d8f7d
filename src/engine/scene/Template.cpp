/*
 * Runs a template's builder on an inactive root and then activates the tree if asked; copies of a
 * template share one immutable recipe.
 */
#include "engine/scene/Template.h"

#include <stdexcept>

namespace Engine {

struct Template::Recipe {
    std::string name;
    Builder builder;
};

Template::Template(std::string name, Builder builder)
    : recipe(std::make_shared<const Recipe>(Recipe{std::move(name), std::move(builder)}))
{
}

const std::string& Template::Name() const
{
    static const std::string none;
    return recipe ? recipe->name : none;
}

SceneObject& Template::Build(SceneObject* parent) const
{
    if (!recipe)
        throw std::invalid_argument("cannot instantiate an empty template");
    SceneObject& root = SceneObject::CreateInactive(recipe->name, parent);
    try {
        recipe->builder(root);
    } catch (...) {
        // A builder that throws leaves a half-filled tree, which has to go before the exception
        // travels on.
        root.DestroyNow();
        throw;
    }
    return root;
}

SceneObject& Template::Instantiate(SceneObject* parent) const
{
    SceneObject& root = Build(parent);
    root.SetActive(true);
    return root;
}

SceneObject& Template::Instantiate(Vec3 position, Quat rotation, SceneObject* parent) const
{
    SceneObject& root = Build(parent);
    // Posed before activation, so that components are created at the final pose. This replaces a
    // position or rotation that the builder gave the root.
    root.SetPositionAndRotation(position, rotation);
    root.SetActive(true);
    return root;
}

} // namespace Engine
