/*
 * Applies the target's style inside a reaction bound to the enabled time.
 */
#include "foundation/ui/StyleBindings.h"

#include "engine/reactive/Reaction.h"

namespace Tallomer::StyleComponents {

using namespace Engine;

void StyleApplicatorBase::Apply()
{
    // Linked, so what the target reads also triggers the reaction.
    if (target)
        target->Apply(CurrentStyleName(), true);
    else
        Log::Error("Null applicator target at '{}'", Object().Name());
}

void StyleApplicatorBase::OnEnable()
{
    React(Lifetime::Of(WhileEnabled()), [this] { Apply(); });
}

} // namespace Tallomer::StyleComponents
