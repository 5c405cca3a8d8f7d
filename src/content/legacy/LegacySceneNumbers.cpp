/*
 * Looks up a system's tuning node through Assets::Load, holding nothing between calls.
 */
#include "content/legacy/LegacySceneNumbers.h"

namespace Vardello::Content {

AssetNode LegacySystemTuning(std::string_view system)
{
    return Assets::Load("legacy/scene.json")["systems"][system];
}

} // namespace Vardello::Content
