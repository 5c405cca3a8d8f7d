#include "legacy/melee/Input.h"

#include "engine/core/Time.h"

namespace Melee {

void InputControl::Input(MeleeKey key)
{
    const float now = input.Now();
    inputKey.Set(key);
    // With no input since the last cancel the time reads -1, so the gap is now + 1.
    ElapseBetweenInputs = now - inputTime;
    inputTime = now;
}

bool InputControl::Consume()
{
    if (!inputKey.HasKey())
        return false;
    consumeKey.Set(inputKey.Value());
    inputKey.Unset();
    consumeTime = input.Now();
    ActiveFrame = Engine::Time::FrameCount();
    return true;
}

bool InputControl::HasInQueue() const
{
    return inputKey.HasKey() && input.BufferWindow >= input.Now() - inputTime;
}

void InputControl::Cancel()
{
    inputKey.Unset();
    consumeKey.Unset();
    inputTime = -1;
    consumeTime = -1;
}

Input::Input(std::function<float()> clock) : clock(std::move(clock)) {}

void Input::InputCharge(MeleeKey key)
{
    charge.Input(key);
    EventInputCharge.Raise(key);
}

void Input::InputExecute(MeleeKey key)
{
    execute.Input(key);
    EventInputExecute.Raise(key);
}

bool Input::ConsumeCharge()
{
    if (!charge.Consume())
        return false;
    EventUseCharge.Raise(ChargeKey());
    return true;
}

bool Input::ConsumeExecute(float& chargeDuration)
{
    if (!execute.Consume()) {
        chargeDuration = -1;
        return false;
    }
    chargeDuration = Now() - charge.ConsumeTime();
    EventUseExecute.Raise(ExecuteKey());
    return true;
}

void Input::Cancel()
{
    charge.Cancel();
    execute.Cancel();
}

} // namespace Melee
