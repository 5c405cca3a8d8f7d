#pragma once

#include "engine/scene/Template.h"

namespace Content::Scripts::UI::New {
class DeathWindow;
}
namespace Content::Scripts::UI::New::Quests {
class QuestsDialogWindow;
}
namespace Content::Scripts::UI::New::Npc {
class WorldNpcTalkWindow;
}

namespace Vardello::Content::Legacy {

/// The older death screen on a screen canvas of its own under the parent: what happened, a tip, and a button that
/// closes it.
::Content::Scripts::UI::New::DeathWindow& AddLegacyDeathWindow(Engine::SceneObject& parent);
/// An NPC's quest dialog: his portrait beside a speech bubble with his name and words, and a button to go on.
::Content::Scripts::UI::New::Quests::QuestsDialogWindow& AddLegacyQuestsDialogWindow(Engine::SceneObject& parent);
/// A talk bubble: a green "Talk" button on a speech tail, above an NPC's head.
Engine::Template LegacyNpcTalkViewTemplate();
/// The talk bubbles over the NPCs, on a screen canvas of its own under the parent, beneath the windows.
::Content::Scripts::UI::New::Npc::WorldNpcTalkWindow& AddLegacyNpcTalkWindow(Engine::SceneObject& parent);

} // namespace Vardello::Content::Legacy
