/*
 * Resolves an anchor's name to an object of the stage, and falls back to the stage so that callers
 * get a usable reference.
 */
#include "combat/feedback/StrikePreviewPreset.h"

#include <algorithm>

namespace Vardello::Combat {

SceneObject& StrikePreviewPreset::FindVfxRoot(std::string_view rootName) const
{
    if (rootName.empty())
        return Object();
    const auto anchor = std::ranges::find(vfxRoots, rootName, &VfxRootData::rootName);
    // The first entry with the name counts. One whose object is unset or gone is treated like an
    // unknown name.
    if (anchor != vfxRoots.end() && anchor->root)
        return *anchor->root;
    Log::Warning("[StrikePreviewPreset] VFX root '{}' not found, using preset root", rootName);
    return Object();
}

} // namespace Vardello::Combat
