/*
 * Builds the header's counters and the window that holds them. The currency, energy and main stat
 * views all start from AddCounterPill, which draws a pill at a fixed design size and lets a scaler
 * fit it to the root. Fills are added before texts and icons so that they stay behind them.
 * HeaderWindowTemplate places a two-column grid at the upper left, enlarges it, and hands the
 * window a template for each kind of counter and for an empty cell.
 */
#include "content/ui/HeaderViews.h"

#include "content/ui/HudRegions.h"
#include "content/ui/kit/Kit.h"
#include "foundation/ui/Styles.h"
#include "ui/hud/effects/UIViewAutoScaler.h"
#include "ui/hud/header/HeaderCurrencyView.h"
#include "ui/hud/header/HeaderEnergyView.h"
#include "ui/hud/header/HeaderMainStatView.h"
#include "ui/hud/header/HeaderWindow.h"

namespace Vardello::Content {

using namespace Kit;
using namespace UI::Header;

namespace {

// The size the counters are laid out at. The offsets and font sizes below are chosen for it, so
// changing it means checking those as well.
constexpr Vec2 CounterSize{205, 55};
/// The header shows its counters so much larger than their own size.
constexpr float HeaderScale = 1.32f;

/// A dark pill that keeps the height it was drawn at, and takes up the spare width. Its icon goes over its left end.
Node AddCounterPill(SceneObject& root)
{
    // The contents go on a child, so the root can take the size its parent gives it while the
    // child keeps the drawn proportions.
    Node design = AddNode(Node(root).Size(CounterSize.x, CounterSize.y), "Design");
    auto& scaler = root.Add<UI::UIViewAutoScaler>();
    scaler.referenceSize = CounterSize;
    scaler.constByX = false;
    Box look = Looks::BarTrack();
    look.outline = 4;
    // The left inset of 20 makes room for the icon, and the insets of 1 leave a pill 53 high.
    return AddImage(design, "Pill", look).StretchX(20, 0).StretchY(1, 1);
}

Node AddCounterIcon(Node pill, std::string_view key)
{
    // A 64 icon centred 10 into the pill ends at 10 + 32 = 42 from the pill's left edge.
    return AddIcon(pill, key, 64).CenterAt(Align::MiddleLeft, 10, 0);
}

Node AddAmount(Node pill)
{
    // Starts at 44, just past the icon's right end at 42, so a long amount does not run under it.
    return AddLabel(pill, {}, Type::Outlined(31)).Named("Amount").StretchX(44, 16).StretchY();
}

// Colours a node by stat name. The main stat view uses it for several parts, so that they keep to
// one set of colours.
Style& ColorByStat(Node node)
{
    return AddStyle<ImageColorStyle>(node.Object(), {{"Hands", Tones::Orange.base},
                                                     {"Legs", Tones::Blue.base},
                                                     {"Spin", Tones::Purple.base},
                                                     {"Jump", Tones::Green.base},
                                                     {"HP", Tones::Red.base}});
}

Template HeaderSpacerTemplate()
{
    return Template("HeaderSpacer", [](SceneObject& root) { Node(root).Add<EmptyView>(); });
}

} // namespace

Template HeaderCurrencyViewTemplate()
{
    return Template("HeaderCurrencyView", [](SceneObject& root) {
        Node pill = AddCounterPill(root);
        auto& view = root.Add<HeaderCurrencyView>();
        view.amountText = AddAmount(pill);
        // The icon is empty and kept in the view because it depends on the currency. The energy
        // view has a fixed icon and keeps no handle to it.
        view.icon = AddCounterIcon(pill, {});
    });
}

Template HeaderEnergyViewTemplate()
{
    return Template("HeaderEnergyView", [](SceneObject& root) {
        Node pill = AddCounterPill(root);
        auto& view = root.Add<HeaderEnergyView>();
        // Added before the amount and the icon, which would otherwise be hidden behind the bar as
        // it fills.
        view.fillBar = AddImage(pill, "Fill", Looks::BarFill(Tones::Blue)).Stretch(4);
        view.fillBar->SetFill(FillMethod::Horizontal, FillOrigin::Left);
        view.amountText = AddAmount(pill);
        AddCounterIcon(pill, "energy");
    });
}

Template HeaderMainStatViewTemplate()
{
    return Template("HeaderMainStatView", [](SceneObject& root) {
        Node pill = AddCounterPill(root);
        auto& view = root.Add<HeaderMainStatView>();
        // White, so that the stat's colour comes through unchanged when it is applied; the alpha
        // sets how strong the shape looks.
        const auto shade = [](float alpha) { return Looks::Flat(Colors::White.WithAlpha(alpha), Box::Round); };

        Node fill = AddImage(pill, "Progress", shade(0.7f)).Stretch(4);
        view.progress = fill;
        view.progress->SetFill(FillMethod::Horizontal, FillOrigin::Left);
        view.progressColorStyle = ColorByStat(fill);
        // Within the pill's height of 53 the name takes 3 to 24 from the top, and the value below
        // takes 20 to 51. The boxes overlap by 4, which the small fonts allow.
        view.statNameText = AddLabel(pill, {}, Type::Outlined(19)).Named("Name").StretchX(44, 16).StretchY(3, 29);
        view.valueText = AddLabel(pill, {}, Type::Outlined(27)).Named("Amount").StretchX(44, 16).StretchY(20, 2);

        Node badge = AddImage(pill, "Badge", Looks::Flat(Palette::Ink, Box::Round));
        badge.Size(62).CenterAt(Align::MiddleLeft, 10, 0);
        view.coloredBgStyle = ColorByStat(AddImage(badge, "Disc", shade(0.6f)).Stretch(4));
        // Inset by 3 where the disc is inset by 4, so the ring runs just outside the disc's edge.
        Node ring = AddRadialFill(badge, "Ring", Looks::Ring(Colors::White, 4)).Stretch(3);
        view.radialProgress = ring;
        view.coloredFillingStyle = ColorByStat(ring);
        view.icon = AddIcon(badge, {}, 48);
        view.level = AddLabel(badge, {}, Type::Outlined(20)).CenterAt(Align::LowerRight, -8, 8);

        // Its upper edge is 14 above the pill's, so the gained amount sticks out over the counter
        // and leaves the value readable.
        Node gain = AddLabel(pill, {}, Type::Outlined(22)).At(Align::UpperRight, -12, 14);
        view.expCounterText = gain;
        view.expCounterColorStyle = ColorByStat(gain);
    });
}

Template HeaderWindowTemplate()
{
    return Template("HeaderWindow", [](SceneObject& root) {
        Node holder = AddGrid(MakeScreen(root, Order::Header), CounterSize, 2, 14).Named("Counters");
        // The scale applies to the whole grid, so a counter of 205 by 55 appears at about 271 by
        // 73. The top margin is negated because y points up.
        holder.At(Align::UpperLeft, HudRegions::HeaderLeft, -HudRegions::HeaderTop).Object().SetLocalScale(HeaderScale);

        auto& window = root.Add<HeaderWindow>();
        window.holder = holder;
        window.headerCurrencyViewPrefab = HeaderCurrencyViewTemplate();
        window.headerEnergyViewPrefab = HeaderEnergyViewTemplate();
        window.headerMainStatViewPrefab = HeaderMainStatViewTemplate();
        window.emptyViewPrefab = HeaderSpacerTemplate();
    });
}

} // namespace Vardello::Content
