#pragma once

#include "engine/scene/Template.h"
#include "engine/tasks/Task.h"

/// A scene is a template whose root stands at the top of the tree. Its objects are created, and later started, in the
/// order in which it lists them.
namespace Engine::Scenes {

/// Makes a scene loadable under its template's name.
void Register(Template scene);
bool IsRegistered(std::string_view name);
/// Destroys and frees every object that is not kept across scenes, so that nothing which the old scene's components
/// hold can hear of the new one, then loads the scene. Throws for an unknown name, and during a frame.
SceneObject& Load(std::string_view name);
/// The same, but the scene is left inactive: nothing in it is created until the caller activates it.
SceneObject& LoadInactive(std::string_view name);
/// Load, for a callback or a task: it happens once this frame is over. A failure is logged, and gives false.
Task<bool> LoadAfterFrame(std::string name);
/// Loads a scene beside what is there.
SceneObject& LoadAdditive(std::string_view name);
/// The name last passed to Load.
const std::string& CurrentName();
/// Moves the object to the top of the tree, where it survives Load.
void KeepAcrossScenes(SceneObject& object);

/// The objects without a parent, in order.
const std::vector<SceneObject*>& Roots();
/// How many objects exist, active or not.
std::size_t ObjectCount();
/// The first active object with that name or tag, or null. These search the whole tree: not for every frame.
SceneObject* FindByName(std::string_view name);
SceneObject* FindByTag(std::string_view tag);

/// Every T in the tree, depth first. Not for every frame.
template <class T>
std::vector<T*> FindAll(Inactive inactive = Inactive::Skip)
{
    std::vector<T*> matches;
    for (SceneObject* root : Roots())
        if (root->IsActiveSelf() || inactive == Inactive::Include)
            for (T* match : root->FindAllInChildren<T>(inactive))
                matches.push_back(match);
    return matches;
}

/// The first of FindAll, or null.
template <class T>
T* FindFirst(Inactive inactive = Inactive::Skip)
{
    const std::vector<T*> matches = FindAll<T>(inactive);
    return matches.empty() ? nullptr : matches.front();
}

} // namespace Engine::Scenes
