#include "legacy/melee/Striker.h"

#include "engine/character/Character.h"
#include "engine/render/DebugLines.h"
#include "engine/scene/SceneObject.h"
#include "engine/scripting/Choices.h"
#include "legacy/melee/Skill.h"
#include "legacy/melee/Trail.h"

#include <fmt/format.h>

#include <stdexcept>

namespace Melee {

Striker::Striker()
    : m_Section(Engine::Scripting::From<Engine::SceneObject*>(Engine::Scripting::Source::Self)),
      m_Trail(std::make_shared<Melee::Trail>())
{
}

Striker::~Striker() = default;

const std::vector<StrikeOutput>& Striker::EMPTY()
{
    static const std::vector<StrikeOutput> empty;
    return empty;
}

void Striker::OnCreate()
{
    const Engine::Character* owner = Engine::Character::Owning(Object());
    m_Args = Engine::Scripting::Args(&Object(), owner ? &owner->Object() : nullptr);
    m_Trail->Attach(*this);
    m_Shape->OnCreate();
}

void Striker::OnEnable()
{
    phase = StrikerPhases::None;
    m_Trail->OnEnable();
}

void Striker::OnDisable()
{
    phase = StrikerPhases::Disabled;
}

void Striker::Configure(const TStrikerShapeConfig& config)
{
    if (phase != StrikerPhases::None)
        return;
    try {
        m_Shape->Setup(&config, Object());
    } catch (const std::invalid_argument& error) {
        // The shape knows its sizes but not whose they are: the reader of the error needs the striker.
        throw std::invalid_argument(fmt::format("{} for the striker '{}' on '{}' (configuration for '{}')",
                                                error.what(), Key(), Object().Name(), config.strikerKey));
    }
}

void Striker::StartVisualize(float visualizeTime)
{
    if (phase != StrikerPhases::None)
        return;
    m_Shape->PrepareVisualize(visualizeTime);
    phase = StrikerPhases::Visualize;
}

void Striker::StopVisualize()
{
    m_Shape->StopVisualize();
    phase = StrikerPhases::StopVisualize;
}

void Striker::ManuallyStop()
{
    phase = StrikerPhases::None;
    m_Shape->StopVisualize();
}

void Striker::OnBegin(Engine::Character& character, std::shared_ptr<const Skill> skill)
{
    const Engine::SceneObject* section = Section();
    if (!section)
        return;
    m_Shape->Start(*section);
    m_Trail->Start(character, std::move(skill));
}

std::vector<StrikeOutput> Striker::OnUpdate(int predictions)
{
    if (phase == StrikerPhases::Disabled)
        return EMPTY();
    const Engine::SceneObject* section = Section();
    phase = StrikerPhases::Collect;
    if (!section)
        return EMPTY();
    return m_Shape->Collect(*section, m_LayerMask, predictions, m_ID, m_Limb);
}

void Striker::OnStop()
{
    const Engine::SceneObject* section = Section();
    if (!section)
        return;
    m_Shape->ShowDebugView = false;
    m_Shape->Stop(*section);
    m_Trail->Stop();
    phase = StrikerPhases::None;
}

void Striker::OnUpdate()
{
    if (phase == StrikerPhases::Visualize && !m_Shape->TryProcessVisual()) {
        m_Shape->StopVisualize();
        phase = StrikerPhases::StopVisualize;
    }
}

void Striker::OnLateUpdate()
{
    m_Trail->Update();
    // The developer toggle that shows the shapes of strikers on attack also draws them, after animation has posed them.
    if (!m_Shape->ShowDebugView)
        return;
    if (const Engine::SceneObject* section = Section())
        m_Shape->DrawDebug(*section);
    Engine::DebugLines::Line(m_Trail->EdgeA(), m_Trail->EdgeB(), TStrikerShape::DEBUG_COLLECTING);
}

} // namespace Melee
