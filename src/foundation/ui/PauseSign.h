#pragma once

#include "foundation/Prelude.h"

namespace Vardello {

/// Shows its sign while the game stands paused because its window has lost the focus, and hides it when the focus is
/// back: a still game would otherwise look frozen. Both generations show theirs through this.
class PauseSign final : public Component {
public:
    /// Built hidden.
    Ref<SceneObject> sign;

private:
    void OnPause(bool paused) override;
};

} // namespace Vardello
