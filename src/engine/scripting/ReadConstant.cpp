/*
 * Converts one asset node into a constant value. The general template leaves the work to
 * AssetNode::As, while sprites, audio clips and locations have specialisations that look up,
 * synthesise or assemble the value.
 */
#include "engine/scripting/ReadConstant.h"

#include "engine/audio/Synth.h"
#include "engine/core/Assets.h"
#include "engine/scripting/Kinds.h"
#include "engine/ui/Icons.h"

#include <fmt/format.h>

namespace Engine::Scripting {

template <class T>
T ReadConstant(const AssetNode& node)
{
    return node.As<T>();
}

template <>
Sprite ReadConstant(const AssetNode& node)
{
    const std::string key = node.As<std::string>();
    // Tested before the lookup so that an unknown key fails at its place in the asset.
    if (!Icons::Has(key))
        node.Fail(fmt::format("there is no icon \"{}\"", key));
    return Icons::Find(key);
}

template <>
AudioClipPtr ReadConstant(const AssetNode& node)
{
    // All tones go into one Synth, so the array gives a single clip.
    Synth synth;
    for (const AssetNode& tone : node.Items())
        synth.Add(Tone::Read(tone));
    return std::make_shared<const AudioClip>(synth.Samples());
}

template <>
Location ReadConstant(const AssetNode& node)
{
    node.AllowOnly({"position", "rotation"});
    Location location;
    // An absent member leaves its optional unset, which is not the same as zero: with only
    // "position" given, HasRotation() is false.
    if (node.Has("position"))
        location.position = node.Get<Vec3>("position");
    if (node.Has("rotation"))
        location.rotation = Euler(node.Get<Vec3>("rotation"));
    return location;
}

// The general template's body is visible only in this source, so these instantiations are what
// other sources link to; a further kind needs a line here or a specialisation.
template double ReadConstant(const AssetNode&);
template int ReadConstant(const AssetNode&);
template bool ReadConstant(const AssetNode&);
template std::string ReadConstant(const AssetNode&);
template Color ReadConstant(const AssetNode&);
template Vec3 ReadConstant(const AssetNode&);

} // namespace Engine::Scripting
