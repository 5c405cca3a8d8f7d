#pragma once

#include "foundation/Prelude.h"

namespace Vardello::Mediation::Adjust {

/// Initialises the attribution service with the setting "attributionToken"; a debug build uses its sandbox.
class AdjustService final : public Component {
public:
    /// The start-up hook, before the first scene.
    static void Bootstrap();

private:
    void OnCreate() override;
};

} // namespace Vardello::Mediation::Adjust
