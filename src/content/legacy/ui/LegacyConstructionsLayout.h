#pragma once

#include "engine/scene/Template.h"

namespace Content::Scripts::UI::New::Constructions {
class ConstructionWindow;
class WorldConstructionPopupWindow;
} // namespace Content::Scripts::UI::New::Constructions

namespace Vardello::Content::Legacy {

/// One upgrade of a building: a card with its name and level and the button that buys its next level; while the
/// building's level keeps it locked, a lid with a lock over the button and the level that it waits for.
Engine::Template LegacyConstructionUpgradeViewTemplate();
/// A building's own window on a screen canvas of its own under the parent: a dialog with the building's icon, level and
/// upgrade button over the list of its upgrades.
::Content::Scripts::UI::New::Constructions::ConstructionWindow&
AddLegacyConstructionWindow(Engine::SceneObject& parent);

/// The popups over the bed, the doctor and the home: dark cards that stand over the building's door.
Engine::Template LegacyBedPopupTemplate();
Engine::Template LegacyDoctorPopupTemplate();
Engine::Template LegacyHomePopupTemplate();
/// The window of the building popups, on a screen canvas of its own under the parent, below the other windows.
::Content::Scripts::UI::New::Constructions::WorldConstructionPopupWindow&
AddLegacyConstructionPopupWindow(Engine::SceneObject& parent);

} // namespace Vardello::Content::Legacy
