#include "legacy/melee/SkillParts.h"

#include "legacy/melee/Striker.h"

#include <algorithm>
#include <stdexcept>

namespace Melee {

bool SkillStrike::UseStriker(const Striker& striker) const
{
    switch (m_UseStrikers) {
    case MeleeStrikers::All:
        return true;
    case MeleeStrikers::None:
        return false;
    case MeleeStrikers::ById:
        return std::ranges::any_of(m_Ids, [&](const Engine::UniqueId& id) { return id.Id() == striker.Id(); });
    }
    throw std::invalid_argument("invalid striker selection");
}

void SkillStrike::SetupStrikers(const std::vector<std::string>& ids)
{
    m_Ids.clear();
    for (const std::string& id : ids)
        if (std::ranges::none_of(m_Ids, [&](const Engine::UniqueId& known) { return known.Key() == id; }))
            m_Ids.emplace_back(id);
}

Engine::Quat SkillEffects::GetRotation(Engine::Vec3 direction)
{
    if (Engine::Length(direction) <= 0)
        return {1, 0, 0, 0};
    const float length = Engine::Length(direction);
    const Engine::Vec3 n = length > 1e-5f ? direction / length : Engine::Vec3(0);
    const Engine::Vec3 up = Engine::SqrLength(n - Engine::Axis::Up) < 1e-10f ? Engine::Axis::Right : Engine::Axis::Up;
    return Engine::LookRotation(-direction, up);
}

} // namespace Melee
