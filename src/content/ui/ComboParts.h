#pragma once

#include "combat/combos/ComboRarity.h"
#include "content/ui/kit/Node.h"
#include "content/ui/kit/Theme.h"
#include "foundation/services/EnumNames.h"
#include "foundation/ui/Styles.h"
#include "ui/hud/combos/ComboSummary.h"

/// The pieces that the windows about a combo share.
namespace Vardello::Content {

/// A style with a variant for each rarity, which make(tone) builds from the rarity's colours.
template <class TStyle, class MakeVariant>
Style& AddRarityStyle(Kit::Node node, MakeVariant make)
{
    typename TStyle::Asset::Variants variants;
    for (const auto& [name, rarity] : EnumNames<ComboRarity>::Values())
        variants.emplace_back(name, make(Kit::Tones::ForRarity(name)));
    return AddStyle<TStyle>(node.Object(), variants);
}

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
