/*
 * Runs the attack-long state shared by shapes that detect around a fixed point, leaving sizes and
 * drawing to hooks of the derived class. Setup takes the sizes and the point, and Stop clears the
 * sizes. Between PrepareVisualize and StopVisualize, repeated TryProcessVisual calls fill the
 * telegraph from 0 to 1.
 */
#include "legacy/melee/NonTargetShape.h"

#include "engine/core/Time.h"
#include "engine/scene/SceneObject.h"

namespace Melee {

void TNonTargetShape::OnCreate()
{
    TStrikerShape::OnCreate();
    if (Engine::GroundTelegraph* telegraph = Telegraph())
        telegraph->SetEnabled(false);
}

void TNonTargetShape::Stop(const Engine::Transform& section)
{
    TStrikerShape::Stop(section);
    for (AttackSize* size : AttackSizes())
        size->Clear();
}

void TNonTargetShape::Setup(const TStrikerShapeConfig* config, const Engine::Transform& striker)
{
    // The sizes come first, so if TakeSizes throws, the earlier point stays in place.
    TakeSizes(config);
    detectTargetsPosition = striker.Position();
}

void TNonTargetShape::UpdateDebugView()
{
    if (!m_DebugView || !ShowDebugView)
        return;
    m_DebugView->SetActive(true);
    SizeDebugView(*m_DebugView);
}

void TNonTargetShape::PrepareVisualize(float visualizeTime)
{
    Engine::GroundTelegraph* telegraph = Telegraph();
    if (!telegraph)
        return;
    m_VisualizeTimer = 0;
    telegraph->fill = 0;
    m_VisualizeTime = visualizeTime;
    SizeTelegraph(*telegraph);
    telegraph->SetEnabled(true);
}

bool TNonTargetShape::TryProcessVisual()
{
    Engine::GroundTelegraph* telegraph = Telegraph();
    if (!telegraph)
        return false;
    m_VisualizeTimer += Engine::Time::Delta();
    // A telegraph of no length is full at once.
    const float progress = m_VisualizeTime > 0 ? Engine::Clamp01(m_VisualizeTimer / m_VisualizeTime) : 1;
    telegraph->fill = progress;
    // True means still filling: with a time of 2 and 0.5 elapsed the fill is 0.25; at 2 it is 1
    // and the result is false.
    return progress < 1;
}

void TNonTargetShape::StopVisualize()
{
    if (Engine::GroundTelegraph* telegraph = Telegraph()) {
        telegraph->SetEnabled(false);
        telegraph->fill = 0;
    }
}

Engine::Vec3 TNonTargetShape::GetPoint(const Engine::SceneObject&, Engine::Vec3 position, Engine::Quat)
{
    return position;
}

} // namespace Melee
