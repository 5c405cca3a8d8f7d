#pragma once

#include "engine/scripting/Condition.h"
#include "engine/scripting/Kinds.h"
#include "legacy/melee/MeleeTypes.h"

#include <functional>
#include <memory>
#include <vector>

namespace Engine {
class AssetNode;
class Json;
} // namespace Engine

namespace Melee {

class Input;
class Skill;

/// A length of time that may be switched off; switched off, it keeps its seconds.
struct OptionalSeconds {
    bool m_IsEnabled = false;
    float m_Value = 0.5f;

    /// From {"m_IsEnabled", "m_Value"}, each optional; unknown keys are refused.
    static OptionalSeconds Read(const Engine::AssetNode& node);
    /// As {"m_IsEnabled", "m_Value"}, the form that Read takes back.
    Engine::Json Write() const;
};

/// One node of a combo tree: the key and mode that select it, whether it may break into a running combo, and the
/// skills it may play.
class ComboItem {
public:
    /// The pair that conditions and timeouts are evaluated on.
    using Args = Engine::Scripting::Args;

    /// Reads {"key", "mode", "when", "autoRelease", "timeout", "m_HasDelay", "conditions", "skills", "disabled"};
    /// the skills are looked up by name. The older "delay", a number of seconds, still reads as a delay switched on.
    static std::shared_ptr<ComboItem>
    Read(const Engine::AssetNode& node,
         const std::function<std::shared_ptr<Melee::Skill>(const Engine::AssetNode&)>& skill);

    /// The key and mode that select the item, whether it may break into a combo at any time, and whether its
    /// charge lets go by itself.
    MeleeKey Key() const { return m_Key; }
    MeleeMode Mode() const { return m_Mode; }
    MeleeExecute When() const { return m_When; }
    bool AutoRelease() const { return m_AutoRelease; }
    /// A random draw from the skills, at every read; none when there are none.
    std::shared_ptr<Melee::Skill> Skill() const;
    /// Seconds of charge that a release needs, and after which an auto-release item lets go.
    float GetTimeout(const Args& args) const;

    /// Makes the item a copy fit for one key of the game's data: its key, mode and charge time, auto-released.
    void SetupFromModel(MeleeKey meleeKey, MeleeMode meleeMode, float timeout);

    /// Whether the execute just handed out plays this tap item.
    bool CheckConsumeExecuteTap(const Input& input, const Args& args) const;
    /// Whether the charge handed out in this very frame starts charging this item.
    bool CheckConsumeCharge(const Input& input, const Args& args) const;
    /// Whether releasing a charge of that many seconds plays this charge item.
    bool CheckConsumeExecuteCharge(const Input& input, float chargeDuration, const Args& args) const;
    bool CheckConditions(const Args& args) const { return m_Conditions.Check(args); }

    /// A stored root never keeps a delay: it is switched off, its seconds kept.
    void OnBeforeSerializeRoot() { m_HasDelay.m_IsEnabled = false; }

    /// The settings read above, as the asset gives them; a disabled item is never matched.
    bool m_IsDisabled = false;
    MeleeKey m_Key = MeleeKey::A;
    MeleeMode m_Mode = MeleeMode::Tap;
    MeleeExecute m_When = MeleeExecute::InOrder;
    bool m_AutoRelease = false;
    Engine::Scripting::PropertyGetDecimal m_Timeout;
    OptionalSeconds m_HasDelay;
    Engine::Scripting::ConditionList m_Conditions;
    std::vector<std::shared_ptr<Melee::Skill>> m_Skills;

    /// An enabled tap item of key A with no skills.
    ComboItem();

private:
    /// Passes while no delay is set, or when at least that long passed between the two latest executes.
    bool PassesDelay(const Input& input) const;
    /// Not disabled and a skill drawn: what every test needs first.
    bool IsPlayable() const { return !m_IsDisabled && Skill() != nullptr; }
};

/// What the matching of a tree needs to know of each ancestor of an item.
struct ComboItemParent {
    MeleeKey Key;
    MeleeMode Mode;
    MeleeExecute When;
};

} // namespace Melee
