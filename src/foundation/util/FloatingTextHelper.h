#pragma once

#include "engine/core/Color.h"
#include "engine/scene/Template.h"
#include "foundation/services/LegacyService.h"
#include "foundation/util/Helper.h"

namespace Content::Scripts::Helpers {

/// Shows short texts that float up from a place in the world. Found through Content::Scripts::Utils::Service.
class FloatingTextHelper : public Base::Helper {
public:
    /// The template's root carries a FloatingNumber, as that of FloatingNumber::DefaultTemplate does.
    FloatingTextHelper(Engine::Lifetime lifetime, Engine::Template defaultFloatingText);

    const Engine::Template& DefaultFloatingText() const { return defaultFloatingText; }
    void RegisterService() override;
    /// The text animates and removes itself.
    void Spawn(Engine::Vec3 position, std::string text, Engine::Color color) const;

private:
    Engine::Template defaultFloatingText;
};

} // namespace Content::Scripts::Helpers

namespace Vardello {
using ::Content::Scripts::Helpers::FloatingTextHelper;
}
