/*
 * Ties a console variable to this component's enabled state and, while enabled, has the living
 * players and enemies refresh their debug labels on every update. Units of neither class are
 * passed over.
 */
#include "devtools/overlays/UnitStateLabels.h"

#include "combat/units/EnemyController.h"
#include "combat/units/PlayerController.h"
#include "devtools/cheats/LiveUnits.h"
#include "devtools/console/DevConsole.h"

namespace Vardello::Cheats {

void UnitStateLabels::OnCreate()
{
    const auto shown = std::make_shared<ConsoleVariable>("unit_state_labels", false);
    shown->OnChanged.Subscribe(*this, [this, &variable = *shown] { SetEnabled(variable.Get<bool>()); });
    Service<DevConsole>::Require().RegisterVariable(shown);
    // Matches the variable's initial false, without waiting for a change.
    SetEnabled(false);
}

void UnitStateLabels::OnUpdate()
{
    for (Unit* unit : LivingUnits())
        if (auto* player = dynamic_cast<PlayerController*>(unit))
            player->DebugUpdate();
        else if (auto* enemy = dynamic_cast<EnemyController*>(unit))
            enemy->ShowStateDebug();
}

} // namespace Vardello::Cheats
