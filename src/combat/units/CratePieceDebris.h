#pragma once

#include "foundation/Prelude.h"

#include <vector>

namespace Engine {
class RigidBody;
}

namespace Vardello {

/// The children that a breakable object has now.
std::vector<Ref<SceneObject>> PiecesOf(const SceneObject& whole);
/// Frees a piece from its parent, to tumble as the box around its mesh.
RigidBody& BreakOff(SceneObject& piece, float mass);

/// Lets a thrown piece of a crate lie for a while, then shrinks it away and destroys it.
class CratePieceDebris final : public Component {
public:
    /// Shrinking takes the last so many seconds of the lifetime.
    void Init(float lifetime, float shrink);

private:
    void OnUpdate() override;

    float holdTime = 0;
    float shrinkTime = 1;
    float elapsed = 0;
    Vec3 baseScale{1};
};

} // namespace Vardello
