#pragma once

#include "engine/core/Assets.h"
#include "foundation/Prelude.h"

// Reading the members that the entries of level and quest files have in common.
namespace Vardello::Content {

/// A new child at the entry's "position" and optional "yaw".
SceneObject& AddPlaced(SceneObject& parent, std::string name, const AssetNode& entry);

/// The text of the node, which must be a key of the Consts class.
template <class Names>
std::string ReadKey(const AssetNode& node)
{
    const auto key = node.As<std::string>();
    if (!Names::Contains(key))
        node.Fail("names \"" + key + "\", which the game's list of such keys lacks");
    return key;
}

/// The same of a member; empty when it is absent.
template <class Names>
std::string ReadOptionalKey(const AssetNode& node, std::string_view member)
{
    return node.Has(member) ? ReadKey<Names>(node[member]) : std::string();
}

/// A number member that must be above 0; without a fallback it must be present.
template <class T>
T ReadPositive(const AssetNode& node, std::string_view member, std::optional<T> fallback = {})
{
    const T value = fallback ? node.Get<T>(member, *fallback) : node.Get<T>(member);
    if (value <= 0)
        node[member].Fail("must be above 0");
    return value;
}

} // namespace Vardello::Content
