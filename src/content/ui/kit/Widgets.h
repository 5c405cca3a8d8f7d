#pragma once

#include "content/ui/kit/Elements.h"
#include "engine/ui/ScrollView.h"

/// Ready-made pieces in the theme. The names in quotes are their parts: `bar["Fill"]`.
namespace Vardello::Kit {

/// Surfaces that are a padded column, or row, and fit their children until they are given a size.
Node AddPanel(Node parent);
Node AddCard(Node parent, const Tone& tone = Tones::Slate);
Node AddRowCard(Node parent, const Tone& tone = Tones::Slate);
Node AddWell(Node parent);
/// Make a template's root, or any other node, such a card.
Node MakeCard(Node node, const Tone& tone = Tones::Slate);
Node MakeRowCard(Node node, const Tone& tone = Tones::Slate);
/// A "Label" between two lines, across a column.
Node AddSectionTitle(Node parent, const Caption& caption);

/// A row of an optional "Icon" and a "Label", 132 high and as wide as they need. SetInteractable(false) greys it.
Node AddButton(Node parent, std::string name, const Caption& caption, const Tone& tone = Tones::Primary,
               std::string_view icon = {});
/// The same with two lines: a small "Label" over a "Price", which takes inline sprites.
Node AddPriceButton(Node parent, std::string name, const Caption& caption, const Tone& tone = Tones::Purchase);
/// A square, or round, button around an "Icon".
Node AddIconButton(Node parent, std::string name, std::string_view icon, const Tone& tone = Tones::Secondary,
                   float size = 130);
Node AddRoundButton(Node parent, std::string name, std::string_view icon, const Tone& tone = Tones::Secondary,
                    float size = 130);

/// A progress bar that fills the width: a Slider from 0 to 1 that takes no touches, with a "Fill" image and an empty
/// "Label" over it.
Node AddBar(Node parent, std::string name, const Tone& tone = Tones::Green, float height = 48);
/// A Slider to drag, with a "Fill" and a "Handle".
Node AddSlider(Node parent, std::string name, const Tone& tone = Tones::Gold);
/// An Image over all of its parent that fills radially, clockwise from the top: a cooldown, a progress ring.
Node AddRadialFill(Node parent, std::string name, Sprite look);

/// An "Icon" and a "Label" on dark glass: a currency, a timer.
Node AddChip(Node parent, std::string_view icon, const Caption& caption = {}, float height = 72);
/// A small coloured "Label": a level, a rarity, "NEW".
Node AddTag(Node parent, const Caption& caption, const Tone& tone = Tones::Orange);
/// An item: an "Icon" in a frame, and an empty "Label" at its foot for an amount.
Node AddTile(Node parent, std::string_view icon, const Tone& tone = Tones::Slate, float size = 160);
Node MakeTile(Node node, std::string_view icon, const Tone& tone = Tones::Slate, float size = 160);
/// A pulsing red "!" on its parent's upper right corner.
Node AddNotifyDot(Node parent);
/// Slowly turning rays, for behind a reward.
Node AddSunburst(Node parent, float size, Color color = Palette::Gold);

/// A scroll view, which clips and fills the room that it is in, and the content that moves in it.
struct Scroll {
    Node view;
    Node content;
};

/// Its content is a column, or a row, that grows with its children.
Scroll AddScrollList(Node parent, std::string name, RectAxis axis = RectAxis::Vertical, float spacing = Space::Gap);
/// Makes a node that has a ScrollView scroll along the axis, over a content without layout.
Scroll MakeScroll(Node view, RectAxis axis);

/// A scroll view of a class that places its own content, such as a virtualised grid.
template <class View>
View& AddScrollView(Node parent, std::string name, RectAxis axis = RectAxis::Vertical)
{
    Node node = AddNode(parent, std::move(name));
    View& view = node.Add<View>();
    MakeScroll(node, axis);
    return view;
}

} // namespace Vardello::Kit
