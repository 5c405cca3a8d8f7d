/*
 * Fills a text's placeholders from the main context and the extra ones, listed in that order.
 */
#include "foundation/ui/Styles.h"

#include "foundation/ui/ViewContext.h"

namespace Tallomer::StyleComponents {

std::string TextStyle::Formatted(std::string_view text) const
{
    std::vector<ViewContext*> contexts{context.Get()};
    contexts.insert(contexts.end(), extraContexts.begin(), extraContexts.end());
    return ViewBinding::Format(text, contexts);
}

void TextLocalizeStyle::Write(Engine::Text& label, const std::string& key)
{
    // With id 7, "item_{id}" is localised as "item_7", and the resulting text is filled again.
    label.SetText(Formatted(ViewBinding::Localize(Formatted(key))));
}

} // namespace Tallomer::StyleComponents
