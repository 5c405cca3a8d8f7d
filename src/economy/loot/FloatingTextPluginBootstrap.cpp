/*
 * Registers one shared floating text helper, from the assigned template or the standard one,
 * unless the slot is already filled.
 */
#include "economy/loot/FloatingTextPluginBootstrap.h"

#include "engine/scene/Scenes.h"
#include "foundation/util/FloatingNumber.h"
#include "foundation/util/FloatingTextHelper.h"

namespace Vardello {

void FloatingTextPluginBootstrap::OnCreate()
{
    using Slot = ::Content::Scripts::Utils::Service<FloatingTextHelper>;
    // The first helper stays, so a template assigned in a later scene has no effect.
    if (Slot::Get())
        return;
    if (!defaultFloatingText && Scenes::FindFirst<FloatingNumber>())
        defaultFloatingText = FloatingNumber::DefaultTemplate();
    // The slot stays empty here, so a later scene can still register a helper.
    if (!defaultFloatingText)
        return Log::Warning("[FloatingTextPluginBootstrap] No default floating text template was assigned or found; "
                            "floating texts stay off in this scene");

    Slot::Set(std::make_shared<FloatingTextHelper>(Lifetime::Eternal(), defaultFloatingText));
    Log::Info("[FloatingTextPluginBootstrap] FloatingTextHelper registered");
}

} // namespace Vardello
