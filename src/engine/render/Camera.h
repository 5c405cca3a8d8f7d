#pragma once

#include "engine/render/CameraView.h"
#include "engine/render/Lighting.h"
#include "engine/scene/Layers.h"

#include <optional>
#include <span>
#include <vector>

namespace Engine {

class Texture;

/// Draws the world along its object's forward axis, to the screen or to a texture. Screen points are in pixels and
/// viewport points from 0 to 1, both from the lower left corner. Its geometry works without a window.
class Camera : public Component {
public:
    /// The first, in drawing order, of the enabled cameras that draw to the screen; or null.
    static Camera* Main();
    /// The enabled cameras, in drawing order.
    static std::vector<Camera*> All();

    /// The size of the target, or of the screen.
    Vec2i PixelSize() const;
    float Aspect() const;
    /// Its matrices and frustum as it stands now.
    const CameraView& View() const;

    /// The z of the result is the distance in front of the camera, negative behind it.
    Vec3 WorldToViewportPoint(Vec3 point) const;
    Vec3 WorldToScreenPoint(Vec3 point) const;
    /// The smallest rectangle of the screen, in pixels, that holds the points in front of the camera as they are seen;
    /// empty for none.
    Rect ScreenRectOf(std::span<const Vec3> points) const;
    /// The same for the eight corners of the box.
    Rect ScreenRectOf(const Bounds& box) const;
    /// The inverses: z is the distance in front of the camera.
    Vec3 ViewportToWorldPoint(Vec3 point) const;
    Vec3 ScreenToWorldPoint(Vec3 point) const;
    /// Rays start on the near plane.
    Ray ViewportPointToRay(Vec2 point) const;
    Ray ScreenPointToRay(Vec2 point) const;

    /// Vertical, in degrees.
    float fieldOfView = 60;
    bool orthographic = false;
    /// Half the height of an orthographic view.
    float orthographicSize = 5;
    float nearPlane = 0.3f;
    float farPlane = 120;
    LayerMask cullingMask = Layers::All;
    /// What it clears to; without one it draws over what earlier cameras drew.
    std::optional<Color> background = Lighting{}.fogColor;
    /// A Texture::RenderTarget, or null for the screen.
    std::shared_ptr<Texture> target;
    /// Cameras draw from the lowest order up, those with a target first.
    int order = 0;
    /// Replaces SceneLighting for this camera: a portrait's studio light.
    std::optional<Lighting> lighting;

private:
    void OnEnable() override;
    void OnDisable() override;

    Mat4 Projection() const;
    /// Half the width and height of the view at a distance.
    Vec2 HalfExtentAt(float distance) const;

    mutable CameraView view;
    mutable std::uint32_t viewPoseVersion = 0;
};

} // namespace Engine
