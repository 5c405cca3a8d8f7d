#pragma once

#include "content/ui/kit/Node.h"
#include "ui/hud/combos/ComboSummary.h"

/// The pieces that the windows about a combo share.
namespace Vardello::Content {

/// The colours of a rarity's name; a starter combo's are orange.
Kit::Tone ComboTone(std::string_view rarity);
/// Makes the node a tile in which the emblem shows a combo.
Kit::Node MakeComboEmblem(Kit::Node node, UI::Combos::ComboEmblem& emblem, float size);
/// The emblem, and beside it the name, rarity, level and damage. Returns the column of these, for further lines.
Kit::Node AddComboHeading(Kit::Node parent, UI::Combos::ComboSummary& summary);
/// A row across a column that begins with a caption. Returns the rest of it, which is a row too.
Kit::Node AddCaptionedRow(Kit::Node parent, std::string name, const char* captionKey);
/// Such a row for the summary's technique badges.
void AddTechniqueBadges(Kit::Node parent, UI::Combos::ComboSummary& summary);
/// A colour for each figure of a combo.
std::shared_ptr<const ColorStyleAsset> ComboStatColors();

} // namespace Vardello::Content
