/*
 * Draws an area attack as a flat mesh that is rebuilt in each late update while a sweep runs. Show
 * places the object, stores the shape and start time and starts the sweep. OnLateUpdate turns the
 * elapsed time into a progress, BandAt turns that into an inner and an outer distance, and a
 * builder writes the band into the mesh that the renderer shares. When the time is up, the splash
 * loops, freezes as a filled shape, or hides and gives its object back. Hide also resets the
 * looping and holding flags, so they must be set again for each use.
 */
#include "combat/hits/SplashVisualizer.h"

#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "foundation/services/SceneObjectPool.h"

namespace Vardello {

namespace {

// Lower bound for reach, duration and rectangle width. OnLateUpdate divides by the duration and
// BuildRectangle by the reach, so neither may become zero.
constexpr float Tiny = 0.0001f;
/// The band is never thinner than this.
constexpr float Sliver = 0.001f;
// Floor for the easing exponents: with an exponent of 0, pow would return 1 at any progress and
// the front would stand at the rim from the start.
constexpr float Smallest = 0.01f;

} // namespace

// The renderer stays off until Show, so a new or waiting instance draws nothing.
void SplashVisualizer::OnCreate()
{
    mesh = std::make_shared<Mesh>();
    meshRenderer = Object().Add<MeshRenderer>(mesh, Materials::DefaultTransparent());
    meshRenderer->SetEnabled(false);
}

void SplashVisualizer::Show(const Transform& anchor, SplashShape splashShape, float radius, float angleDeg,
                            Vec3 localOffset, float seconds)
{
    SetWorldPose(anchor.Position() + anchor.Rotation() * localOffset, LookRotation(Flat(anchor.Forward())));
    shape = splashShape;
    reach = std::max(radius, Tiny);
    // Only a sector keeps its angle; any other shape gets 360, which SegmentCount takes as a
    // closed circle.
    opening = shape == SplashShape::Sector ? angleDeg : 360;
    duration = std::max(seconds, Tiny);
    startTime = Time::PreciseNow(Clock::Scaled);
    sweeping = true;

    // A reused instance still holds the last band of its former splash, which would show until the
    // next late update.
    mesh->Clear();
    if (look.overrideMaterial)
        meshRenderer->material = look.overrideMaterial;
    meshRenderer->sortingOrder = look.sortingOrder;
    meshRenderer->SetEnabled(true);
}

// The length goes in as the radius, so reach measures the sweep for every shape. The width can
// follow Show because the mesh is first built in OnLateUpdate.
void SplashVisualizer::ShowRectangle(const Transform& anchor, float width, float length, Vec3 localOffset,
                                     float seconds)
{
    Show(anchor, SplashShape::Rectangle, length, 0, localOffset, seconds);
    rectWidth = std::max(width, Tiny);
}

// Detaches the object first, so that the splash stays where it was put instead of moving with a
// parent. The lift by yOffset is along the world's up axis, whatever the rotation.
void SplashVisualizer::SetWorldPose(Vec3 position, Quat rotation)
{
    if (Object().Parent())
        Object().SetParent(nullptr);
    Object().SetPositionAndRotation(position + Axis::Up * look.yOffset, rotation);
}

void SplashVisualizer::Hide()
{
    // The next user of this instance expects a splash that ends by itself.
    sweeping = loop = holdOnComplete = false;
    meshRenderer->SetEnabled(false);
    if (Object().Find<PoolID>())
        SceneObjectPool::Destroy(Object());
    else
        Object().Destroy();
}

void SplashVisualizer::OnLateUpdate()
{
    if (!sweeping)
        return;
    const auto elapsed = static_cast<float>((Time::PreciseNow(Clock::Scaled) - startTime) / duration);
    mesh->Clear();
    if (loop || elapsed < 1) {
        // Repeat matters only for a loop: an elapsed value of 2.3 is the third sweep at progress
        // 0.3. Below 1 it changes nothing.
        const Band band = BandAt(Repeat(elapsed, 1));
        if (shape == SplashShape::Rectangle)
            BuildRectangle(band, look.startColor, look.endColor);
        else
            BuildRing(band);
    } else if (holdOnComplete) {
        BuildCompletedFill();
        // The filled mesh no longer changes, so later updates skip it; it stays visible until
        // Hide.
        sweeping = false;
    } else {
        Hide();
    }
}

SplashVisualizer::Band SplashVisualizer::BandAt(float progress) const
{
    const auto at = [this](float share) { return Lerp(reach * Clamp01(look.startFraction), reach, share); };
    if (look.useCurves) {
        const float front = look.outerCurve.IsEmpty() ? progress : Clamp01(look.outerCurve.Evaluate(progress));
        // An empty inner curve lets the rear follow 0.2 behind the front. The minimum below keeps
        // the rear behind the front even where the curves cross.
        const float rear = look.innerCurve.IsEmpty() ? front - 0.2f : look.innerCurve.Evaluate(progress);
        return {at(std::min(rear, front - Sliver)), at(front)};
    }
    const float front = std::pow(progress, std::max(look.easePower, Smallest));
    const float lag = Clamp01(look.trailingWidth) * std::pow(1 - progress, std::max(look.trailingEasePower, Smallest));
    return {std::min(at(front - lag), at(front) - Sliver), at(front)};
}

// Scales the segments by the opening, so that a sector is as finely divided as a circle: 64
// segments at 120 degrees give 21. The minimums keep a coarse setting from collapsing the shape.
int SplashVisualizer::SegmentCount() const
{
    if (opening >= 359.9f)
        return std::max(look.segments, 6);
    return std::max(RoundToInt(static_cast<float>(look.segments) * opening / 360), 2);
}

// Spreads the opening evenly about the forward axis: at 120 degrees segment 0 points to -60 and
// the last to +60. In a full circle the first and last directions coincide, which closes the ring.
Vec3 SplashVisualizer::RimDirection(int segment) const
{
    const float angle = opening * (static_cast<float>(segment) / static_cast<float>(SegmentCount()) - 0.5f) * DegToRad;
    return {std::sin(angle), 0, std::cos(angle)};
}

// Lays count + 1 vertices along the inner edge and then as many along the outer, so an outer
// vertex has its inner partner's index plus count + 1. With 21 segments the first quad is 0, 22,
// 23, 1. A band that is too thin leaves the mesh empty for this frame.
void SplashVisualizer::BuildRing(Band band)
{
    if (band.outer <= Tiny || band.outer <= band.inner + Tiny)
        return;
    const int count = SegmentCount();
    const auto addEdge = [&](float distance, Color color, float v) {
        for (int i = 0; i <= count; ++i)
            mesh->AddVertex(RimDirection(i) * distance, color, {static_cast<float>(i) / static_cast<float>(count), v});
    };
    addEdge(band.inner, look.startColor, 0);
    addEdge(band.outer, look.endColor, 1);
    for (int i = 0; i < count; ++i)
        mesh->AddQuad(i, count + 1 + i, count + 2 + i, i + 1);
}

void SplashVisualizer::BuildRectangle(Band band, Color innerColor, Color outerColor)
{
    // Clamping keeps the quad inside the rectangle and at least Tiny deep. Texture v is the
    // distance over the reach, so the texture stays fixed to the ground while the band moves
    // across it.
    const float near = Clamp(band.inner, 0.f, reach - Tiny);
    const float far = Clamp(band.outer, near + Tiny, reach);
    const float side = rectWidth / 2;
    mesh->AddVertex({-side, 0, near}, innerColor, {0, near / reach});
    mesh->AddVertex({side, 0, near}, innerColor, {1, near / reach});
    mesh->AddVertex({side, 0, far}, outerColor, {1, far / reach});
    mesh->AddVertex({-side, 0, far}, outerColor, {0, far / reach});
    // Near left, far left, far right, near right: the same winding as the quads of BuildRing, so
    // both face the same way.
    mesh->AddQuad(0, 3, 2, 1);
}

void SplashVisualizer::BuildFan()
{
    const int count = SegmentCount();
    mesh->AddVertex({}, look.fillColor, Vec2(0.5f));
    for (int i = 0; i <= count; ++i) {
        const Vec3 direction = RimDirection(i);
        // Maps the rim onto a circle of radius 0.5 about the texture's centre, whatever the reach.
        mesh->AddVertex(direction * reach, look.fillColor, Vec2(0.5f) + Vec2(direction.x, direction.z) / 2.f);
    }
    for (int i = 0; i < count; ++i)
        mesh->AddTriangle(0, i + 1, i + 2);
}

void SplashVisualizer::BuildCompletedFill()
{
    if (shape == SplashShape::Rectangle)
        BuildRectangle({0, reach}, look.fillColor, look.fillColor);
    else
        BuildFan();
}

// Makes a new object on each call. Looping and holding are left off, so each preview removes
// itself after its sweep.
void SplashPreview::Play()
{
    auto& visualizer = SceneObject::Create("SplashPreview_Instance").Add<SplashVisualizer>();
    if (overrideVisualizerSettings) {
        visualizer.look = look;
        visualizer.look.segments = std::max(look.segments, 6);
    }
    visualizer.Show(Object(), shape, std::max(radius, Smallest), angleDeg, offset, std::max(duration, Smallest));
}

} // namespace Vardello
