#include "content/legacy/ui/LegacyRefusals.h"

#include "legacy/ui/RefusedTapNote.h"

namespace Vardello::Content::Legacy {

using namespace Kit;

void AddRefusedTapNote(Node button)
{
    auto& refusal = button.Add<::Content::Scripts::UI::Helpers::RefusedTapNote>();
    // Over the button's own face, which says nothing while it refuses: above it, the note would lie over the card's
    // text, and it would reach past a card at its edge and so move the card that holds it. A dark pill that reads over
    // the grey of a refusing button, in white, its type shrunk to the button's width; it fades where it stands.
    Node panel = AddImage(button, "Refusal", Looks::Flat(Palette::Ink, 30)).Stretch(6);
    panel.Get<Image>().raycastTarget = false;
    Node note = AddLabel(panel, {}, Type::Outlined(34)).Named("Reason").Stretch(10);
    note.Get<Text>().raycastTarget = false;
    refusal.note = note;
    refusal.panel = panel;
    refusal.rise = 0;
}

} // namespace Vardello::Content::Legacy
