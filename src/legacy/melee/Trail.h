#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/render/Material.h"
#include "engine/scene/Layers.h"

#include <memory>
#include <vector>

namespace Engine {
class Character;
class SceneObject;
class StripRenderer;
} // namespace Engine

namespace Melee {

class Skill;
class Striker;
class Trail;

/// A pair of edge points of a trail, in world space.
struct Segment {
    /// The two edge points.
    Engine::Vec3 A{0};
    Engine::Vec3 B{0};

    /// Each point moved a share t of the way.
    static Segment Lerp(const Segment& from, const Segment& to, float t);
    /// The larger of the distances that the two points moved.
    static float MaxDistance(const Segment& from, const Segment& to);
    /// The point at t between p1 and p2 on the curve through the four.
    static Segment CatmullRom(const Segment& p0, const Segment& p1, const Segment& p2, const Segment& p3, float t);
};

/// The path of a trail's edge since its strike began, and its newest part resampled at even arc lengths.
class TrailArc {
public:
    /// Where one sample of the resampled path lies: in which section, and how far along it.
    struct Data {
        /// The knot that ends the section holding the sample.
        int Index = 0;
        /// From 0 at the section's start to 1 at its knot.
        float Ratio = 0;
    };

    /// The trail outlives its path.
    explicit TrailArc(const Melee::Trail& trail) : trail(trail) {}

    /// Forgets the path.
    void Start();
    /// Records the edge where it is now and resamples.
    void Update();
    /// The resampled path, oldest first.
    const std::vector<Segment>& Output() const { return output; }

private:
    void UpdateIndexes();
    void UpdateOutput();
    /// The knot after the last, continuing the curve of the last three.
    Segment Extrapolate(int last) const;

    const Melee::Trail& trail;
    std::vector<Segment> m_Knots;
    std::vector<float> m_Lengths;
    std::vector<Data> m_Data;
    std::vector<Segment> output;
};

/// How the ribbon is drawn each frame: on which layer and with which material.
struct TrailRenderParams {
    int layer = Engine::Layers::Default;
    /// Chosen at each start; nothing is drawn without one.
    std::shared_ptr<const Engine::Material> material;
};

/// The strip of a trail: a pair of vertices per sample of its path, oldest first, drawn in world space.
class TrailMesh {
public:
    /// The trail outlives its strip.
    explicit TrailMesh(const Melee::Trail& trail) : trail(trail) {}

    /// Makes the strip under the holder.
    void Attach(Engine::SceneObject& holder);
    /// Refills the strip from the trail's samples; without a material it is left empty.
    void Update();
    /// Hands the strip the draw settings and the per-draw values of this frame.
    void Draw(const TrailRenderParams& params, const Engine::MaterialOverrides& properties);
    /// Empties the strip.
    void Clear();
    /// The strip, or null before it is attached.
    Engine::StripRenderer* Mesh() const { return mesh.Get(); }

private:
    const Melee::Trail& trail;
    Engine::Ref<Engine::StripRenderer> mesh;
};

/// The ribbon drawn behind a striker while it strikes, fading out over a moment when the strike ends. A skill may
/// switch it off or change its resolution, length and material.
class Trail {
public:
    /// Not drawn; drawn behind a strike; fading after it.
    enum class State { Inactive = 0, Running = 1, Fading = 2 };

    /// The ribbon's default quads and length in metres, the shortest length that draws, and the fade's seconds.
    static constexpr int DEFAULT_QUADS = 32;
    static constexpr float DEFAULT_LENGTH = 2;
    static constexpr float MIN_LENGTH = 0.001f;
    static constexpr float FADE_TIME = 0.15f;
    /// The material colour that the fade writes into the property block.
    static constexpr const char* PROPERTY_COLOR = Engine::MaterialProperty::BaseColor;

    /// A trail of the default sizes, bound to nothing yet.
    Trail();
    ~Trail();

    /// The edge points, in the striker's space.
    Engine::Vec3 m_PointA{0.25f, 0, 0};
    Engine::Vec3 m_PointB{-0.25f, 0, 0};
    /// The trail's own resolution, length and material, which a skill may override.
    int m_Quads = DEFAULT_QUADS;
    float m_Length = DEFAULT_LENGTH;
    std::shared_ptr<const Engine::Material> m_Material;

    /// Binds it to its striker, under which it draws.
    void Attach(Striker& striker);
    /// A striker that is switched on starts without a trail.
    void OnEnable() { m_State = State::Inactive; }
    /// Starts drawing behind the character's strike with the skill's overrides; Stop lets it fade.
    void Start(Engine::Character& character, std::shared_ptr<const Skill> skill);
    void Stop();
    /// Once a frame, after animation.
    void Update();

    /// Where the ribbon stands now: its state, its two edge points in world space, and the resolution, length and
    /// material in force (the skill's where it gives them).
    State GetState() const { return m_State; }
    Engine::Vec3 EdgeA() const;
    Engine::Vec3 EdgeB() const;
    bool IsActive() const;
    int Quads() const;
    float Length() const;
    std::shared_ptr<const Engine::Material> Material() const;
    /// On the attacker's clock.
    float Time() const;
    /// From 1 while it runs to 0 at the end of its fade.
    float Visibility() const;
    /// The resampled path, oldest first.
    const std::vector<Segment>& Segments() const { return m_TrailArc.Output(); }
    /// The ribbon, or null before it is attached.
    Engine::StripRenderer* Mesh() const { return m_TrailMesh.Mesh(); }
    /// How it is drawn this frame.
    const TrailRenderParams& Params() const { return m_Params; }
    /// The ribbon's own values for this frame: the faded colour.
    const Engine::MaterialOverrides& PropertyBlock() const { return m_PropertyBlock; }

private:
    Engine::Ref<Striker> m_Striker;
    Engine::Ref<Engine::Character> m_Character;
    std::shared_ptr<const Skill> m_Skill;
    State m_State = State::Inactive;
    TrailRenderParams m_Params;
    float m_FadeTime = 0;
    float m_FadeDuration = FADE_TIME;
    TrailArc m_TrailArc{*this};
    TrailMesh m_TrailMesh{*this};
    Engine::MaterialOverrides m_PropertyBlock;
};

} // namespace Melee
