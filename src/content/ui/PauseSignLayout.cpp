/*
 * Builds the sign for a paused game, a backdrop and a card with an icon, a title and a hint, and
 * leaves it hidden. The PauseSign component receives the sign to show.
 */
#include "content/ui/PauseSignLayout.h"

#include "content/ui/kit/Kit.h"
#include "foundation/ui/PauseSign.h"

namespace Vardello::Content {

using namespace Kit;

namespace {

/// Over everything that the game shows, an ad too: nothing moves under it.
constexpr int PauseOrder = Order::Curtain + 100;

} // namespace

void AddPauseSign(SceneObject& parent)
{
    SceneObject& root = parent.AddChild("PauseSign");
    SceneObject& sign = root.AddChild("Sign");
    Node screen = MakeScreen(sign, PauseOrder);
    AddBackdrop(screen);
    Node card = AddImage(screen, "Card", Looks::Glass(48)).Width(860).At(Align::MiddleCenter);
    card.AsColumn(Space::Wide, Align::UpperCenter).Pad(Space::Wide * 2, Space::Wide * 1.5f);
    AddIcon(card, "ui_pause", 200);
    AddLabel(card, Loc("PAUSED_TITLE"), Type::Huge).Named("Title");
    AddParagraph(card, Loc("PAUSED_HINT")).Named("Hint").Tint(Palette::Muted).AlignText(Align::MiddleCenter);
    // The component sits on the root and not on the sign itself, so hiding the sign leaves the
    // component active.
    root.Add<PauseSign>().sign = sign;
    Node(sign).Hidden();
}

} // namespace Vardello::Content
