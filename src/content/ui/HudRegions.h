#pragma once

#include "foundation/Prelude.h"

/// How the windows that are always open share the screen, in canvas units from the edges of the safe area.
///
///     settings  header          minimap
///     quests                    menu
///     (place)     (banners)     menu
///     offer                     menu
///                        talk   potion
///     stick              combo buttons
namespace Vardello::Content::HudRegions {

inline constexpr float HeaderLeft = 160;
inline constexpr float HeaderTop = 46;

/// A square in the upper right corner.
inline constexpr float MinimapSize = 290;
inline constexpr float MinimapMargin = 26;

/// The tracked quests, down the left edge.
inline constexpr float QuestsTop = 160;
inline constexpr Vec2 QuestRowSize{500, 124};

/// Banners pass over the middle, between the quests and the player.
inline constexpr float BannerTop = 440;
inline constexpr float BannerWidth = 720;

/// The notice of a place the player enters comes up small at the left edge, below two tracked quests and above the
/// offer, away from the fight around the player.
inline constexpr float PlaceNoticeTop = 430;
inline constexpr float PlaceNoticeWidth = 500;

} // namespace Vardello::Content::HudRegions
