/*
 * Assembles windows from nested nodes: a canvas with a safe area, a backdrop behind it, and a
 * panel with a body, a title plate and a close button. MakeScreen comes first, and its result goes
 * to AddDialog, AddSheet or AddPage, which return the nodes to fill and wire. A sheet is a dialog
 * with its height and padding replaced, while a page builds its own panel.
 */
#include "content/ui/kit/Frames.h"

#include "content/ui/kit/Flourishes.h"
#include "content/ui/kit/Widgets.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "foundation/ui/SafeArea.h"
#include "foundation/ui/ScreenCover.h"
#include "foundation/ui/WindowCloseBtn.h"

namespace Vardello::Kit {

namespace {

constexpr float TitleHeight = 136;
constexpr float CloseSize = 120;
/// What a sheet leaves free above it for the header, and below it.
constexpr float SheetTop = 250;
constexpr float SheetBottom = 90;

Node AddTitlePlate(Node parent, const Caption& title, const FrameOptions& options)
{
    Node plate = AddImage(parent, "TitlePlate", Looks::Raised(options.tone, 44)).Height(TitleHeight);
    // Limits keep the plate clear of the close button: at a width of 960 it takes from 528 to 720
    // units.
    plate.AsRow().Pad({56, 56, 6, 20}).MinSize(options.width * 0.55f, 0).MaxWidth(options.width - 2 * CloseSize);
    AddLabel(plate, title, Type::Title).Named("Title");
    return plate;
}

Node AddCloser(Node parent, Closing closing)
{
    Node close = AddCloseButton(parent);
    if (closing == Closing::ClosesWindow)
        close.Add<WindowCloseBtn>();
    // The button is made even for Closing::None, so that Frame::close refers to an object in every
    // case.
    return closing == Closing::None ? close.Hidden() : close;
}

} // namespace

Node MakeScreen(SceneObject& root, int order)
{
    root.SetLayer(Layers::Ui);
    root.Add<CanvasScaler>();
    root.Add<Canvas>(CanvasMode::Screen, order).FitToScreen();
    root.GetOrAdd<CanvasGroup>();
    Node safeArea = AddNode(root, "SafeArea").Stretch();
    safeArea.Add<SafeAreaFilter>();
    return safeArea;
}

Node MakeWorldCanvas(SceneObject& object, Vec2 size, float metresPerUnit)
{
    object.SetLocalScale(metresPerUnit);
    object.Add<Canvas>(CanvasMode::World).receivesPointers = false;
    return Node(object).Size(size.x, size.y);
}

Node AddBackdrop(Node screen, Sprite look)
{
    // It hangs from the canvas root, not from the safe area, so that it also covers the strips
    // beside a notch; as first sibling it is drawn behind the safe area.
    Node backdrop = AddImage(Canvas::RootOf(screen.Object())->Object(), "Backdrop", std::move(look));
    backdrop.Object().SetAsFirstSibling();
    backdrop.Object().Add<ScreenCover>();
    return backdrop.Stretch(-4).BlockTouches();
}

Node AddCloseButton(Node parent)
{
    return AddRoundButton(parent, "Close", "ui_close", Tones::Danger, CloseSize).CenterAt(Align::UpperRight, -26, -22);
}

Frame AddDialog(Node screen, const Caption& title, const FrameOptions& options)
{
    AddBackdrop(screen);
    Node panel = AddPanel(screen).Width(options.width).At(Align::MiddleCenter).Pad({44, 44, 104, 62});
    if (options.height > 0)
        panel.Height(options.height);
    panel.Add<PopIn>();
    Node body = AddColumn(panel, Space::Gap + 6).Named("Body").Fill();
    // The plate straddles the panel's top edge: with a height of 136 and its middle 4 units below
    // the edge, it reaches 72 units into the panel. The top padding of 104 keeps the body clear of
    // it.
    Node plate = AddTitlePlate(panel, title, options).CenterAt(Align::UpperCenter, 0, -4);
    return {panel, body, plate["Title"], AddCloser(panel, options.closing)};
}

Frame AddSheet(Node screen, const Caption& title, const FrameOptions& options)
{
    const Frame frame = AddDialog(screen, title, options);
    // This overrides any options.height. In a safe area 1920 high the panel becomes 1920 - 250 -
    // 90 = 1580 tall.
    frame.panel.StretchY(SheetTop, SheetBottom).Pad({36, 36, 96, 54});
    return frame;
}

Frame AddPage(Node screen, const Caption& title, const FrameOptions& options)
{
    constexpr float PageWidth = 1080;
    AddBackdrop(screen, Box{.top = Color::Hex(0x4A5FDC), .bottom = Color::Hex(0x2B2682)});
    Node panel = AddNode(screen, "Page").Width(PageWidth).StretchY().AsColumn().Pad(Space::Margin);
    Node bar = AddNode(panel, "TitleBar").FillWidth().Height(TitleHeight);
    FrameOptions plateOptions = options;
    // The caller's width is replaced by 1080 - 120 = 960, which limits the plate to 720. In the
    // bar of 1020 that leaves 150 units on each side, enough for the close button of 120.
    plateOptions.width = PageWidth - 4 * Space::Margin;
    Node plate = AddTitlePlate(bar, title, plateOptions).At(Align::MiddleCenter);
    // At replaces the corner position that AddCloseButton gave it.
    Node close = AddCloser(bar, options.closing).At(Align::MiddleRight);
    return {panel, AddColumn(panel).Named("Body").Fill(), plate["Title"], close};
}

} // namespace Vardello::Kit
