/*
 * Lays out four windows as templates. Each builder runs on a root object: it makes a screen at a
 * chosen sorting order, hangs panels, icons and labels under it with the kit's helpers, and adds
 * the window's component to that same root. Nodes that the component works with are stored in its
 * fields as they are made, while fixed texts come from Loc keys.
 */
#include "content/ui/PlayWindows.h"

#include "content/ui/EconomyWindows.h"
#include "content/ui/kit/Kit.h"
#include "ui/hud/effects/TmpSkewEffect.h"
#include "ui/hud/windows/DeathWindow.h"
#include "ui/hud/windows/EnergyExchangerWindow.h"
#include "ui/hud/windows/FocusCameraWindow.h"
#include "ui/hud/windows/HouseUI.h"

namespace Vardello::Content {

using namespace Kit;

namespace {

/// Darkens the top and the bottom of the screen, as a film's bars do.
void AddLetterbox(Node backdrop)
{
    constexpr float Height = 440;
    const Color shade = Palette::Ink.WithAlpha(0.85f);
    // The same colour at zero alpha, so that the gradient changes in opacity, from 0.85 to 0, and
    // not in hue.
    const Color clear = shade.WithAlpha(0);
    AddImage(backdrop, "Top", Box{.top = shade, .bottom = clear}).Height(Height).At(Align::UpperCenter).StretchX();
    AddImage(backdrop, "Bottom", Box{.top = clear, .bottom = shade}).Height(Height).At(Align::LowerCenter).StretchX();
}

} // namespace

Template FocusCameraWindowTemplate()
{
    return Template("FocusCameraWindow", [](SceneObject& root) {
        Node screen = MakeScreen(root, Order::Popup + 50);
        // The backdrop itself is tinted clear, which leaves the darkening to the two bars and the
        // view between them open.
        AddLetterbox(AddBackdrop(screen).Tint(Colors::Clear));
        auto& window = root.Add<UI::FocusCameraWindow>();

        // Raised 130 from the bottom edge, so its lower end lies over the dark bar, which is 440
        // high.
        Node foot = AddColumn(screen, Space::Wide).Width(920).At(Align::LowerCenter, 0, 130);
        // Sits on the column, so that the panel and the button pop in as one.
        foot.Add<PopIn>();
        Node info = AddPanel(foot).Named("Info").FillWidth();
        window.infoPanel = info;
        window.infoText = AddParagraph(info, {}, Type::Outlined(46));
        window.continueButton = AddButton(foot, "Continue", Loc("FOCUS_CONTINUE")).Width(480);
    });
}

Template DeathWindowTemplate()
{
    // The player is up again in under half a second, so it is one word to be read at a glance, and a line for those
    // who read on; where the player has been put is told by a banner once he stands there.
    return Template("DeathWindow", [](SceneObject& root) {
        Node screen = MakeScreen(root, Order::Curtain);
        AddBackdrop(screen, Box{.top = Color::Hex(0x8F0F2A, 0.85f), .bottom = Color::Hex(0x1A0620, 0.92f)});
        root.Add<UI::DeathWindow>();

        // The icon and both texts are placed from the middle of this square, so PopIn on it moves
        // them together.
        Node verdict = AddNode(screen, "Verdict").Size(900);
        verdict.Add<PopIn>();
        AddSunburst(verdict, 1000, Tones::Red.light).CenterAt(Align::MiddleCenter, 0, 160);
        AddIcon(verdict, "hud_knocked_out", 340).At(Align::MiddleCenter, 0, 200);
        Node word = AddLabel(verdict, Loc("DEATH_TITLE"), Type::Outlined(280)).Tint(Palette::Gold);
        word.At(Align::MiddleCenter, 0, -120).Add<UI::TmpSkewEffect>().bend = 0.18f;
        AddLabel(verdict, Loc("DEATH_SUBTITLE"), Type::Outlined(64)).Named("Subtitle").At(Align::MiddleCenter, 0, -330);
    });
}

Template EnergyExchangerWindowTemplate()
{
    return Template("EnergyExchangerWindow", [](SceneObject& root) {
        Node body = AddDialog(MakeScreen(root, Order::Window), Loc("EXCHANGER_TITLE"), {.tone = Tones::Blue}).body;
        auto& window = root.Add<UI::EnergyExchangerWindow>();

        // The sunburst of 900 is about twice as high as this well; the clip cuts it off at the
        // rounded edge.
        Node offer = AddWell(body).FillWidth().Height(440).Clip(32);
        AddSunburst(offer, 900, Palette::Info).CenterAt(Align::MiddleCenter, 0, 50);
        AddIcon(offer, "hud_energy_cell", 250).At(Align::UpperCenter, 0, -36);
        window.energyText = AddLabel(offer, {}, Type::Outlined(92)).Named("Energy").At(Align::LowerCenter, 0, 26);
        AddParagraph(body, Loc("EXCHANGER_HINT")).Tint(Palette::Muted);

        Node buy = AddPriceButton(body, "Exchange", Loc("EXCHANGER_BUY")).Width(480);
        window.exchangeButton = buy;
        // Looks the label up by its name inside the price button, so the name must stay the one
        // AddPriceButton gives.
        window.priceText = buy["Price"];
    });
}

Template HouseWindowTemplate()
{
    return Template("HouseUI", [](SceneObject& root) {
        const Frame dialog = AddDialog(MakeScreen(root, Order::Window), Loc("HOUSE_TITLE"), {.width = 1000});
        auto& window = root.Add<UI::HouseUI>();
        // The panel starts hidden, and the window keeps the reference through which it can be
        // shown.
        window.panel = dialog.panel.Hidden();
        window.upgradesRoot = dialog.body;
        window.rowPrefab = UpgradeRowTemplate();
    });
}

} // namespace Vardello::Content
