/*
 * Builds the round combo buttons: one for a combo, with cooldown and upgrade badge, and one for an
 * empty slot. Both begin with AddDesign, which puts a square of fixed size and a scaler on the
 * root, so everything inside can use plain measures whatever the size of the slot. The templates
 * then add the view to the root and give it the parts that it changes.
 */
#include "content/ui/ComboButtons.h"

#include "content/ui/ComboParts.h"
#include "content/ui/kit/Kit.h"
#include "foundation/ui/Styles.h"
#include "ui/hud/combos/ComboSlotView.h"
#include "ui/hud/effects/UIViewAutoScaler.h"

namespace Vardello::Content {

using namespace Kit;
using namespace UI::Combos;

namespace {

// The side of the square in which all the measures below are given.
constexpr float DesignSize = 200;

// The root's size and the scaler's reference must both equal DesignSize, or the parts would be
// scaled wrongly.
Node AddDesign(SceneObject& root)
{
    Node design = AddNode(Node(root).Size(DesignSize), "Design");
    root.Add<UI::UIViewAutoScaler>().referenceSize = Vec2(DesignSize);
    return design;
}

/// A button that keeps its colours while it cannot be pressed.
Node AddFace(Node design, Sprite look)
{
    Node face = AddImage(design, "Button", std::move(look)).Stretch().AsButton();
    face.Get<Button>().greyWhenDisabled = false;
    return face;
}

} // namespace

Node AddComboButtonFace(SceneObject& root, Sprite look)
{
    return AddFace(AddDesign(root), std::move(look));
}

Node AddEmptyComboSocket(SceneObject& root)
{
    Box socket = Looks::Glass(Box::Round);
    // Equal top and bottom colours turn the glass gradient into one flat shade.
    socket.top = socket.bottom = Palette::Ink.WithAlpha(0.38f);
    socket.outline = 6;
    // Replaces the full stretch with an inset of 12 a side, which leaves a socket of 176 in the
    // design of 200.
    Node face = AddComboButtonFace(root, socket).Stretch(12);
    AddImage(face, "Socket", Looks::Ring(Palette::Light.WithAlpha(0.2f), 6)).Size(64);
    return face;
}

Template ComboSlotViewTemplate()
{
    return Template("ComboSlotView", [](SceneObject& root) {
        Node design = AddDesign(root);
        auto& view = root.Add<ComboSlotView>();
        // The negative inset lets the glow reach 48 past each side, and it comes before the face
        // so that it lies behind.
        view.cdReadyGlow = AddImage(design, "Glow", Looks::Glow(Color::Hex(0xFFF6C8), 50)).Stretch(-48);

        // The face starts without a sprite, since the rarity style below supplies one.
        Node face = AddFace(design, {});
        view.button = face;
        view.eventTrigger = face.Add<PointerRelay>();
        view.backgroundStyle =
            AddRarityStyle<ImageSpriteStyle>(face, [](const Tone& tone) { return Looks::Raised(tone, Box::Round); });
        view.icon = AddIcon(face, {}, 136).At(Align::MiddleCenter, 0, 6);

        Node shade = AddRadialFill(face, "Cooldown", Looks::Flat(Palette::Dim, Box::Round)).Stretch(4);
        view.cooldownFill = shade;
        view.cooldownFill->SetFill(FillMethod::Radial, FillOrigin::Top, false);
        view.cdSeparator = AddImage(shade, "Needle", Looks::Flat(Palette::Light.WithAlpha(0.85f), 3)).Size(5, 94);
        // The pivot sits in the middle of the needle's upper end, so it swings about that end. Its
        // length of 94 stays just within the shade's radius of (200 - 2 × 4) / 2 = 96.
        view.cdSeparator->SetPivot({0.5f, 1});
        view.cooldownText = AddLabel(face, {}, Type::Outlined(84)).Named("Seconds").Stretch(20);

        Node badge = AddIcon(design, "Upgrade_notif", 62).Named("Upgradable").CenterAt(Align::UpperRight, -28, -28);
        badge.Add<Pulse>();
        view.notifyView = badge;
    });
}

Template ComboEmptySlotViewTemplate()
{
    return Template("ComboEmptySlotView", [](SceneObject& root) {
        Node face = AddEmptyComboSocket(root);
        auto& view = root.Add<ComboEmptySlotView>();
        view.button = face;
        view.lockedOverlay = AddIcon(face, "lock_icon", 88).Named("Lock");
    });
}

} // namespace Vardello::Content
