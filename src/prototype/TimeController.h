#pragma once

#include "foundation/Prelude.h"

namespace Vardello::Prototype {

/// Lets a developer slow time down with A, speed it up with S and reset it with D, through the developer's speed.
class TimeController final : public Component {
public:
    /// The change of the time scale per frame while a key is held.
    float difference = 0.01f;

private:
    void OnUpdate() override;
};

} // namespace Vardello::Prototype
