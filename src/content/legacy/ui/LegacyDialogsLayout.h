#pragma once

#include "engine/scene/SceneObject.h"

namespace Content::Scripts::UI::New {
class DeathWindow;
}
namespace Content::Scripts::UI::New::Quests {
class QuestsDialogWindow;
}

namespace Vardello::Content::Legacy {

/// The older death screen on a screen canvas of its own under the parent: what happened, a tip, and a button that
/// closes it.
::Content::Scripts::UI::New::DeathWindow& AddLegacyDeathWindow(Engine::SceneObject& parent);
/// An NPC's quest dialog: his portrait beside a speech bubble with his name and words, and a button to go on.
::Content::Scripts::UI::New::Quests::QuestsDialogWindow& AddLegacyQuestsDialogWindow(Engine::SceneObject& parent);

} // namespace Vardello::Content::Legacy
