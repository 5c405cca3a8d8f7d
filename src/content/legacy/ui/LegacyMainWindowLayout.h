#pragma once

#include "engine/scene/Template.h"
#include "engine/ui/RectTransform.h"
#include "legacy/ui/world/WorldLabelPlacer.h"

#include <optional>
#include <vector>

namespace Content::Scripts::UI::New {
class MainWindow;
}
namespace Content::Scripts::UI::New::Constructions {
class WorldConstructionPopupWindow;
}
namespace Content::Scripts::UI::New::Npc {
class WorldNpcTalkWindow;
}
namespace Content::Scripts::UI::New::Header {
class HeaderWindow;
}
namespace Content::Scripts::UI::New::Map {
class MinimapWindow;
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
/// The panels of the older HUD at the screen's sides and foot, which the touchable labels over the world keep clear
/// of: the column of window buttons, the shield button with its charges and the combo buttons under the right thumb.
std::vector<Engine::Ref<Engine::RectTransform>> LegacyHudEdges(const ::Content::Scripts::UI::New::MainWindow& hud);
/// The fixed panels of the older HUD along the screen's top, which every label over the world keeps clear of: the
/// minimap and the header's counters.
std::vector<Engine::Ref<Engine::RectTransform>>
LegacyHudTop(const ::Content::Scripts::UI::New::Header::HeaderWindow& header,
             const ::Content::Scripts::UI::New::Map::MinimapWindow& minimap);
/// Keeps the health bars below the HUD's top, the touchable labels over the world clear of the HUD's edges and top,
/// and each above what it would cover: a talk bubble above the player's health bar, a building's popup above the talk
/// bubbles.
void ArrangeLegacyWorldLabels(const std::vector<Engine::Ref<Engine::RectTransform>>& hudEdges,
                              const std::vector<Engine::Ref<Engine::RectTransform>>& hudTop,
                              ::Content::Scripts::UI::New::Unit::WorldUnitHealthBarWindow& bars,
                              ::Content::Scripts::UI::New::Npc::WorldNpcTalkWindow& talk,
                              ::Content::Scripts::UI::New::Constructions::WorldConstructionPopupWindow& popups);
/// Where the older player stands on the screen, from his health bar down to his feet, for a label that must not stand
/// over him; none before the scene has a player with a bar.
std::optional<::Content::Scripts::UI::Helpers::New::ScreenFigure> LegacyPlayerFigure();
/// The sheet that lists a unit's stats, one row each with a button to its breakdown.
::Content::Scripts::UI::New::Stats::UnitStatsWindow& AddLegacyUnitStatsWindow(Engine::SceneObject& parent);
/// The breakdown of one stat over the stats sheet: one row per contribution, with its source and its signed value.
::Content::Scripts::UI::New::Stats::StatDetailsWindow& AddLegacyStatDetailsWindow(Engine::SceneObject& parent);
/// The health and mana bars over the older units, under every other screen.
::Content::Scripts::UI::New::Unit::WorldUnitHealthBarWindow& AddLegacyHealthBarWindow(Engine::SceneObject& parent);

} // namespace Vardello::Content::Legacy
