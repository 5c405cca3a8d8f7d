#pragma once

#include "engine/scene/Resources.h"
#include "engine/scene/Scenes.h"
#include "foundation/Prelude.h"

namespace Vardello {

/// For a start-up hook: makes the one T of the run, on an object of this name that survives scene changes, unless T's
/// Service slot is filled. A Template resource of the same name, if there is one, builds the object.
template <class T>
void StartRunService(const std::string& name)
{
    if (Service<T>::Get())
        return;
    const auto custom = Resources::Find<Template>(name);
    SceneObject& object = custom ? custom->Build() : SceneObject::CreateInactive(name);
    object.SetName(name);
    object.GetOrAdd<T>();
    Scenes::KeepAcrossScenes(object);
    object.SetActive(true);
}

} // namespace Vardello
