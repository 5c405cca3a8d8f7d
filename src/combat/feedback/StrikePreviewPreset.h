#pragma once

#include "foundation/Prelude.h"

#include <string>
#include <vector>

namespace Vardello::Combat {

class ComboPreviewer;

/// The root of a preview stage: where the camera stands, who performs, and where effects can appear.
class StrikePreviewPreset : public Component {
public:
    struct VfxRootData {
        std::string rootName;
        Ref<SceneObject> root;
    };

    /// The stage itself for an empty name, and also, with a warning, for one that no anchor has.
    SceneObject& FindVfxRoot(std::string_view rootName) const;

    Ref<SceneObject> cameraTransform;
    Ref<ComboPreviewer> comboPreviewer;
    std::vector<VfxRootData> vfxRoots;
};

} // namespace Vardello::Combat
