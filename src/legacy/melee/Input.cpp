/*
 * Buffers charge and execute keys in two separate one-slot controls, stamped with the character's
 * time. Consuming moves a key from the waiting slot to the handed-out slot, and an execute then
 * measures its charge from the last charge handed out.
 */
#include "legacy/melee/Input.h"

#include "engine/core/Time.h"

namespace Melee {

void InputControl::Input(MeleeKey key)
{
    const float now = m_Input.Now();
    m_InputKey.Set(key);
    // With no input since the last cancel the time reads -1, so the gap is now + 1.
    ElapseBetweenInputs = now - m_InputTime;
    m_InputTime = now;
}

bool InputControl::Consume()
{
    if (!m_InputKey.HasKey())
        return false;
    m_ConsumeKey.Set(m_InputKey.Value());
    m_InputKey.Unset();
    m_ConsumeTime = m_Input.Now();
    // The frame lets a matcher recognise a key handed out in the current frame, which character
    // time cannot tell while it stands still.
    ActiveFrame = Engine::Time::FrameCount();
    return true;
}

bool InputControl::HasInQueue() const
{
    return m_InputKey.HasKey() && m_Input.BufferWindow >= m_Input.Now() - m_InputTime;
}

void InputControl::Cancel()
{
    m_InputKey.Unset();
    m_ConsumeKey.Unset();
    m_InputTime = -1;
    m_ConsumeTime = -1;
}

Input::Input(std::function<float()> clock) : clock(std::move(clock)) {}

void Input::InputCharge(MeleeKey key)
{
    m_InputCharge.Input(key);
    EventInputCharge.Raise(key);
}

void Input::InputExecute(MeleeKey key)
{
    m_InputExecute.Input(key);
    EventInputExecute.Raise(key);
}

bool Input::ConsumeCharge()
{
    if (!m_InputCharge.Consume())
        return false;
    EventUseCharge.Raise(ChargeKey());
    return true;
}

bool Input::ConsumeExecute(float& chargeDuration)
{
    if (!m_InputExecute.Consume()) {
        chargeDuration = -1;
        return false;
    }
    // A charge handed out at 3.0 and an execute at 4.25 give 1.25. It is set before the event is
    // raised.
    chargeDuration = Now() - m_InputCharge.ConsumeTime();
    EventUseExecute.Raise(ExecuteKey());
    return true;
}

void Input::Cancel()
{
    m_InputCharge.Cancel();
    m_InputExecute.Cancel();
}

} // namespace Melee
