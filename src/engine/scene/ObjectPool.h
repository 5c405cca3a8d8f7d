#pragma once

#include "engine/scene/Template.h"

#include <limits>
#include <string>
#include <vector>

namespace Engine {

/// Marks a pooled instance with the template that it belongs to.
class PoolMember final : public Component {
public:
    /// The template's name while the instance is handed out; empty once it has been given back.
    const std::string& TemplateName() const { return templateName; }
    void SetTemplateName(std::string name) { templateName = std::move(name); }
    /// True from the moment that the engine destroys the instance.
    bool ObjectDestroyed() const { return objectDestroyed; }

private:
    friend class ObjectPool;

    void OnDestroy() override { objectDestroyed = true; }

    std::string templateName;
    /// When, in scaled time, the pool takes the instance back by itself.
    double expiresAt = std::numeric_limits<double>::infinity();
    bool objectDestroyed = false;
};

/// Reuses the instances of templates. An instance comes back as it was left, but for its parent, pose and activity;
/// giving it back deactivates it, so its components' disable callbacks undo what each use set up.
class ObjectPool {
public:
    /// A lifetime that never ends.
    static constexpr float Forever = -1;

    /// What became of an instance handed back.
    enum class Return { Kept, AlreadyBack, NotPooled, NoPool };

    /// The idle instances of one template, kept under an object that survives scene loads.
    class Pool : public Component {
    public:
        /// Throws for an empty template.
        void Init(Template source);
        /// The instance given back last, or a new one; active. It comes back by itself after the lifetime in scaled
        /// seconds, unless that is Forever. Throws once the pool is destroyed.
        SceneObject& Get(Vec3 position, Quat rotation, SceneObject* parent, float lifetime = Forever);
        /// Takes an instance back under the pool, inactive unless told otherwise.
        void Return(SceneObject* object, bool deactivate);
        /// Makes idle instances until the pool has made at least so many that still exist; it may grow past that.
        void Prewarm(int count);
        /// Destroys idle instances, those given back last first, until at most so many are left idle; they go at the
        /// end of the frame, and none of them is handed out again meanwhile.
        void Trim(int keep);
        /// Instances that exist, idle or handed out.
        int Count();
        int IdleCount() const { return static_cast<int>(idle.size()); }

    private:
        void OnUpdate() override;
        void OnDestroy() override;
        SceneObject* PopIdle();
        SceneObject& Make();

        std::vector<Ref<SceneObject>> idle;
        std::vector<Ref<SceneObject>> made;
        /// The instances handed out with a lifetime: the only ones that the pool takes back by itself, so the only
        /// ones that a frame looks at.
        std::vector<Ref<PoolMember>> timed;
        Template recipe;
        bool poolDestroyed = false;
    };

    ObjectPool() = delete;

    /// An active instance at a world pose under the parent, from a pool that has made at least `size` instances (see
    /// Pool::Get for the lifetime). Throws for an empty template.
    static SceneObject& Pick(const Template& source, Vec3 position, Quat rotation, int size = 0,
                             float lifetime = Forever, SceneObject* parent = nullptr);
    /// Pick, for the instance's first T; null, with the instance given back, when it has none.
    template <class T>
    static T* Pick(const Template& source, Vec3 position, Quat rotation, int size = 0, float lifetime = Forever,
                   SceneObject* parent = nullptr)
    {
        SceneObject& object = Pick(source, position, rotation, size, lifetime, parent);
        T* found = object.Find<T>();
        if (!found)
            Release(object);
        return found;
    }
    /// Gives an instance back to the pool of its template; a second time does nothing.
    static Return Release(SceneObject& object, bool deactivate = true);
    /// Gives an object back to the template's pool, also one that the pool did not make.
    static Return Release(SceneObject& object, const Template& source);
    /// Destroys an instance rather than keeping it.
    static void Dispose(SceneObject& object);
    /// Makes idle instances ahead of need (see Pool::Prewarm).
    static void Prewarm(const Template& source, int count);
    /// Lets the template's pool keep at most so many idle instances (see Pool::Trim); nothing without a pool.
    static void Trim(const Template& source, int keep);

    /// The template's pool, made when there is none.
    static Pool& PoolOf(const Template& source);
    /// Destroys every pool with its idle instances.
    static void DisposeAll();
};

} // namespace Engine
