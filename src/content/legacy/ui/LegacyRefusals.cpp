#include "content/legacy/ui/LegacyRefusals.h"

#include "legacy/ui/RefusedTapNote.h"

namespace Vardello::Content::Legacy {

using namespace Kit;

namespace {

/// The dark pill of a button's note, still to be sized and placed, that reads over the grey of a refusing button.
Node AddNotePanel(Node button)
{
    Node panel = AddImage(button, "Refusal", Looks::Flat(Palette::Ink, 30));
    panel.Get<Image>().raycastTarget = false;
    return panel;
}

/// Gives the button its note in white on the panel, its type shrunk to the panel's width; it fades where it stands.
void AddNote(Node button, Node panel, float typeSize, float inset)
{
    auto& refusal = button.Add<::Content::Scripts::UI::Helpers::RefusedTapNote>();
    Node note = AddLabel(panel, {}, Type::Outlined(typeSize)).Named("Reason").Stretch(inset);
    note.Get<Text>().raycastTarget = false;
    refusal.note = note;
    refusal.panel = panel;
    refusal.rise = 0;
}

} // namespace

void AddRefusedTapNote(Node button)
{
    // Over the button's own face, which says nothing while it refuses: above it, the note would lie over the card's
    // text, and it would reach past a card at its edge and so move the card that holds it.
    AddNote(button, AddNotePanel(button).Stretch(6), 34, 10);
}

void AddRefusedTapNoteBeside(Node button)
{
    constexpr float Gap = 16;
    constexpr Vec2 Size{300, 84};
    Node panel = AddNotePanel(button).Size(Size.x, Size.y).CenterAt(Align::MiddleLeft, -Gap - Size.x / 2, 0);
    AddNote(button, panel, 38, 12);
}

} // namespace Vardello::Content::Legacy
