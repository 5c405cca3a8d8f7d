#include "legacy/melee/SkillParts.h"

#include "engine/audio/OneShotSound.h"
#include "engine/character/Character.h"
#include "engine/core/Assets.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/scene/ObjectPool.h"
#include "engine/scene/SceneObject.h"
#include "engine/scripting/Read.h"
#include "legacy/melee/MeleeNames.h"
#include "legacy/melee/Skill.h"
#include "legacy/melee/Striker.h"

#include <algorithm>
#include <array>
#include <stdexcept>

namespace Melee {

using Engine::Scripting::ReadProperty;

SkillCharge SkillCharge::Read(const Engine::AssetNode& node, const AssetLookup& lookup)
{
    node.AllowOnly({"state", "layer"});
    SkillCharge charge;
    if (const auto state = node.Find("state"))
        charge.m_State = lookup.clip(*state);
    node.Read("layer", charge.m_Layer);
    return charge;
}

SkillStrike SkillStrike::Read(const Engine::AssetNode& node)
{
    node.AllowOnly({"direction", "predictions", "useStrikers", "ids"});
    SkillStrike strike;
    strike.m_Direction = ReadEnum(node, "direction", strike.m_Direction);
    node.Read("predictions", strike.m_Predictions);
    strike.m_UseStrikers = ReadEnum(node, "useStrikers", strike.m_UseStrikers);
    std::vector<std::string> ids;
    for (const Engine::AssetNode& id : node.Items("ids"))
        ids.push_back(id.As<std::string>());
    strike.SetupStrikers(ids);
    return strike;
}

SkillTrail SkillTrail::Read(const Engine::AssetNode& node)
{
    node.AllowOnly({"active", "length", "quads"});
    SkillTrail trail;
    node.Read("active", trail.m_IsActive);
    if (const auto length = node.Find("length"))
        trail.m_Length = length->As<float>();
    if (const auto quads = node.Find("quads"))
        trail.m_Quads = quads->As<int>();
    return trail;
}

SkillEffects SkillEffects::Read(const Engine::AssetNode& node)
{
    node.AllowOnly({"soundUse", "soundStrike", "soundHit", "soundBlocked", "soundParried", "hitPause",
                    "hitPauseTimeScale", "hitPauseDelay", "hitPauseDuration", "timeScale"});
    SkillEffects effects;
    effects.m_SoundUse = ReadProperty(node, "soundUse", std::move(effects.m_SoundUse));
    effects.m_SoundStrike = ReadProperty(node, "soundStrike", std::move(effects.m_SoundStrike));
    effects.m_SoundHit = ReadProperty(node, "soundHit", std::move(effects.m_SoundHit));
    effects.m_SoundBlocked = ReadProperty(node, "soundBlocked", std::move(effects.m_SoundBlocked));
    effects.m_SoundParried = ReadProperty(node, "soundParried", std::move(effects.m_SoundParried));
    node.Read("hitPause", effects.m_HitPause);
    node.Read("hitPauseTimeScale", effects.m_HitPauseTimeScale);
    node.Read("hitPauseDelay", effects.m_HitPauseDelay);
    node.Read("hitPauseDuration", effects.m_HitPauseDuration);
    static constexpr std::array<std::string_view, 2> timeModes{"Unscaled", "CasterTime"};
    if (const auto timeScale = node.Find("timeScale"))
        effects.m_TimeScale = static_cast<SkillTimeMode>(timeScale->IndexIn(timeModes));
    return effects;
}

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

void SkillEffects::PlaySound(const Engine::AudioClipPtr& clip, const Args& args) const
{
    if (!clip)
        return;
    Engine::SoundEffect effect;
    effect.pitch = Engine::CosmeticRandom().Range(PITCH.x, PITCH.y);
    effect.spatial = true;
    effect.follow = args.Self();
    if (args.Self())
        effect.position = args.Self()->Position();
    const Engine::Character* self = args.Self() ? Engine::Character::Owning(*args.Self()) : nullptr;
    effect.clock = UseUnscaledTime() ? Engine::Clock::Unscaled : (self ? self->timeMode : Engine::Clock::Scaled);
    Engine::OneShotSound::Play(clip, effect);
}

void SkillEffects::PlayHit(const Args& args, Engine::Vec3 point, Engine::Vec3 direction) const
{
    if (HitPause())
        Engine::Time::SetTimeScale(Skill::LAYER_TIME_SCALE, HitPauseTimeScale(), HitPauseDelay(), HitPauseDuration());
    PlaySound(GetSoundHit(args), args);
    if (const Engine::Template& effect = GetHitEffect(args))
        Engine::ObjectPool::Pick(effect, point, GetRotation(direction), POOL_COUNT, POOL_DURATION);
}

} // namespace Melee
