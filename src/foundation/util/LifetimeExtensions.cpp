/*
 * Ties an undoing step to a lifetime before running the step that it undoes.
 */
#include "foundation/util/LifetimeExtensions.h"

#include "foundation/core/Arguments.h"

namespace Vardello::Utils::LifetimeExtensions {

void Bracket(const Engine::Lifetime& lifetime, const std::function<void()>& opening, std::function<void()> closing)
{
    Quillmore::RequireArgument(opening, "opening");
    Quillmore::RequireArgument(closing, "closing");
    if (lifetime.IsDisposed())
        return;
    // Registering comes first, since an opening that throws would skip it.
    lifetime.Register(std::move(closing));
    opening();
}

} // namespace Vardello::Utils::LifetimeExtensions
