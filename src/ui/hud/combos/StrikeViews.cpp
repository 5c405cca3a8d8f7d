/*
 * Looks up the icon under the technique's name in lower case plus "_gradient", so a changed name
 * asks for another icon.
 */
#include "ui/hud/combos/StrikeViews.h"

#include "engine/core/Strings.h"
#include "foundation/services/EnumNames.h"
#include "foundation/text/IconUtils.h"

namespace Vardello::UI::Strikes {

void StrikeTechniqueView::Setup(Combat::CombatTechniques technique)
{
    const std::string& name = EnumNames<Combat::CombatTechniques>::GetName(technique);
    RawImageExtensions::ApplyIconByKey(*icon, ToLower(name) + "_gradient");
}

} // namespace Vardello::UI::Strikes
