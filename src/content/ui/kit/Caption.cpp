/*
 * Writes a key's text into the Text beside it when created and at each locale change, for as long
 * as that Text still holds what was last written.
 */
#include "content/ui/kit/Caption.h"

#include "engine/core/Localisation.h"
#include "engine/ui/Text.h"

namespace Vardello::Kit {

void LocalisedLabel::Refresh()
{
    auto& label = Object().Get<Text>();
    // Both are empty at first, as AddLabel creates a keyed label without text, so the first call
    // gets through.
    if (label.GetText() != written)
        return;
    const std::optional<std::string> text = Localisation::Find("Main", key);
    if (!text)
        Log::Error("[Kit] No text for the key '{}' of '{}'", key, Object().Path());
    written = text.value_or(key);
    label.SetText(written);
}

void LocalisedLabel::OnCreate()
{
    Refresh();
    Localisation::OnLocaleChanged().Subscribe(*this, &LocalisedLabel::Refresh);
}

} // namespace Vardello::Kit
