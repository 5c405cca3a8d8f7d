#pragma once

#include "engine/animation/AnimationClip.h"
#include "engine/character/CombatRecords.h"
#include "engine/character/UniqueId.h"
#include "engine/scene/Template.h"
#include "engine/scripting/Kinds.h"
#include "legacy/melee/AssetLookup.h"
#include "legacy/melee/MeleeTypes.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <vector>

namespace Engine {
class AssetNode;
class Material;
} // namespace Engine

namespace Melee {

class Striker;

/// The looping state that a skill's charge plays.
struct SkillCharge {
    /// Reads {"state", "layer"}; the state's clip is looked up by name.
    static SkillCharge Read(const Engine::AssetNode& node, const AssetLookup& lookup);

    /// The clip held while charging, and the animation layer that it plays on.
    Engine::AnimationClipPtr m_State;
    int m_Layer = 6;

    /// The same, as the skill reads them.
    Engine::AnimationClipPtr ChargeState() const { return m_State; }
    int ChargeLayer() const { return m_Layer; }
};

/// How a skill strikes: the direction of its blows, how finely strikers sweep, and which strikers take part.
class SkillStrike {
public:
    /// Reads {"direction", "predictions", "useStrikers", "ids"}.
    static SkillStrike Read(const Engine::AssetNode& node);

    /// The direction of the blows, the sweep's sub-steps per frame, which strikers take part, and the ids listed.
    MeleeDirection Direction() const { return m_Direction; }
    int Predictions() const { return m_Predictions; }
    MeleeStrikers Strikers() const { return m_UseStrikers; }
    const std::vector<Engine::UniqueId>& StrikerIds() const { return m_Ids; }

    /// Whether the striker takes part: all, none, or those whose id is listed.
    bool UseStriker(const Striker& striker) const;
    /// Lists the distinct names as the strikers to use.
    void SetupStrikers(const std::vector<std::string>& ids);

    /// The fields behind the readers above.
    MeleeDirection m_Direction = MeleeDirection::Forward;
    int m_Predictions = 1;
    MeleeStrikers m_UseStrikers = MeleeStrikers::All;
    std::vector<Engine::UniqueId> m_Ids;
};

/// What a skill changes of the trails of its strikers; each value holds only when given.
struct SkillTrail {
    /// Reads {"active", "length", "quads"}.
    static SkillTrail Read(const Engine::AssetNode& node);

    /// Whether the trail shows, and the length, quads and material that replace the trail's own when given.
    bool m_IsActive = true;
    std::optional<float> m_Length;
    std::optional<int> m_Quads;
    std::shared_ptr<const Engine::Material> m_Material;

    /// The same, with the trail's own defaults (2 m, 32 quads) where nothing is given.
    bool IsActive() const { return m_IsActive; }
    bool HasLength() const { return m_Length.has_value(); }
    float Length() const { return m_Length.value_or(2); }
    bool HasQuads() const { return m_Quads.has_value(); }
    int Quads() const { return m_Quads.value_or(32); }
    bool HasMaterial() const { return m_Material != nullptr; }
    const std::shared_ptr<const Engine::Material>& Material() const { return m_Material; }
};

/// A skill's sounds, hit effect and the pause of time on a hit.
class SkillEffects {
public:
    /// The pair that the sounds and the effect are evaluated on.
    using Args = Engine::Scripting::Args;
    /// The clock of the skill's sounds: unscaled, or the caster's.
    enum class SkillTimeMode { Unscaled = 0, CasterTime = 1 };

    /// The random pitch range of every skill sound.
    static constexpr Engine::Vec2 PITCH{0.9f, 1.1f};
    /// How many hit effects the pool keeps, and for how many seconds each lives.
    static constexpr int POOL_COUNT = 5;
    static constexpr float POOL_DURATION = 5;

    /// Reads {"soundUse", "soundStrike", "soundHit", "soundBlocked", "soundParried", "hitPause", "hitPauseTimeScale",
    /// "hitPauseDelay", "hitPauseDuration", "timeScale"}.
    static SkillEffects Read(const Engine::AssetNode& node);

    /// Whether a hit pauses time, and the pause's time scale, delay and length, none below 0.
    bool HitPause() const { return m_HitPause; }
    float HitPauseTimeScale() const { return std::max(m_HitPauseTimeScale, 0.f); }
    float HitPauseDelay() const { return std::max(m_HitPauseDelay, 0.f); }
    float HitPauseDuration() const { return std::max(m_HitPauseDuration, 0.f); }
    /// Whether the sounds ignore the game's time scale.
    bool UseUnscaledTime() const { return m_TimeScale == SkillTimeMode::Unscaled; }

    /// The sounds of the start, the strike, a hit, a block and a parry, evaluated on the pair; null for none.
    Engine::AudioClipPtr GetSoundUse(const Args& args) const { return m_SoundUse.Get(args); }
    Engine::AudioClipPtr GetSoundStrike(const Args& args) const { return m_SoundStrike.Get(args); }
    Engine::AudioClipPtr GetSoundHit(const Args& args) const { return m_SoundHit.Get(args); }
    Engine::AudioClipPtr GetSoundBlocked(const Args& args) const { return m_SoundBlocked.Get(args); }
    Engine::AudioClipPtr GetSoundParried(const Args& args) const { return m_SoundParried.Get(args); }
    /// The template of the effect placed at a hit; empty for none.
    const Engine::Template& GetHitEffect(const Args&) const { return m_HitEffect; }

    /// Faces back along the strike: a hit effect turned this way points at where the blow came from.
    static Engine::Quat GetRotation(Engine::Vec3 direction);

    /// Plays a skill sound around the pair's self, on the skill's clock; nothing for none.
    void PlaySound(const Engine::AudioClipPtr& clip, const Args& args) const;
    /// What a landed blow shows and sounds like: the hit pause, the hit sound, and the hit effect at the point, facing
    /// back along the direction.
    void PlayHit(const Args& args, Engine::Vec3 point, Engine::Vec3 direction) const;

    /// The fields behind the readers above.
    Engine::Scripting::PropertyGetAudio m_SoundUse;
    Engine::Scripting::PropertyGetAudio m_SoundStrike;
    Engine::Scripting::PropertyGetAudio m_SoundHit;
    Engine::Scripting::PropertyGetAudio m_SoundBlocked;
    Engine::Scripting::PropertyGetAudio m_SoundParried;
    /// The engine's pools make copies from templates, so the effect is one.
    Engine::Template m_HitEffect;
    /// The hit pause and the sounds' clock, as read.
    bool m_HitPause = true;
    float m_HitPauseTimeScale = 0.05f;
    float m_HitPauseDelay = 0.1f;
    float m_HitPauseDuration = 0.1f;
    SkillTimeMode m_TimeScale = SkillTimeMode::Unscaled;
};

} // namespace Melee
