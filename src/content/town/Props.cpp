/*
 * Looks a kind up family by family; a name listed twice yields the entry of the earlier family.
 */
#include "content/town/Props.h"

namespace Vardello::Content {

const Prop* FindProp(std::string_view kind)
{
    for (const std::span<const Prop> family : {GardenProps(), StreetProps(), MonumentProps()})
        if (const auto prop = std::ranges::find(family, kind, &Prop::kind); prop != family.end())
            return &*prop;
    return nullptr;
}

} // namespace Vardello::Content
