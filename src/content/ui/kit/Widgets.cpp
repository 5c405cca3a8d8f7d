/*
 * Builds the themed widgets by chaining look and layout calls on nodes, and returns the root of
 * the new piece so that the caller can go on chaining. The Add functions create a node below a
 * parent, while the Make functions dress a node that exists already; cards, tiles and scroll lists
 * run through both. Buttons start from one shared face, and bars and sliders share one track,
 * whose fill image is then handed to a Slider component. Labels that start empty are for the
 * caller to fill.
 */
#include "content/ui/kit/Widgets.h"

#include "content/ui/kit/Flourishes.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"

namespace Vardello::Kit {

namespace {

constexpr float ButtonHeight = 132;
/// The extra room at the bottom is the lip's.
constexpr Padding ButtonPadding{36, 36, 6, 20};
// Shared by the column card and the row card, so that the two stay interchangeable.
constexpr Padding CardPadding{26, 26, 22, 32};

Node AddButtonFace(Node parent, std::string name, const Box& look)
{
    return AddImage(parent, std::move(name), look).AsButton();
}

Node AddSquareButton(Node parent, std::string name, std::string_view icon, const Box& look, float size)
{
    Node button = AddButtonFace(parent, std::move(name), look).Size(size);
    // The icon takes 68 % of the button, 88.4 of a size of 130. Half the look's depth lifts it,
    // because the bottom of the box belongs to the lip and the plain centre would look too low.
    AddIcon(button, icon, size * 0.68f).At(Align::MiddleCenter, 0, look.depth / 2);
    return button;
}

/// Gives the node a track with a fill in it.
Image& MakeTrack(Node track, const Tone& tone, float height)
{
    Box look = Looks::BarTrack();
    // The fill is inset by the outline on both sides, so the cap of a sixth keeps at least two
    // thirds of the height for it: a 48 high track has an outline of at most 8, a 24 high one of
    // at most 4.
    look.outline = std::min(look.outline, height / 6);
    track.Look(look).Height(height);
    auto& fill = AddImage(track, "Fill", Looks::BarFill(tone)).Stretch(look.outline).Get<Image>();
    fill.SetFill(FillMethod::Horizontal, FillOrigin::Left);
    return fill;
}

} // namespace

Node AddPanel(Node parent)
{
    // The panel stops touches, so that they do not reach what lies behind it. Cards and wells do
    // not ask for this.
    return AddImage(parent, "Panel", Looks::Panel()).BlockTouches().AsColumn().Pad({40, 40, 40, 56});
}

Node AddCard(Node parent, const Tone& tone)
{
    return MakeCard(AddNode(parent, "Card"), tone);
}

Node AddRowCard(Node parent, const Tone& tone)
{
    return MakeRowCard(AddNode(parent, "Card"), tone);
}

Node AddWell(Node parent)
{
    return AddImage(parent, "Well", Looks::Well()).AsColumn().Pad({22, 22, 28, 22});
}

Node MakeCard(Node node, const Tone& tone)
{
    // The look goes onto the node itself and no child is made, which is why this also works on a
    // template's root.
    return node.Look(Looks::Card(tone)).AsColumn(Space::Tight).Pad(CardPadding);
}

Node MakeRowCard(Node node, const Tone& tone)
{
    return node.Look(Looks::Card(tone)).AsRow(Space::Gap, Align::MiddleLeft).Pad(CardPadding);
}

Node AddSectionTitle(Node parent, const Caption& caption)
{
    Node row = AddRow(parent).Named("SectionTitle").FillWidth();
    const Box line = Looks::Flat(Palette::Muted.WithAlpha(0.35f), Box::Round);
    AddDivider(row).Look(line);
    AddLabel(row, caption).Tint(Palette::Gold);
    AddDivider(row).Look(line);
    return row;
}

Node AddButton(Node parent, std::string name, const Caption& caption, const Tone& tone, std::string_view icon)
{
    Node button = AddButtonFace(parent, std::move(name), Looks::Raised(tone));
    // The height is fixed while the width follows the contents, but never below 280.
    button.Height(ButtonHeight).AsRow(14).Pad(ButtonPadding).MinSize(280, 0);
    // Without an icon name no such child is made, so code that looks it up later has to expect
    // that.
    if (!icon.empty())
        AddIcon(button, icon, 78);
    AddLabel(button, caption, Type::Outlined(48));
    return button;
}

Node AddPriceButton(Node parent, std::string name, const Caption& caption, const Tone& tone)
{
    Node button = AddButtonFace(parent, std::move(name), Looks::Raised(tone));
    button.Height(150).AsColumn(0, Align::MiddleCenter).Pad(ButtonPadding).MinSize(280, 0);
    AddLabel(button, caption, Type::Small);
    // The new name keeps the two labels apart: "Label" is the caption, "Price" the line that the
    // caller fills in.
    AddLabel(button, {}, Type::Outlined(48)).Named("Price");
    return button;
}

Node AddIconButton(Node parent, std::string name, std::string_view icon, const Tone& tone, float size)
{
    // The corner grows with the size, to 33.8 at 130, so that buttons of different sizes keep the
    // same shape.
    return AddSquareButton(parent, std::move(name), icon, Looks::Raised(tone, size * 0.26f), size);
}

Node AddRoundButton(Node parent, std::string name, std::string_view icon, const Tone& tone, float size)
{
    return AddSquareButton(parent, std::move(name), icon, Looks::Raised(tone, Box::Round), size);
}

Node AddBar(Node parent, std::string name, const Tone& tone, float height)
{
    Node bar = AddNode(parent, std::move(name)).FillWidth();
    Image& fill = MakeTrack(bar, tone, height);
    // Made after the fill, so that the text lies over it. The type follows the height: 31.68 for a
    // 48 high bar.
    AddLabel(bar, {}, Type::Outlined(height * 0.66f)).Stretch();
    auto& slider = bar.Add<Slider>();
    slider.interactable = false;
    slider.fill = fill;
    return bar;
}

// The insets follow from the handle. "Travel" is inset by half a handle, 44, so a handle centred
// on either end of it just touches the node's edge. The track is inset by only 22 and so runs on
// beneath the handle. In a node 500 wide the track is 456 and the travel 412.
Node AddSlider(Node parent, std::string name, const Tone& tone)
{
    constexpr float HandleSize = 88;
    // Touches are taken by the whole node, not just by the thinner track in it.
    Node node = AddNode(parent, std::move(name)).FillWidth().Height(Space::Touch).BlockTouches();
    Image& fill = MakeTrack(AddNode(node, "Track").StretchX(HandleSize / 4, HandleSize / 4), tone, 48);
    Node travel = AddNode(node, "Travel").StretchX(HandleSize / 2, HandleSize / 2);
    Node handle = AddImage(travel, "Handle", Looks::Raised(Tones::Secondary, Box::Round)).Size(HandleSize);
    auto& slider = node.Add<Slider>();
    slider.fill = fill;
    slider.handle = handle;
    return node;
}

Node AddRadialFill(Node parent, std::string name, Sprite look)
{
    Node node = AddImage(parent, std::move(name), std::move(look)).Stretch();
    node.Get<Image>().SetFill(FillMethod::Radial, FillOrigin::Top);
    return node;
}

Node AddChip(Node parent, std::string_view icon, const Caption& caption, float height)
{
    Node chip = AddImage(parent, "Chip", Looks::Glass(Box::Round)).Height(height);
    // The icon overhangs the left end, like a coin lying on it.
    chip.AsRow(height * 0.12f).Pad({-height * 0.14f, height * 0.38f, 0, 0});
    // Larger than the chip: at a height of 72 the icon is about 82, some 5 over at the top and
    // bottom, and the negative left padding pulls it out by another 10.
    AddIcon(chip, icon, height * 1.14f);
    AddLabel(chip, caption, Type::Outlined(height * 0.56f)).FillWidth();
    return chip;
}

Node AddTag(Node parent, const Caption& caption, const Tone& tone)
{
    // The minimum width equals the height. With 44 of side padding, a caption narrower than 12
    // would otherwise leave the pill narrower than it is high.
    Node tag = AddImage(parent, "Tag", Looks::Pill(tone)).Height(56).AsRow().Pad({22, 22, 0, 2}).MinSize(56, 0);
    AddLabel(tag, caption, Type::Small);
    return tag;
}

Node AddTile(Node parent, std::string_view icon, const Tone& tone, float size)
{
    return MakeTile(AddNode(parent, "Tile"), icon, tone, size);
}

// Everything inside is a share of the size, so tiles keep their proportions: at 160 the icon is
// inset by 19.2 a side, which leaves it 121.6, and the amount is set in 38.4. Call this once for a
// node, as each call adds another icon and label.
Node MakeTile(Node node, std::string_view icon, const Tone& tone, float size)
{
    node.Look(Looks::Tile(tone, size * 0.19f)).Size(size);
    AddIcon(node, icon, size).Stretch(size * 0.12f);
    AddLabel(node, {}, Type::Outlined(size * 0.24f))
        .At(Align::LowerCenter, 0, size * 0.04f)
        .StretchX(size * 0.08f, size * 0.08f)
        .AlignText(Align::MiddleRight);
    return node;
}

Node AddNotifyDot(Node parent)
{
    // The centre lies 12 inside the corner on both axes, so the dot, 27 from centre to edge,
    // sticks out by 15.
    Node dot = AddImage(parent, "NotifyDot", Looks::Pill(Tones::Red)).Size(54).CenterAt(Align::UpperRight, -12, -12);
    AddLabel(dot, "!", Type::Small).Stretch();
    dot.Add<Pulse>();
    return dot;
}

Node AddSunburst(Node parent, float size, Color color)
{
    Node rays = AddNode(parent, "Sunburst").Size(size).At(Align::MiddleCenter);
    rays.Add<Sunburst>().SetColor(color);
    return rays;
}

Scroll AddScrollList(Node parent, std::string name, RectAxis axis, float spacing)
{
    Node view = AddNode(parent, std::move(name));
    // MakeScroll fetches this component from the node, so it has to be there before that call.
    view.Add<ScrollView>();
    const Scroll scroll = MakeScroll(view, axis);
    // The content is stretched across the axis and left to grow along it. The padding is at the
    // two ends of the axis, which keeps the first and last child off the clipped edge.
    if (axis == RectAxis::Vertical)
        scroll.content.StretchX().AsColumn(spacing).Pad(0, Space::Tight);
    else
        scroll.content.StretchY().AsRow(spacing, Align::MiddleLeft).Pad(Space::Tight, 0);
    return scroll;
}

// The view must already carry a ScrollView or a class derived from it; AddScrollView keeps to the
// same order. The content gets no layout here, as a view that places its own children would be at
// odds with one.
Scroll MakeScroll(Node view, RectAxis axis)
{
    view.Fill().Clip().BlockTouches();
    Node content = AddNode(view, "Content").At(Align::UpperLeft);
    auto& scrollView = view.Get<ScrollView>();
    scrollView.content = content;
    scrollView.horizontal = axis == RectAxis::Horizontal;
    scrollView.vertical = axis == RectAxis::Vertical;
    return {view, content};
}

} // namespace Vardello::Kit
