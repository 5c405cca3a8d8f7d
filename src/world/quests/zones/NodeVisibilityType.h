#pragma once

namespace Vardello::Quests::Zones {

/// When a hold zone's node is placed.
enum class NodeVisibilityType { AtGameStart, AtQuestStart, AtActivatorStart };

} // namespace Vardello::Quests::Zones
