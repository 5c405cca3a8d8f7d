#pragma once

#include "engine/core/Event.h"
#include "legacy/melee/MeleeTypes.h"

#include <cstdint>
#include <functional>

namespace Melee {

/// A key that may be absent; clearing it keeps the last value readable.
class Key {
public:
    bool HasKey() const { return hasKey; }
    MeleeKey Value() const { return value; }
    void Set(MeleeKey key)
    {
        value = key;
        hasKey = true;
    }
    void Unset() { hasKey = false; }

private:
    bool hasKey = false;
    MeleeKey value = MeleeKey::A;
};

class Input;

/// One kind of buffered input (charges or executes): keeps only the newest key, and remembers what it last handed out.
class InputControl {
public:
    explicit InputControl(const Melee::Input& input) : m_Input(input) {}

    /// Buffers the key, replacing any older one.
    void Input(MeleeKey key);
    /// Hands out the buffered key, whatever its age; false when there is none.
    bool Consume();
    /// A key is buffered and no older than the buffer window.
    bool HasInQueue() const;
    /// Forgets both keys and both times.
    void Cancel();

    /// The key handed out last, also once cleared.
    MeleeKey ConsumeKey() const { return m_ConsumeKey.Value(); }
    /// Character time of the last hand-out; -1 before any since the last cancel.
    float ConsumeTime() const { return m_ConsumeTime >= 0 ? m_ConsumeTime : -1; }

    /// Engine frame of the last hand-out; -1 before any.
    std::int64_t ActiveFrame = -1;
    /// Seconds between the newest input and the one before it.
    float ElapseBetweenInputs = -1;

private:
    const Melee::Input& m_Input;
    Key m_InputKey;
    Key m_ConsumeKey;
    float m_InputTime = -1;
    float m_ConsumeTime = -1;
};

/// The input buffer of a melee stance: the newest charge and the newest execute, each usable for BufferWindow
/// seconds of its character's time. The attack states consume them when they try to match a combo.
class Input {
public:
    static constexpr float BUFFER_WINDOW = 0.5f;

    /// The clock gives the owning character's time.
    explicit Input(std::function<float()> clock);
    Input(const Input&) = delete;
    Input& operator=(const Input&) = delete;

    /// The owner's time now.
    float Now() const { return clock(); }

    void InputCharge(MeleeKey key);
    void InputExecute(MeleeKey key);
    bool ConsumeCharge();
    /// The charge duration is the seconds since the charge control last handed out a key (now + 1 when it has not
    /// since the last cancel), or -1 when there was nothing to hand out.
    bool ConsumeExecute(float& chargeDuration);
    void Cancel();

    bool HasChargeInQueue() const { return m_InputCharge.HasInQueue(); }
    bool HasExecuteInQueue() const { return m_InputExecute.HasInQueue(); }
    MeleeKey ChargeKey() const { return m_InputCharge.ConsumeKey(); }
    MeleeKey ExecuteKey() const { return m_InputExecute.ConsumeKey(); }
    std::int64_t ChargeActiveFrame() const { return m_InputCharge.ActiveFrame; }
    std::int64_t ExecuteActiveFrame() const { return m_InputExecute.ActiveFrame; }
    float TimeBetweenExecutions() const { return m_InputExecute.ElapseBetweenInputs; }

    /// How long an input stays usable, in seconds.
    float BufferWindow = BUFFER_WINDOW;

    Engine::Event<MeleeKey> EventInputCharge;
    Engine::Event<MeleeKey> EventInputExecute;
    Engine::Event<MeleeKey> EventUseCharge;
    Engine::Event<MeleeKey> EventUseExecute;

private:
    std::function<float()> clock;
    InputControl m_InputCharge{*this};
    InputControl m_InputExecute{*this};
};

} // namespace Melee
