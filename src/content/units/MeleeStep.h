#pragma once

#include "foundation/Prelude.h"

namespace Vardello {
class Unit;
}

namespace Vardello::Content {

/// Enemies strike from well beyond arm's length. For the look of it only, this carries the model below its object up
/// to the target while a blow is aimed at that, and back afterwards.
class MeleeStep final : public Component {
public:
    Ref<Unit> fighter;

private:
    void OnEnable() override;
    void OnUpdate() override;

    float WantedStep() const;

    float step = 0;
    float speed = 0;
};

} // namespace Vardello::Content
