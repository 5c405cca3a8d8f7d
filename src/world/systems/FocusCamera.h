#pragma once

#include "engine/camera/CameraBrain.h"
#include "engine/camera/VirtualCamera.h"
#include "foundation/Prelude.h"

#include <optional>

namespace Vardello::Cameras {

/// The virtual camera that shows places other than the player, and glides from one of them to the next.
/// Its object also holds the VirtualCamera, a CameraFollow and a CameraLookAt.
class FocusCamera : public Component {
public:
    /// How a move is paced; without one the camera jumps.
    using Glide = std::optional<CameraBlend>;

    /// A stand-in that the camera follows, so that it can be moved between targets.
    Ref<SceneObject> trackingTarget;

    VirtualCamera& Shot() const { return Object().Get<VirtualCamera>(); }
    /// In manual mode the camera keeps the pose that it is given.
    void SetManualMode(bool manual);

    /// Looks at the target from the follow offset, and stays on it as it moves.
    void Track(SceneObject& target, Glide glide);
    void TakePose(Vec3 position, Quat rotation, Glide glide);
    /// Forgets its target and any move.
    void Release();

private:
    struct Move {
        CameraBlend pace;
        /// Of the camera in manual mode, else of the tracking target.
        Vec3 fromPosition, toPosition;
        Quat fromRotation, toRotation;
        float elapsed = 0;
    };

    void OnCreate() override;
    void OnUpdate() override;

    void StartManualMove(Vec3 position, Quat rotation, CameraBlend pace);
    void AdvanceMove();

    /// In manual mode, what to track once the move has ended.
    Ref<SceneObject> target;
    std::optional<Move> move;
    bool isManualMode = false;
};

} // namespace Vardello::Cameras
