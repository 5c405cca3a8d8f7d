#pragma once

#include "foundation/Prelude.h"

namespace Vardello::Loot {

/// Tosses its object from one point to another along an arc.
class LootParabolaMover final : public Component {
public:
    /// Seconds of flight.
    float duration = 0.45f;

    void Init(Vec3 from, Vec3 to, float arcHeight);
    void ResetForPool();
    bool IsMoving() const { return isActive; }

private:
    void OnUpdate() override;

    Vec3 start;
    Vec3 end;
    float height = 0;
    float t = 0;
    bool isActive = false;
};

} // namespace Vardello::Loot
