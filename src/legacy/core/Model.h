#pragma once

#include "engine/reactive/Lifetime.h"
#include "foundation/services/LegacyService.h"

#include <memory>

namespace Content::Scripts::DataModels {

/// The base of every game-state model of the older generation. The root makes it, calls SetupInternal once, then
/// OnInitialize once, OnUpdate every frame and OnDestroy at the end. A model owns the computed values that it makes,
/// on its lifetime.
class Model : public std::enable_shared_from_this<Model> {
public:
    /// A model lives as long as its lifetime; it is never copied.
    explicit Model(Engine::Lifetime lifetime) : lifetime(std::move(lifetime)) {}
    Model(const Model&) = delete;
    Model& operator=(const Model&) = delete;
    virtual ~Model() = default;

    /// Its lifetime, and the hook that runs once all models are set up.
    const Engine::Lifetime& Lifetime() const { return lifetime; }
    virtual void OnInitialize() {}
    /// Scaled seconds.
    virtual void OnUpdate(float /*deltaTime*/) {}
    virtual void OnDestroy() {}
    virtual void SetupInternal() { RegisterService(); }
    /// Stores the model in its legacy service slot.
    virtual void RegisterService() = 0;

protected:
    /// Stores the model in the slot of Self until its lifetime ends, so that no slot outlives the older root.
    template <class Self>
    void StoreIn()
    {
        auto self = std::static_pointer_cast<Self>(shared_from_this());
        Utils::Service<Self>::Set(self);
        lifetime.Register([raw = self.get()] {
            if (Utils::Service<Self>::Get() == raw)
                Utils::Service<Self>::Set(nullptr);
        });
    }

private:
    Engine::Lifetime lifetime;
};

} // namespace Content::Scripts::DataModels
