#pragma once

#include "foundation/Prelude.h"

namespace Vardello::Mediation::Facebook {

/// Initialises the social service, unless that has been done, and reports the launch to it.
class FacebookInitializer final : public Component {
public:
    /// The start-up hook, after the first scene.
    static void Bootstrap();

private:
    void OnCreate() override;

    static void OnInitComplete();
};

} // namespace Vardello::Mediation::Facebook
