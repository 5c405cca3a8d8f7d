#pragma once

#include "combat/hits/SplashShape.h"
#include "engine/core/Curve.h"
#include "foundation/Prelude.h"

namespace Engine {
struct Material;
class Mesh;
class MeshRenderer;
} // namespace Engine

namespace Vardello {

/// How a splash looks.
struct SplashLook {
    /// Of the completed shape, when it is held.
    Color fillColor{1, 0.25f, 0.05f, 0.25f};
    /// At the band's outer and inner edge.
    Color endColor = Colors::Red;
    Color startColor = Colors::White;
    /// Of a full circle.
    int segments = 64;
    float yOffset = 0.02f;
    int sortingOrder = 1;
    std::shared_ptr<const Material> overrideMaterial;

    /// The share of the radius at which the band starts.
    float startFraction = 0.25f;
    /// The sweep without curves: how the front speeds up, and how far and how long the rear trails it.
    float easePower = 2;
    float trailingWidth = 0.7f;
    float trailingEasePower = 2;
    /// The sweep with curves: the way of its two edges.
    bool useCurves = false;
    Curve outerCurve = Curve::EaseInOut(0, 0, 1, 1);
    Curve innerCurve = Curve::EaseInOut(0, 0, 1, 1);
};

/// Draws an area attack on the ground as a band that sweeps outwards along its forward axis, and then goes back to its
/// pool; or, on request, loops or stays as a filled shape.
class SplashVisualizer : public Component {
public:
    /// Starts a disc or a sector, whose full opening is angleDeg, at an offset from the anchor.
    void Show(const Transform& anchor, SplashShape splashShape, float radius, float angleDeg, Vec3 localOffset,
              float seconds);
    /// Starts a rectangle that runs forward from there.
    void ShowRectangle(const Transform& anchor, float width, float length, Vec3 localOffset, float seconds);
    void SetWorldPose(Vec3 position, Quat rotation);
    /// Both last until Hide.
    void SetLooping(bool value) { loop = value; }
    void SetHoldOnComplete(bool value) { holdOnComplete = value; }
    /// Returns the object to its pool, or destroys one that has none.
    void Hide();

    SplashLook look;

private:
    /// Distances from the origin.
    struct Band {
        float inner;
        float outer;
    };

    void OnCreate() override;
    void OnLateUpdate() override;

    Band BandAt(float progress) const;
    int SegmentCount() const;
    Vec3 RimDirection(int segment) const;
    void BuildRing(Band band);
    void BuildRectangle(Band band, Color innerColor, Color outerColor);
    void BuildFan();
    void BuildCompletedFill();

    Ref<MeshRenderer> meshRenderer;
    std::shared_ptr<Mesh> mesh;
    SplashShape shape = SplashShape::Sphere;
    /// The radius, or a rectangle's length.
    float reach = 1;
    float opening = 360;
    float rectWidth = 1;
    double startTime = 0;
    float duration = 1;
    bool sweeping = false;
    bool loop = false;
    bool holdOnComplete = false;
};

/// A developer's aid: shows one splash at its own object on demand, to tune the look.
class SplashPreview : public Component {
public:
    void Play();

    SplashShape shape = SplashShape::Sector;
    float radius = 2.5f;
    float angleDeg = 120;
    Vec3 offset;
    float duration = 0.3f;
    bool overrideVisualizerSettings = false;
    SplashLook look{.endColor{1, 0.25f, 0.05f, 0.25f}, .startColor{1, 0.25f, 0.05f, 0.25f}};
};

} // namespace Vardello
