#pragma once

#include "engine/scene/Template.h"

namespace Content::Scripts::UI::New {
class MainWindow;
}
namespace Content::Scripts::UI::New::Stats {
class StatDetailsWindow;
class UnitStatsWindow;
} // namespace Content::Scripts::UI::New::Stats
namespace Content::Scripts::UI::New::Unit {
class WorldUnitHealthBarWindow;
}

namespace Vardello::Content::Legacy {

/// The older HUD's round combo buttons: a filled one with its cooldown ring and target block, and an empty socket.
Engine::Template LegacyComboSlotViewTemplate();
Engine::Template LegacyComboSlotEmptyViewTemplate();
/// The older HUD: the combo buttons on the right thumb's arc and the window buttons down the right edge.
::Content::Scripts::UI::New::MainWindow& AddLegacyMainWindow(Engine::SceneObject& parent);
/// The sheet that lists a unit's stats, one row each with a button to its breakdown.
::Content::Scripts::UI::New::Stats::UnitStatsWindow& AddLegacyUnitStatsWindow(Engine::SceneObject& parent);
/// The sheet over the stats that breaks one stat down into what gives it, under the stat's name.
::Content::Scripts::UI::New::Stats::StatDetailsWindow& AddLegacyStatDetailsWindow(Engine::SceneObject& parent);
/// The health and mana bars over the older units, under every other screen.
::Content::Scripts::UI::New::Unit::WorldUnitHealthBarWindow& AddLegacyHealthBarWindow(Engine::SceneObject& parent);

} // namespace Vardello::Content::Legacy
