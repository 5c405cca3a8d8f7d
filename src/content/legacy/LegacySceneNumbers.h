#pragma once

#include "content/world/Entries.h"

#include <optional>
#include <string_view>

// Reading the numbers of legacy/scene.json, each refused at start with its file and place when out of its range.
namespace Vardello::Content {

/// A number member that may be 0 but not below, such as a delay or a start time; without a fallback it must be
/// present.
template <class T>
T ReadNotNegative(const AssetNode& node, std::string_view member, std::optional<T> fallback = {})
{
    const T value = fallback ? node.Get<T>(member, *fallback) : node.Get<T>(member);
    if (value < 0)
        node[member].Fail("must not be below 0");
    return value;
}

/// The tuning of one of the older scene's systems: the member of that name in legacy/scene.json's "systems".
AssetNode LegacySystemTuning(std::string_view system);

} // namespace Vardello::Content
