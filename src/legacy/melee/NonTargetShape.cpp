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

void TNonTargetShape::FixPoint(const Engine::Transform& striker)
{
    detectTargetsPosition = striker.Position();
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

void TNonTargetShape::Default(float& size, float editor)
{
    if (size == 0)
        size = editor;
}

float TNonTargetShape::Shown(float size, float editor)
{
    return size != 0 ? size : editor;
}

} // namespace Melee
