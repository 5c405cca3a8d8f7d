/*
 * Keeps a global catalogue of templates by name and turns a looked-up template into live objects.
 * Loading ends in Template::Build or Instantiate, while the searches walk down from the roots of
 * the SceneGraph singleton. Replacing the scene unloads the old one first; adding a scene leaves
 * what is there alone.
 */
#include "engine/scene/Scenes.h"

#include "engine/core/Frame.h"
#include "engine/core/Global.h"
#include "engine/scene/SceneGraph.h"
#include "engine/tasks/Waits.h"

#include <map>
#include <stdexcept>

namespace Engine::Scenes {

namespace {

struct Catalogue {
    std::map<std::string, Template, std::less<>> scenes;
    std::string current;
};

// Returns a copy, which shares the recipe and so keeps it alive even if the name is registered
// again while the scene is being built.
Template Lookup(std::string_view name)
{
    const auto& scenes = Global<Catalogue>().scenes;
    const auto scene = scenes.find(name);
    if (scene == scenes.end())
        throw std::invalid_argument("there is no scene \"" + std::string(name) + "\"");
    return scene->second;
}

// Tests an object before its children and skips the whole branch of an inactive one: with a "Door"
// under inactive A and another under active B, B's is found.
SceneObject* FindActive(const std::vector<SceneObject*>& objects, const std::string& (SceneObject::*field)() const,
                        std::string_view wanted)
{
    for (SceneObject* object : objects) {
        if (!object->IsActiveSelf())
            continue;
        if (SceneObject* match = (object->*field)() == wanted ? object : FindActive(object->Children(), field, wanted))
            return match;
    }
    return nullptr;
}

} // namespace

void Register(Template scene)
{
    Global<Catalogue>().scenes[scene.Name()] = scene;
}

bool IsRegistered(std::string_view name)
{
    return Global<Catalogue>().scenes.contains(name);
}

SceneObject& Load(std::string_view name)
{
    SceneObject& root = LoadInactive(name);
    root.SetActive(true);
    return root;
}

SceneObject& LoadInactive(std::string_view name)
{
    // Looked up before the unloading, so an unknown name throws with the old scene still standing.
    // Afterwards only the template's own name is read, since the view may point into an object
    // that has been freed.
    const Template scene = Lookup(name);
    SceneGraph::Instance().UnloadScenes();
    Global<Catalogue>().current = scene.Name();
    return scene.Build();
}

Task<bool> LoadAfterFrame(std::string name)
{
    const CompletionSource<bool> loaded;
    RunAtFrameEnd([loaded, name] {
        // Runs on every way out, so a Load that throws still completes the result, with false.
        // After a success it runs too, but second.
        const ScopeExit otherwise([&loaded] { loaded.Complete(false); });
        Load(name);
        loaded.Complete(true);
    });
    co_return co_await loaded.Result();
}

SceneObject& LoadAdditive(std::string_view name)
{
    return Lookup(name).Instantiate();
}

const std::string& CurrentName()
{
    return Global<Catalogue>().current;
}

void KeepAcrossScenes(SceneObject& object)
{
    SceneGraph::Instance().KeepAcrossScenes(object);
}

const std::vector<SceneObject*>& Roots()
{
    return SceneGraph::Instance().Roots();
}

std::size_t ObjectCount()
{
    return SceneGraph::Instance().ObjectCount();
}

SceneObject* FindByName(std::string_view name)
{
    return FindActive(Roots(), &SceneObject::Name, name);
}

SceneObject* FindByTag(std::string_view tag)
{
    return FindActive(Roots(), &SceneObject::Tag, tag);
}

} // namespace Engine::Scenes
