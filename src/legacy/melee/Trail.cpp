/*
 * Draws a ribbon behind a striker's edge and fades it out after the strike. Each frame
 * Trail::Update has the arc record the edge and resample its path, then the mesh turns those
 * samples into a strip, and last the faded colour is handed over for drawing. The arc and the mesh
 * hold no settings of their own: they read length, quads, visibility and material back from the
 * Trail that owns them. Start must come before the updates of a strike, since it empties the path
 * and picks the material.
 */
#include "legacy/melee/Trail.h"

#include "engine/character/Character.h"
#include "engine/render/StripRenderer.h"
#include "engine/scene/SceneObject.h"
#include "legacy/melee/Skill.h"
#include "legacy/melee/Striker.h"

#include <algorithm>

namespace Melee {

Segment Segment::Lerp(const Segment& from, const Segment& to, float t)
{
    return {Engine::LerpUnclamped(from.A, to.A, t), Engine::LerpUnclamped(from.B, to.B, t)};
}

// Taking the larger distance gives a section length even when the edge pivots about one of its
// points: A still and B moved by 1 counts as 1.
float Segment::MaxDistance(const Segment& from, const Segment& to)
{
    return std::max(Engine::Distance(from.A, to.A), Engine::Distance(from.B, to.B));
}

Segment Segment::CatmullRom(const Segment& p0, const Segment& p1, const Segment& p2, const Segment& p3, float t)
{
    // At t = 0 this gives b and at t = 1 it gives c, so neighbouring sections meet at their shared
    // knot; a and d only shape the bend.
    const auto curve = [t](Engine::Vec3 a, Engine::Vec3 b, Engine::Vec3 c, Engine::Vec3 d) {
        return 0.5f * (2.f * b + (c - a) * t + (2.f * a - 5.f * b + 4.f * c - d) * t * t +
                       (3.f * b - a - 3.f * c + d) * t * t * t);
    };
    return {curve(p0.A, p1.A, p2.A, p3.A), curve(p0.B, p1.B, p2.B, p3.B)};
}

void TrailArc::Start()
{
    // Capacity only grows, so later strikes reuse the memory.
    const auto quads = static_cast<std::size_t>(trail.Quads());
    for (auto* list : {&m_Knots, &output})
        list->reserve(std::max(list->capacity(), quads));
    m_Lengths.reserve(std::max(m_Lengths.capacity(), quads));
    m_Data.reserve(std::max(m_Data.capacity(), quads));
    m_Knots.clear();
    m_Lengths.clear();
    m_Data.clear();
}

void TrailArc::Update()
{
    // Knots are kept until the next Start, and they are still added while the trail fades.
    m_Knots.push_back({trail.EdgeA(), trail.EdgeB()});
    UpdateIndexes();
    UpdateOutput();
}

void TrailArc::UpdateIndexes()
{
    m_Lengths.clear();
    m_Data.clear();
    float total = 0;
    for (std::size_t k = 1; k < m_Knots.size(); ++k)
        total += m_Lengths.emplace_back(Segment::MaxDistance(m_Knots[k - 1], m_Knots[k]));
    // A path of no length has nothing to sample.
    if (total <= 0)
        return;
    // Sampling starts the visible length back from the newest knot. With sections of 1 and 3, a
    // length of 2, full visibility and 4 quads, total is 4, s starts at 2 and step is 1. The
    // sample at 2 becomes index 2 with ratio (2 - 1) / 3, and the one at 3 becomes index 2 with
    // ratio 2 / 3.
    float s = total - total * (std::min(trail.Length(), total) / total) * trail.Visibility();
    // With no quads the step is the whole path: one sample.
    const float step = trail.Quads() > 0 ? total / static_cast<float>(trail.Quads()) : total;
    int j = 0;
    float c = 0;
    while (s < total) {
        // The walk resumes from j, with c the path length up to knot j, because samples only move
        // forward.
        int jj = j;
        float cc = c;
        float last = 0;
        bool walked = false;
        while (cc < s && jj < static_cast<int>(m_Lengths.size())) {
            last = m_Lengths[static_cast<std::size_t>(jj++)];
            cc += last;
            walked = true;
        }
        // A sample at the very start of the path walks no section and keeps index 0 and ratio 0.
        const float ratio = walked && last > 0 ? (s - (cc - last)) / last : 0;
        m_Data.push_back({jj, ratio});
        // Stops one section short of jj, as the next sample may lie in the same section.
        while (j < jj - 1)
            c += m_Lengths[static_cast<std::size_t>(j++)];
        s += step;
    }
}

// Turns the last step by the angle between the last two, so a swing keeps its bend. It needs last
// to be at least 2, which holds because UpdateOutput handles indexes 0 and 1 separately.
Segment TrailArc::Extrapolate(int last) const
{
    const auto next = [&](Engine::Vec3 Segment::*point) {
        const Engine::Vec3 p2 = m_Knots[static_cast<std::size_t>(last - 2)].*point;
        const Engine::Vec3 p1 = m_Knots[static_cast<std::size_t>(last - 1)].*point;
        const Engine::Vec3 p0 = m_Knots[static_cast<std::size_t>(last)].*point;
        const Engine::Vec3 u = p1 - p2;
        const Engine::Vec3 v = p0 - p1;
        const Engine::Vec3 axis = glm::cross(u, v);
        // Steps in line, or one of no length, give no axis to turn about, so the last step is
        // repeated.
        if (Engine::SqrLength(axis) <= 0)
            return p0 + v;
        return p0 + Engine::AngleAxis(Engine::Angle(u, v), Engine::Normalized(axis)) * v;
    };
    return {next(&Segment::A), next(&Segment::B)};
}

void TrailArc::UpdateOutput()
{
    output.clear();
    if (m_Knots.size() < 2)
        return;
    const int lastKnot = static_cast<int>(m_Knots.size()) - 1;
    const auto knot = [&](int i) { return m_Knots[static_cast<std::size_t>(i)]; };
    for (const Data& data : m_Data) {
        // The curve needs a knot before the section, which the first section lacks, so that one is
        // interpolated linearly.
        if (data.Index == 0)
            output.push_back(knot(0));
        else if (data.Index == 1)
            output.push_back(Segment::Lerp(knot(0), knot(1), data.Ratio));
        else
            output.push_back(Segment::CatmullRom(knot(data.Index - 2), knot(data.Index - 1), knot(data.Index),
                                                 data.Index < lastKnot ? knot(data.Index + 1) : Extrapolate(lastKnot),
                                                 data.Ratio));
    }
    // Samples stop short of the path's end; this joins the ribbon to the edge's present place.
    output.push_back(knot(lastKnot));
}

Trail::Trail() = default;
Trail::~Trail() = default;

void TrailMesh::Attach(Engine::SceneObject& holder)
{
    mesh = &holder.AddChild("Trail").Add<Engine::StripRenderer>();
}

void TrailMesh::Clear()
{
    if (Engine::StripRenderer* strip = mesh.Get())
        strip->Clear();
}

void TrailMesh::Update()
{
    Engine::StripRenderer* strip = mesh.Get();
    if (!strip)
        return;
    strip->Clear();
    // Without a material there is nothing to draw with.
    if (!trail.Params().material)
        return;
    const std::vector<Segment>& segments = trail.Segments();
    // At least 1, so that a single segment does not divide by zero. Five segments get 0, 0.25,
    // 0.5, 0.75 and 1, from oldest to newest.
    const auto last = static_cast<float>(segments.size() > 1 ? segments.size() - 1 : 1);
    for (std::size_t k = 0; k < segments.size(); ++k)
        strip->AddPair(segments[k].A, segments[k].B, static_cast<float>(k) / last);
}

void TrailMesh::Draw(const TrailRenderParams& params, const Engine::MaterialOverrides& properties)
{
    Engine::StripRenderer* strip = mesh.Get();
    if (!strip)
        return;
    strip->Object().SetLayer(params.layer);
    strip->material = params.material;
    strip->overrides = properties;
}

void Trail::Attach(Striker& striker)
{
    m_Striker = &striker;
    m_Params = {};
    m_PropertyBlock.Clear();
    m_TrailMesh.Attach(striker.Object());
}

void Trail::Start(Engine::Character& character, std::shared_ptr<const Skill> skill)
{
    m_Character = &character;
    // Stored before the calls below, since Material, Quads and IsActive all consult the skill.
    m_Skill = std::move(skill);
    m_Params.material = Material();
    m_TrailArc.Start();
    if (IsActive())
        m_State = State::Running;
}

void Trail::Stop()
{
    // A repeated Stop during the fade therefore does not restart it.
    if (m_State != State::Running)
        return;
    m_FadeDuration = FADE_TIME;
    m_FadeTime = Time();
    m_State = State::Fading;
}

void Trail::Update()
{
    if (m_State == State::Inactive) {
        m_TrailMesh.Clear();
        return;
    }
    // The arc goes first because the mesh reads its samples. Both run before the state can change
    // below, so they see the same state in this frame.
    m_TrailArc.Update();
    m_TrailMesh.Update();
    float fade = 1;
    if (m_State == State::Fading) {
        const float since = Time() - m_FadeTime;
        // With a fade of 0.15 s, 0.075 s after the stop gives 0.5: half the alpha, while
        // Visibility also halves the length sampled.
        fade = m_FadeDuration > 0 ? 1 - since / m_FadeDuration : 0;
        // This frame is still handed over, with zero alpha; the next Update empties the strip.
        if (since >= m_FadeDuration)
            m_State = State::Inactive;
    }
    if (const Engine::Material* material = m_Params.material.get()) {
        // A copy is faded, so the shared material keeps its own colour.
        Engine::Color color = material->color;
        color.a *= Engine::Clamp01(fade);
        m_PropertyBlock.SetColor(PROPERTY_COLOR, color);
    }
    m_TrailMesh.Draw(m_Params, m_PropertyBlock);
}

Engine::Vec3 Trail::EdgeA() const
{
    const Striker* striker = m_Striker.Get();
    // Without a striker the local point is returned untransformed.
    return striker ? striker->Object().TransformPoint(m_PointA) : m_PointA;
}

Engine::Vec3 Trail::EdgeB() const
{
    const Striker* striker = m_Striker.Get();
    return striker ? striker->Object().TransformPoint(m_PointB) : m_PointB;
}

bool Trail::IsActive() const
{
    return !m_Skill || m_Skill->Trail().IsActive();
}

int Trail::Quads() const
{
    const bool own = !m_Skill || !m_Skill->Trail().HasQuads();
    // Negative counts become 0, which UpdateIndexes takes as one step over the whole path.
    return std::max(own ? m_Quads : m_Skill->Trail().Quads(), 0);
}

float Trail::Length() const
{
    const bool own = !m_Skill || !m_Skill->Trail().HasLength();
    return std::max(own ? m_Length : m_Skill->Trail().Length(), MIN_LENGTH);
}

std::shared_ptr<const Engine::Material> Trail::Material() const
{
    return m_Skill && m_Skill->Trail().HasMaterial() ? m_Skill->Trail().Material() : m_Material;
}

float Trail::Time() const
{
    const Engine::Character* character = m_Character.Get();
    // The fade's start and its progress are both read here, so they share the character's clock;
    // before any Start it is the scaled one.
    return Engine::Time::Now(character ? character->timeMode : Engine::Clock::Scaled);
}

float Trail::Visibility() const
{
    switch (m_State) {
    case State::Running:
        return 1;
    case State::Inactive:
        return 0;
    case State::Fading:
        return m_FadeDuration > 0 ? Engine::Clamp01(1 - (Time() - m_FadeTime) / m_FadeDuration) : 0;
    }
    return 0;
}

} // namespace Melee
