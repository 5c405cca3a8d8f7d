/*
 * Turns a variant's name into its position and applies that position; a composed style then passes
 * names on to its targets, which go through the same steps.
 */
#include "foundation/ui/Style.h"

#include "engine/core/Log.h"
#include "engine/reactive/ReactiveNode.h"

namespace Tallomer::StyleComponents {

using namespace Engine;

void Style::Apply(std::string_view styleName, bool link)
{
    if (!IsEnabled())
        return;
    // Lives to the end of the call, so without link it covers both the reading of the names and
    // the applying.
    std::optional<NoWatch> noWatch;
    if (!link)
        noWatch.emplace();

    const std::vector<std::string> names = StyleNames();
    auto match = std::ranges::find(names, styleName);
    if (match == names.end()) {
        Log::Error(GetStyleNotExistError(styleName));
        // With no variants this is still position 0, which ApplyAt has to cope with.
        match = names.begin();
    }
    ApplyAt(static_cast<int>(match - names.begin()));
}

std::string Style::GetStyleNotExistError(std::string_view styleName) const
{
    return fmt::format("No style with name '{}' at '{}'", styleName, Object().Name());
}

void Style::LogMissingTarget() const
{
    Log::Error("Style target is null on '{}'", Object().Name());
}

void Style::LogMissingIndex(int styleIndex) const
{
    Log::Error("No style with index '{}' at '{}'", styleIndex, Object().Name());
}

std::vector<std::string> StyleCompose::StyleNames() const
{
    std::vector<std::string> names;
    for (const StyleData& entry : data)
        names.push_back(entry.name);
    return names;
}

void StyleCompose::ApplyAt(int styleIndex)
{
    // Of three variants, index 5 is logged and applies the first; with none, index 0 is logged and
    // nothing is applied.
    if (styleIndex < 0 || styleIndex >= std::ssize(data)) {
        LogMissingIndex(styleIndex);
        styleIndex = 0;
    }
    if (data.empty())
        return;
    for (const auto& [target, style] : data[styleIndex].styles) {
        // Linked, so the target adds no guard of its own, and the outer call alone decides whether
        // reads are followed.
        if (target)
            target->Apply(style, true);
        else
            Log::Error("Null child at '{}'", Object().Name());
    }
}

} // namespace Tallomer::StyleComponents
