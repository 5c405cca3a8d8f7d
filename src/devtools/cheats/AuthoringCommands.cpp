/*
 * Registers console actions for content authors. The randomiser actions change the combo catalogue
 * and then pass its new strikes to the combos that the player already holds, so a result can be
 * tried without a restart. The other two actions spawn enemies at the spawner nearest to the
 * player and export the position log.
 */
#include "devtools/cheats/AuthoringCommands.h"

#include "combat/combos/ComboData.h"
#include "combat/combos/ComboNames.h"
#include "combat/combos/ComboRandomizer.h"
#include "combat/combos/RuntimeCombo.h"
#include "combat/units/PlayerController.h"
#include "combat/units/Spawner.h"
#include "combat/units/SpawnersCache.h"
#include "devtools/cheats/CheatInitializer.h"
#include "foundation/util/Best.h"

namespace Vardello::Cheats {

using Combat::ComboRandomizer;

namespace {

/// Gives the player's combos the catalogue's new strikes, to be tried at once; they keep their names and icons.
void AdoptStrikes(const ComboData& catalogue)
{
    for (const auto& combo : Service<PlayerController>::Require().combos.Items()) {
        // The strikes go into a copy, which then replaces the combo's definition, so anything else
        // holding the old one is unaffected. Each combo's key must exist in the catalogue, as its
        // entry is read directly.
        auto definition = std::make_shared<Combo>(*combo->def);
        definition->strikes = catalogue.GetByKey(combo->Key())->strikes;
        combo->def = std::move(definition);
    }
    ComboData::InvalidateAllCombos();
}

void SpawnAtNearestSpawner()
{
    const PlayerController& player = Service<PlayerController>::Require();
    Best<Spawner> nearest;
    for (Spawner* spawner : SpawnersCache::Instance().Values())
        if (spawner)
            nearest.Offer(*spawner, -player.GroundDistanceTo(spawner->Position()));
    if (nearest.winner)
        nearest.winner->SpawnRandomOneToTen();
    else
        Log::Info("[Cheat] Spawner not found");
}

} // namespace

void RegisterAuthoringCommands(DevConsole& console)
{
    // The randomiser lives on the console's object, so no action outlasts it.
    auto& randomizer = console.Object().Add<ComboRandomizer>();
    const auto tryOut = [&randomizer] {
        if (randomizer.comboData)
            AdoptStrikes(*randomizer.comboData);
    };
    console.RegisterAction("Randomize Selected Combo", [&console, &randomizer, tryOut] {
        // The variable is read at each click, so the action follows the current choice in the
        // console.
        const std::string& key = console.Variable(CheatInitializer::ComboKeyVariable).Get<std::string>();
        randomizer.key = key == ComboNames::NONE ? "" : key;
        randomizer.Randomize();
        tryOut();
    });
    console.RegisterAction("Randomize All Combos", [&randomizer, tryOut] {
        randomizer.RandomizeAll();
        tryOut();
    });
    console.RegisterAction("Spawn 1-10 At Nearest Spawner", SpawnAtNearestSpawner);
    console.RegisterAction("Export Position Log", [] { Service<PlayerController>::Require().ExportPositionLogsCSV(); });
}

} // namespace Vardello::Cheats
