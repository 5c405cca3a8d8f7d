/*
 * Shows floating texts by passing requests to FloatingNumber with one stored template, and
 * publishes the helper in its service slot.
 */
#include "foundation/util/FloatingTextHelper.h"

#include "foundation/util/FloatingNumber.h"

namespace Content::Scripts::Helpers {

FloatingTextHelper::FloatingTextHelper(Engine::Lifetime lifetime, Engine::Template defaultFloatingText)
    : Helper(std::move(lifetime)), defaultFloatingText(std::move(defaultFloatingText))
{
}

void FloatingTextHelper::RegisterService()
{
    // A std::shared_ptr must already hold the helper, or shared_from_this throws
    // std::bad_weak_ptr.
    Utils::Service<FloatingTextHelper>::Set(std::static_pointer_cast<FloatingTextHelper>(shared_from_this()));
}

void FloatingTextHelper::Spawn(Engine::Vec3 position, std::string text, Engine::Color color) const
{
    Vardello::FloatingNumber::Spawn(defaultFloatingText, position, text, color);
}

} // namespace Content::Scripts::Helpers
