#pragma once

#include "foundation/Prelude.h"

#include <string>
#include <vector>

namespace Vardello::Utils {

/// Marks a pooled object with the template that it belongs to.
class PoolID : public Component {
public:
    /// The template's name while the object is handed out; empty once it has been given back.
    const std::string& TemplateName() const { return templateName; }
    void SetTemplateName(std::string name) { templateName = std::move(name); }
    /// True from the moment that the engine destroys the object.
    bool ObjectDestroyed() const { return objectDestroyed; }

private:
    void OnDestroy() override { objectDestroyed = true; }

    std::string templateName;
    bool objectDestroyed = false;
};

/// Reuses the instances of templates. An instance comes back as it was left, but for its parent, pose and activity.
class SceneObjectPool {
public:
    /// The idle instances of one template, kept under an object that survives scene loads.
    class Pool : public Component {
    public:
        /// Throws for an empty template.
        void Init(Template source);
        /// The instance given back last, or a new one; active. Throws once the pool is destroyed.
        SceneObject& Get(Vec3 position, Quat rotation, SceneObject* parent);
        void Return(SceneObject* object, bool deactivate);

    private:
        void OnDestroy() override;
        SceneObject* PopIdle();

        std::vector<Ref<SceneObject>> stack;
        Template recipe;
        bool poolDestroyed = false;
    };

    SceneObjectPool() = delete;

    /// An active instance at a world pose, with a local scale of 1. All three throw for an empty template.
    static SceneObject& Instantiate(const Template& source, Vec3 position, Quat rotation,
                                    SceneObject* parent = nullptr);
    static SceneObject& Instantiate(const Template& source, Vec3 position, Quat rotation, Vec3 scale,
                                    SceneObject* parent = nullptr);
    /// An instance at its parent's own pose.
    static SceneObject& Instantiate(const Template& source, SceneObject& parent);

    /// Gives an instance back; a second time does nothing. An object that was never pooled is destroyed, with an error.
    static void Destroy(SceneObject* object, bool deactivate = true);
    static void Destroy(SceneObject& object, bool deactivate = true) { Destroy(&object, deactivate); }

    /// The template's pool, made when there is none.
    static Pool& GetPool(const Template& source);
    /// Destroys every pool with its idle instances.
    static void CleanupAllPools();
    /// The earliest start-up hook.
    static void Initialize() { CleanupAllPools(); }
};

} // namespace Vardello::Utils

namespace Vardello {
using Utils::PoolID;
using Utils::SceneObjectPool;
} // namespace Vardello
