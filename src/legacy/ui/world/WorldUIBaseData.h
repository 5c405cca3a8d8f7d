#pragma once

#include "engine/core/Math.h"
#include "engine/reactive/Atom.h"
#include "legacy/ui/ILifetimeScope.h"

namespace Content::Scripts::UI::Helpers::New {

/// The observable record that a world-space window keeps for one tracked object. Its properties belong to the lifetime
/// it was made on, and throw once that has ended; an equal write wakes nobody.
class WorldUIBaseData : public ILifetimeScope {
public:
    explicit WorldUIBaseData(Engine::Lifetime lifetime) : lifetime(lifetime), Position(lifetime, Engine::Vec3{}) {}
    virtual ~WorldUIBaseData() = default;

    Engine::Lifetime GetLifetime() override { return lifetime; }
    const Engine::Lifetime& Lifetime() const { return lifetime; }

private:
    Engine::Lifetime lifetime;

public:
    /// Where the tracked object stands, in world units.
    Engine::Atom<Engine::Vec3> Position;
};

} // namespace Content::Scripts::UI::Helpers::New
