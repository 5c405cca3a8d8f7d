/*
 * Builds the slot machine: a cabinet with a ring of bulbs, a marquee and a window of reels, with
 * the spin button in a row beneath it. AddSlotMachine makes the parts in turn and stores them in
 * the trainer window and in the celebration component, which sits on the machine. Reels, symbols
 * and bulbs are handed over as templates, for the components to make copies of. The order of the
 * calls matters, because later parts are drawn over earlier ones and some fields are read right
 * after they are filled.
 */
#include "content/ui/SlotMachineLayout.h"

#include "content/ui/kit/Kit.h"
#include "content/ui/kit/ScrollGrids.h"
#include "engine/tween/SequencePlayer.h"
#include "foundation/ui/Styles.h"
#include "ui/hud/effects/PressBounceEffect.h"
#include "ui/screens/slot_trainer/SlotCelebration.h"
#include "ui/screens/slot_trainer/SlotLights.h"
#include "ui/screens/slot_trainer/SlotReels.h"
#include "ui/screens/slot_trainer/SlotSpinButton.h"
#include "ui/screens/slot_trainer/SlotTrainerWindow.h"

namespace Vardello::Content {

using namespace Kit;
using namespace UI::SlotTrainer;

namespace {

constexpr Vec2 CabinetSize{1020, 680};
// The depth of the cabinet's lower edge. It takes 18 off the front's height, so what is centred on
// the front sits 9 above the middle of the whole.
constexpr float CabinetLip = 18;
/// From the cabinet's edge to the middle of the bulbs, and to what they surround.
constexpr float BulbInset = 42;
// Bulbs of 40 around a line at 42 reach in to 62, which leaves 16 free before the face.
constexpr float FaceInset = 78;
constexpr float MarqueeHeight = 108;
constexpr Vec2 ReelSize{270, 360};
// With a reel of 360, one symbol shows whole in the middle and 82 is left above and below it for
// parts of its neighbours.
constexpr float SymbolHeight = 196;
constexpr float ReelRadius = 26;

Template SymbolTemplate()
{
    return Template("SpinSymbolView", [](SceneObject& root) {
        root.Add<SpinSymbolView>().symbolIcon = AddIcon(Node(root).Size(ReelSize.x, SymbolHeight), {}, 178);
    });
}

Template ReelTemplate()
{
    return Template("SlotSpinView", [](SceneObject& root) {
        Node drum = Node(root).Size(ReelSize.x, ReelSize.y).Look(Looks::Flat(Color::Hex(0xFFFAEE), ReelRadius));
        auto& grid = AddScrollGrid<VerticalGridScroll>(drum, "Strip", SymbolTemplate(), 0);
        grid.SetFixedColumns(1);
        // A spare row beyond those in view, so that a symbol is there when the strip moves on.
        grid.extraBufferRows = 1;
        // The strip takes no touches, so the player can't drag a reel by hand. The clip rounds it
        // off like the drum.
        Node strip = Node(grid.Object()).Clip(ReelRadius).BlockTouches(false);
        root.Add<SlotSpinView>().symbolsGrid = grid;

        // The shade of the drum's curve.
        const Color shade = Color::Hex(0x3A1E66, 0.7f);
        const Color none = shade.WithAlpha(0);
        AddImage(strip, "Top", Box{.top = shade, .bottom = none}).Size(ReelSize.x, 100).At(Align::UpperCenter);
        AddImage(strip, "Bottom", Box{.top = none, .bottom = shade}).Size(ReelSize.x, 100).At(Align::LowerCenter);
        // On the drum and not on the strip, since it reaches 1 past the edge, where the strip's
        // clip would cut it off.
        AddImage(drum, "Rim", Looks::Ring(Palette::Ink, 5, ReelRadius)).Stretch(-1);
    });
}

Template BulbTemplate()
{
    return Template("SlotLightBulbView", [](SceneObject& root) {
        // The unlit bulb. It is always there, and the light fades in and out on top of it.
        Node(root).Look(Looks::Pill({Color::Hex(0xD98A3D), Color::Hex(0x9C4A22), {}}));
        // Alpha 0 starts the bulb dark and also gives the node the CanvasGroup that both sequences
        // fade.
        Node light = AddNode(root, "Light").Stretch().Alpha(0);
        // Goes 38 past the bulb on each side, so a bulb of 40 has a halo 116 across.
        AddImage(light, "Halo", Looks::Glow(Color::Hex(0xFFE26A), 44)).Stretch(-38);
        AddImage(light, "Glass", Box{.radius = Box::Round, .top = Colors::White, .bottom = Color::Hex(0xFFF3A0)})
            .Stretch(1);

        auto& glow = light.Get<CanvasGroup>();
        auto& view = root.Add<SlotLightBulbView>();
        view.onSequencer = root.Add<SequencePlayer>();
        // Begins at 0.4 and not at 0, so the bulb seems to light at once.
        view.onSequencer->steps = {SequenceStep::Fade(glow, 0.4f, 1, 0.04f)};
        // The afterglow gives the chase a tail.
        view.offSequencer = root.Add<SequencePlayer>();
        view.offSequencer->steps = {SequenceStep::Fade(glow, 1, 0, 0.55f)};
    });
}

/// Clockwise from the upper left corner.
SlotLights& AddLights(Node cabinet)
{
    struct Side {
        Vec2 from, to;
        int bulbs;
    };
    // Half of 1020 by 662, less the inset of 42, gives 468 by 289: the upper right corner of the
    // bulbs' ring, counted from its middle.
    const Vec2 half = (CabinetSize - Vec2(0, CabinetLip)) / 2.f - BulbInset;
    const Vec2 upperLeft(-half.x, half.y);
    // Each side starts where the one before it ends. The gaps are nearly alike: 936 / 9 = 104
    // along the top and bottom, 578 / 6 = about 96 at the sides.
    const Side sides[] = {{upperLeft, half, 9}, {half, -upperLeft, 6}, {-upperLeft, -half, 9}, {-half, upperLeft, 6}};

    // Raised by half the lip, 9, to the middle of the front.
    Node ring = AddNode(cabinet, "Lights").CenterAt(Align::MiddleCenter, 0, CabinetLip / 2);
    auto& lights = ring.Add<SlotLights>();
    lights.lightBulbTemplate = BulbTemplate();
    for (const Side& side : sides) {
        for (int i = 0; i < side.bulbs; ++i) {
            // The fraction stops short of 1, so a side leaves its last corner to the next one and
            // no corner gets two bulbs. On the top side the second bulb stands at -468 + 104 =
            // -364.
            const Vec2 place = Lerp(side.from, side.to, static_cast<float>(i) / static_cast<float>(side.bulbs));
            lights.lightBulbsPlaceholders.push_back(
                AddNode(ring, "Socket").Size(40).CenterAt(Align::MiddleCenter, place.x, place.y));
        }
    }
    return lights;
}

Style& ColorByCombo(Node label)
{
    // The keys name the combinations and must agree with the names the celebration uses. Each call
    // makes a style of its own, so the two labels can be coloured apart.
    return AddStyle<TmpTextColorStyle>(label.Object(), {{"None", Palette::Muted},
                                                        {"Pair", Palette::Info},
                                                        {"Triple", Palette::Good},
                                                        {"StatJackpot", Palette::Gold},
                                                        {"EnergyJackpot", Palette::Gold}});
}

Box Recess(float radius)
{
    Box look = Looks::Tile(Tones::Night, radius);
    // Darker at the top than at the bottom and without depth, the reverse of a raised look, so the
    // surface seems sunk into the cabinet.
    look.top = Color::Hex(0x1B1248);
    look.bottom = Color::Hex(0x33207A);
    look.outlineColor = Tones::Gold.light;
    look.outline = 6;
    look.depth = 0;
    return look;
}

void AddMarquee(Node face, SlotCelebration& celebration)
{
    Node marquee = AddImage(face, "Marquee", Recess(34)).FillWidth().Height(MarqueeHeight).AsRow().Pad(Space::Wide, 0);
    Node multiplier = AddLabel(marquee, {}, Type::Title).Named("Multiplier");
    celebration.comboMultiplierText = multiplier;
    celebration.comboMultiplierColorStyle = ColorByCombo(multiplier);
    Node sentence = AddLabel(marquee, {}, Type::Outlined(46)).Named("Result");
    celebration.comboResultText = sentence;
    celebration.comboResultColorStyle = ColorByCombo(sentence);
    Node invitation = AddLabel(marquee, Loc("SLOT_TRAINING_INVITATION"), Type::Outlined(46));
    // Stretched over the whole marquee, it lies in the same place as the multiplier and the
    // result. Nothing is hidden here; the celebration has references to all three.
    celebration.invitation = invitation.Tint(Palette::Gold).Stretch(Space::Gap);
}

void AddReelWindow(Node face, SlotTrainerWindow& window)
{
    // Takes the height left under the marquee. The face is 864 wide, so three reels of 270 with
    // gaps of 12 would need 834 of it.
    Node well = AddImage(face, "ReelWindow", Recess(40)).Fill();
    window.reels = AddRow(well, 12).Named("Reels").At(Align::MiddleCenter).Add<SlotReels>();
    window.reels->slotSpinViewTemplate = ReelTemplate();
    // The two marks of the pay line.
    AddIcon(well, "slot_pay_line", 84).CenterAt(Align::MiddleLeft, 12, 0);
    // The same picture turned half round, with the offset mirrored, so that the marks face each
    // other.
    AddIcon(well, "slot_pay_line", 84).CenterAt(Align::MiddleRight, -12, 0).Rotate(180);
}

/// Rays behind the cabinet, and the word that slams down over its top.
SequencePlayer& AddJackpotFanfare(Node machine)
{
    Node rays = AddSunburst(machine, 2600).Alpha(0);
    // The rays are made after the cabinet and have to be moved behind it; the banner stays in
    // front.
    rays.Object().SetAsFirstSibling();

    // Fading and scaling act on this outer node, so the plate keeps its own tilt.
    Node banner = AddNode(machine, "Jackpot").CenterAt(Align::UpperCenter, 0, 90).Alpha(0);
    AddSunburst(banner, 1100, Palette::Gold.WithAlpha(0.8f));
    Node plate = AddImage(banner, "Plate", Looks::Raised(Tones::Purple, 64)).AsRow().Pad({50, 50, 16, 30}).Rotate(4);
    AddIcon(plate, "ui_star", 110);
    AddLabel(plate, Loc("SLOT_TRAINING_JACKPOT"), Type::Huge).Tint(Palette::Gold);
    AddIcon(plate, "ui_star", 110);

    auto& fanfare = banner.Add<SequencePlayer>();
    auto& word = banner.Get<CanvasGroup>();
    auto& light = rays.Get<CanvasGroup>();
    // Joined steps run along with the one before. The entrance lasts 0.7, the slow swell 0.9 and
    // the exit 0.5, about 2.1 in all. Each step names its starting value and both groups end at 0,
    // so the fanfare can be played again.
    fanfare.steps = {
        SequenceStep::Fade(word, 0, 1, 0.1f),
        SequenceStep::Fade(light, 0, 1, 0.2f).Joined(),
        SequenceStep::Scale(banner, Vec3(0.2f), Vec3(1), 0.7f, Ease::OutElastic).Joined(),
        SequenceStep::Scale(banner, Vec3(1), Vec3(1.07f), 0.9f, Ease::InOutSine),
        SequenceStep::Fade(word, 1, 0, 0.3f),
        SequenceStep::Fade(light, 1, 0, 0.5f).Joined(),
    };
    return fanfare;
}

/// From the middle of the reels, and strong enough to fill a screen of this size.
void AddFountain(Node machine, SlotCelebration& celebration)
{
    // The lip moves the middle of the reels up and the marquee moves it down: (18 - 108) / 2 =
    // -45.
    Node spout = AddNode(machine, "Fountain").CenterAt(Align::MiddleCenter, 0, (CabinetLip - MarqueeHeight) / 2);
    celebration.fountain = spout.Add<IconFountain>();
    celebration.fountain->fountainLifetime = 1.7f;
    // A jackpot gets three waves, a pair a single smaller one.
    celebration.jackpotWaves = {{24, 2300, 0}, {12, 1900, 0.2f}, {8, 1500, 0.45f}};
    celebration.pairWaves = {{8, 1400, 0}};
}

SlotSpinButton& AddSpinButton(Node row)
{
    constexpr float Radius = 60;
    Node face = AddImage(row, "Spin", Looks::Raised(Tones::Green, Radius)).Size(620, 170).At(Align::MiddleCenter);
    // A scale of 1 switches off the button's own shrinking, so that it doesn't add to the
    // PressBounceEffect.
    face.AsRow(28).Pad({40, 40, 4, 20}).AsButton().Get<Button>().pressedScale = 1;
    face.Add<PointerRelay>();
    face.Add<UI::Util::PressBounceEffect>();

    auto& button = face.Add<SlotSpinButton>();
    // Both looks use the same radius as the face, so a change of state alters the colour and not
    // the shape.
    button.spinButtonSpriteStyle =
        AddStyle<ImageSpriteStyle>(face.Object(), {{"can_train", Looks::Raised(Tones::Primary, Radius)},
                                                   {"cant_train", Looks::Raised(Tones::Disabled, Radius)}});
    button.caption = AddLabel(face, Loc("SLOT_TRAINING_SPIN"), Type::Outlined(78));
    button.spinCostText = AddLabel(face, {}, Type::Title).Named("Cost");
    return button;
}

} // namespace

// Returns the row under the machine, which already holds the spin button, so that the caller can
// add to it.
Node AddSlotMachine(Node column, SlotTrainerWindow& window)
{
    Node machine = AddNode(column, "Machine").Size(CabinetSize.x, CabinetSize.y);
    auto& celebration = machine.Add<SlotCelebration>();
    window.celebration = celebration;

    Box body = Looks::Raised({Color::Hex(0xF23A52), Color::Hex(0xBE1A48), Color::Hex(0x7A1240)}, 56);
    // The bulbs and the face are placed by this same constant, so the drawn edge must keep to it.
    body.depth = CabinetLip;
    body.gloss = 0;
    Node cabinet = AddImage(machine, "Cabinet", body).Stretch();
    // The cabinet shakes with its lights, face and flash, while the fanfare and the fountain hang
    // on the machine and stay still.
    celebration.jackpotShakeTarget = cabinet;
    window.lights = AddLights(cabinet);

    // The bottom inset includes the lip, 78 + 18 = 96, which leaves a face of 864 by 506.
    Node face = AddNode(cabinet, "Face").StretchX(FaceInset, FaceInset).StretchY(FaceInset, FaceInset + CabinetLip);
    AddMarquee(face.AsColumn(Space::Tight), celebration);
    AddReelWindow(face, window);
    // Must come after AddReelWindow, which makes the reels and fills this field of the window.
    celebration.reels = window.reels;

    Box flash = Looks::Flat(Colors::White, 110);
    flash.softness = 70;
    // Larger than the cabinet, so that its soft edge falls mostly outside. Made after the face to
    // cover it, and clear until the celebration lights it.
    Node overlay = AddImage(cabinet, "JackpotFlash", flash).StretchX(-60, -60).StretchY(-80, -80);
    celebration.jackpotFlashOverlay = overlay.Tint(Colors::Clear);
    celebration.jackpotFanfare = AddJackpotFanfare(machine);
    // Added last, so that the icons fly in front of the jackpot banner.
    AddFountain(machine, celebration);

    Node controls = AddNode(column, "Controls").FillWidth().Height(170);
    window.spinButton = AddSpinButton(controls);
    return controls;
}

} // namespace Vardello::Content
