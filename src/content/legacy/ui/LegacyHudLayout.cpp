/*
 * Builds the older header with its currency and energy counters, and the screen that ends a camera
 * close-up. Both counter templates start from the same pill and then hand their own texts and
 * icons to their view component. The header window receives the two templates and the row that
 * holds the counters, not counters ready made. Both windows are put together on an inactive root
 * and activated last, when their component's references are set.
 */
#include "content/legacy/ui/LegacyHudLayout.h"

#include "content/ui/kit/Kit.h"
#include "legacy/ui/FocusCameraWindow.h"
#include "legacy/ui/header/HeaderWindow.h"

namespace Vardello::Content::Legacy {

using namespace Kit;
using ::Content::Scripts::UI::New::FocusCamera::FocusCameraWindow;
using ::Content::Scripts::UI::New::Header::HeaderCurrencyView;
using ::Content::Scripts::UI::New::Header::HeaderEnergyView;
using ::Content::Scripts::UI::New::Header::HeaderWindow;

namespace {

constexpr Vec2 CounterSize{300, 84};

// The pill begins 30 in from the counter's left edge and 4 in from its top and bottom, so in a 300
// by 84 counter it measures 270 by 76. The strip left free on the left is for the icon, which
// overhangs the pill's end.
Node AddCounterPill(SceneObject& root)
{
    Node(root).Size(CounterSize.x, CounterSize.y);
    Box look = Looks::BarTrack();
    look.outline = 4;
    return AddImage(root, "Pill", look).StretchX(30, 0).StretchY(4, 4);
}

// The text starts 70 into the pill. The 96 icon is centred at 8, so it reaches to 56 and leaves 14
// clear before the digits.
Node AddAmount(Node pill)
{
    return AddLabel(pill, {}, Type::Outlined(44)).Named("Amount").StretchX(70, 18).StretchY();
}

} // namespace

Template LegacyHeaderCurrencyViewTemplate()
{
    return Template("LegacyHeaderCurrencyView", [](SceneObject& root) {
        Node pill = AddCounterPill(root);
        auto& view = root.Add<HeaderCurrencyView>();
        view.amount = AddAmount(pill);
        view.icon = AddIcon(pill, {}, 96).CenterAt(Align::MiddleLeft, 8, 0);
        // Just below the balance that it adds to, to the right of the minimap's corner.
        Node gain = AddLabel(Node(root), {}, Type::Outlined(40)).Named("Gain").Tint(Palette::Gold);
        gain.CenterAt(Align::LowerCenter, 50, -28);
        // The gain hangs below the counter's own rectangle, over whatever lies there, so it must
        // not catch touches.
        gain.Get<Text>().raycastTarget = false;
        view.gain = gain.Get<Text>();
    });
}

Template LegacyHeaderEnergyViewTemplate()
{
    return Template("LegacyHeaderEnergyView", [](SceneObject& root) {
        Node pill = AddCounterPill(root);
        auto& view = root.Add<HeaderEnergyView>();
        // Nothing to wait for reads as nothing rather than "0s".
        view.timeFormatterLocalized.formatZero = "HEADER_ENERGY_NO_WAIT";
        // Of the pill's 76 in height, 52 above and 10 below leave a bar 14 high along the foot.
        // The two texts keep 18 off the bottom to sit over it.
        Node refill = AddBar(pill, "Refill", Tones::Blue, 16).StretchX(70, 24).StretchY(52, 10);
        view.remaining = refill;
        // In the 270 wide pill the amount gets 70 to 160 and the countdown 180 to 250, so the two
        // keep 20 apart. Widening one means moving the other's inset.
        view.amount = AddLabel(pill, {}, Type::Outlined(40)).Named("Amount").StretchX(70, 110).StretchY(0, 18);
        view.remainingSeconds =
            AddLabel(pill, {}, Type::Outlined(26)).Named("Countdown").StretchX(180, 20).StretchY(0, 18);
        AddIcon(pill, "energy", 96).CenterAt(Align::MiddleLeft, 8, 0);
    });
}

HeaderWindow& AddLegacyHeaderWindow(SceneObject& parent)
{
    SceneObject& root = SceneObject::CreateInactive("LegacyHeaderWindow", &parent);
    Node holder = AddRow(MakeScreen(root, Order::Header), 24).Named("Counters").At(Align::UpperCenter, 0, -30);
    auto& window = root.Add<HeaderWindow>();
    // The holder is the row itself, so counters placed under it are spaced 24 apart and centred at
    // the top without positions of their own.
    window.holder = holder;
    window.headerCurrencyViewTemplate = LegacyHeaderCurrencyViewTemplate();
    window.headerEnergyViewTemplate = LegacyHeaderEnergyViewTemplate();
    root.SetActive(true);
    return window;
}

FocusCameraWindow& AddLegacyFocusCameraWindow(SceneObject& parent)
{
    SceneObject& root = SceneObject::CreateInactive("LegacyFocusCameraWindow", &parent);
    Node screen = MakeScreen(root, Order::Window);
    Node done = AddButton(screen, "Done", Loc("FOCUS_CAMERA_BACK"), Tones::Primary, "ui_close");
    done.CenterAt(Align::LowerCenter, 0, 220);
    auto& window = root.Add<FocusCameraWindow>();
    // The close-up ends through this one button, since the screen has no backdrop or other
    // control.
    window.button = done.Get<Button>();
    root.SetActive(true);
    return window;
}

} // namespace Vardello::Content::Legacy
