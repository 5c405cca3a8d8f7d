#pragma once

#include "engine/reactive/Lifetime.h"

namespace Content::Scripts::Helpers::Base {

/// A service of the older generation that lives in a lifetime. Its owner calls SetupInternal, then OnInitialize.
/// A helper is held by a std::shared_ptr, which its service slot shares.
class Helper : public std::enable_shared_from_this<Helper> {
public:
    virtual ~Helper() = default;

    const Engine::Lifetime& Lifetime() const { return lifetime; }
    virtual void SetupInternal() { RegisterService(); }
    virtual void OnInitialize() {}
    /// Stores the helper in its slot.
    virtual void RegisterService() = 0;

protected:
    explicit Helper(Engine::Lifetime lifetime) : lifetime(std::move(lifetime)) {}

private:
    Engine::Lifetime lifetime;
};

} // namespace Content::Scripts::Helpers::Base
