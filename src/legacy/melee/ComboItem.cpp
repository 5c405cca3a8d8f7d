/*
 * One item of a combo tree: it is read from an asset node, tells whether the player's input
 * selects it, and gives a skill to play. The three checks cover a tap, the start of a charge and
 * the release of a charge, and all of them compare the key, the mode and the delay. They only look
 * at the input; the attack states take the key from the buffer before they ask.
 */
#include "legacy/melee/ComboItem.h"

#include "engine/core/Assets.h"
#include "engine/core/Json.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/scripting/Choices.h"
#include "engine/scripting/Read.h"
#include "legacy/melee/Input.h"
#include "legacy/melee/MeleeNames.h"

namespace Melee {

OptionalSeconds OptionalSeconds::Read(const Engine::AssetNode& node)
{
    node.AllowOnly({"m_IsEnabled", "m_Value"});
    OptionalSeconds seconds;
    node.Read("m_IsEnabled", seconds.m_IsEnabled);
    node.Read("m_Value", seconds.m_Value);
    return seconds;
}

Engine::Json OptionalSeconds::Write() const
{
    return Engine::Json::Object{{"m_IsEnabled", m_IsEnabled}, {"m_Value", m_Value}};
}

ComboItem::ComboItem() : m_Timeout(Engine::Scripting::Constant(1.0)) {}

std::shared_ptr<ComboItem>
ComboItem::Read(const Engine::AssetNode& node,
                const std::function<std::shared_ptr<Melee::Skill>(const Engine::AssetNode&)>& skill)
{
    // A field added to the item must be listed here too, or assets that use it are rejected.
    node.AllowOnly(
        {"disabled", "key", "mode", "when", "autoRelease", "timeout", "m_HasDelay", "delay", "conditions", "skills"});
    auto item = std::make_shared<ComboItem>();
    node.Read("disabled", item->m_IsDisabled);
    item->m_Key = ReadEnum<MeleeKey>(node, "key", MeleeKey::A);
    item->m_Mode = ReadEnum<MeleeMode>(node, "mode", MeleeMode::Tap);
    item->m_When = ReadEnum<MeleeExecute>(node, "when", MeleeExecute::InOrder);
    node.Read("autoRelease", item->m_AutoRelease);
    // The item's own default, a constant 1, is handed in as the fallback.
    item->m_Timeout = Engine::Scripting::ReadProperty(node, "timeout", std::move(item->m_Timeout));
    if (const auto delay = node.Find("m_HasDelay")) {
        // Both forms in one node would leave it unclear which delay holds, so that is an error.
        if (node.Find("delay"))
            node["delay"].Fail("a delay is stored once, as \"m_HasDelay\"");
        item->m_HasDelay = OptionalSeconds::Read(*delay);
    } else if (const auto seconds = node.Find("delay")) {
        // The older form knew no switched-off delay.
        item->m_HasDelay = {true, seconds->As<float>()};
    }
    item->m_Conditions = Engine::Scripting::ReadConditions(node, "conditions");
    for (const Engine::AssetNode& name : node.Items("skills"))
        item->m_Skills.push_back(skill(name));
    return item;
}

std::shared_ptr<Skill> ComboItem::Skill() const
{
    if (m_Skills.empty())
        return nullptr;
    // Every call draws anew, so two calls may give different skills; a caller that needs the same
    // one twice must keep it.
    return m_Skills[Engine::Random().Range(0, static_cast<int>(m_Skills.size()))];
}

float ComboItem::GetTimeout(const Args& args) const
{
    return static_cast<float>(m_Timeout.Get(args));
}

void ComboItem::SetupFromModel(MeleeKey meleeKey, MeleeMode meleeMode, float timeout)
{
    m_Key = meleeKey;
    m_Mode = meleeMode;
    // An item set up this way is released by the charge state itself once the timeout has passed.
    m_AutoRelease = true;
    m_Timeout = Engine::Scripting::Constant(static_cast<double>(timeout));
}

bool ComboItem::PassesDelay(const Input& input) const
{
    // A switched-off delay lets everything through. With a delay of 0.5, executions 0.6 apart pass
    // and those 0.3 apart do not.
    return !m_HasDelay.m_IsEnabled || m_HasDelay.m_Value <= input.TimeBetweenExecutions();
}

bool ComboItem::CheckConsumeExecuteTap(const Input& input, const Args&) const
{
    return IsPlayable() && m_Key == input.ExecuteKey() && m_Mode != MeleeMode::Charge && PassesDelay(input);
}

bool ComboItem::CheckConsumeCharge(const Input& input, const Args&) const
{
    // The charge must have become active in this very frame, so a key that is merely still held
    // does not select the item again.
    return IsPlayable() && m_Mode == MeleeMode::Charge && input.ChargeActiveFrame() == Engine::Time::FrameCount() &&
           m_Key == input.ChargeKey() && PassesDelay(input);
}

bool ComboItem::CheckConsumeExecuteCharge(const Input& input, float chargeDuration, const Args& args) const
{
    // The timeout is the least time to hold: with 1.0, a release after 0.8 fails and one after
    // exactly 1.0 passes.
    return IsPlayable() && m_Key == input.ExecuteKey() && m_Mode == MeleeMode::Charge &&
           GetTimeout(args) <= chargeDuration && PassesDelay(input);
}

} // namespace Melee
