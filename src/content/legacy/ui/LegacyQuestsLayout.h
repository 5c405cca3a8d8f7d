#pragma once

#include "engine/scene/Template.h"

namespace Content::Scripts::UI::New::Quests {
class QuestsWindow;
}

namespace Vardello::Content::Legacy {

/// A quest row of the older quest log: a card with the quest's name and a check mark once it is done.
Engine::Template LegacyQuestItemViewTemplate();
/// A step row: a socket for the check mark, then the step's text with its progress.
Engine::Template LegacyQuestStepItemViewTemplate();
/// The older quest log on a screen canvas of its own under the parent: a sheet with the quests above, the previewed
/// quest's steps below, a locate button and the close button.
::Content::Scripts::UI::New::Quests::QuestsWindow& AddLegacyQuestsWindow(Engine::SceneObject& parent);

} // namespace Vardello::Content::Legacy
