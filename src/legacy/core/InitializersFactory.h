#pragma once

#include "engine/core/TypeName.h"
#include "engine/scene/SceneObject.h"

#include <memory>
#include <string>

namespace Content::Scripts::DataModels::Base {

/// Makes the models and helpers of the older root, each under a marker object below the root that shows it in the
/// scene tree.
struct InitializersFactory {
    /// A model: marked "[Model] " and its type name.
    template <class TModel, class... Args>
    static std::shared_ptr<TModel> Model(Engine::SceneObject& root, Args&&... args)
    {
        return Make<TModel>(root, "[Model] " + Engine::ShortTypeName(typeid(TModel)), std::forward<Args>(args)...);
    }
    /// A parent of TModel children: marked "[KeyedModel] " and the child's type name.
    template <class TEntry, class TData, class TModel, class TParent, class... Args>
    static std::shared_ptr<TParent> ParentModel(Engine::SceneObject& root, Args&&... args)
    {
        return Make<TParent>(root, "[KeyedModel] " + Engine::ShortTypeName(typeid(TModel)),
                             std::forward<Args>(args)...);
    }
    /// A helper: marked "[Helper] " and its type name.
    template <class THelper, class... Args>
    static std::shared_ptr<THelper> Helper(Engine::SceneObject& root, Args&&... args)
    {
        return Make<THelper>(root, "[Helper] " + Engine::ShortTypeName(typeid(THelper)), std::forward<Args>(args)...);
    }

private:
    template <class T, class... Args>
    static std::shared_ptr<T> Make(Engine::SceneObject& root, std::string marker, Args&&... args)
    {
        Engine::SceneObject::Create(std::move(marker), &root);
        return std::make_shared<T>(std::forward<Args>(args)...);
    }
};

} // namespace Content::Scripts::DataModels::Base
