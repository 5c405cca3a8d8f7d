#include "content/legacy/ui/LegacyRefusals.h"

#include "legacy/ui/RefusedTapNote.h"

namespace Vardello::Content::Legacy {

using namespace Kit;

void AddRefusedTapNote(Node button)
{
    auto& refusal = button.Add<::Content::Scripts::UI::Helpers::RefusedTapNote>();
    // Above the button rather than on it, so that the finger that tapped does not hide it, on a dark pill that reads
    // over whatever lies behind; white, since a refusing button draws all of itself grey.
    Node panel = AddImage(button, "Refusal", Looks::Flat(Palette::Ink, 30)).AsRow().Pad(Space::Gap, Space::Tight);
    panel.At(Align::UpperCenter, 0, 64);
    panel.Get<Image>().raycastTarget = false;
    Node note = AddLabel(panel, {}, Type::Outlined(36)).Named("Reason");
    note.Get<Text>().raycastTarget = false;
    refusal.note = note;
    refusal.panel = panel;
}

} // namespace Vardello::Content::Legacy
