#pragma once

#include "foundation/Prelude.h"

namespace Vardello {

/// Lets a thrown piece of a crate lie for a while, then shrinks it away and destroys it.
class CratePieceDebris final : public Component {
public:
    /// Shrinking takes the last so many seconds of the lifetime.
    void Init(float lifetime, float shrink);

private:
    void OnUpdate() override;

    float holdTime = 0;
    float shrinkTime = 0;
    float elapsed = 0;
    Vec3 baseScale{1};
};

} // namespace Vardello
