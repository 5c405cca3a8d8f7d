#pragma once

#include "engine/core/Event.h"
#include "legacy/melee/MeleeTypes.h"

#include <cstdint>
#include <functional>

namespace Melee {

/// A key that may be absent; clearing it keeps the last value readable.
class Key {
public:
    /// Whether a key is held, and the last one set.
    bool HasKey() const { return hasKey; }
    MeleeKey Value() const { return value; }
    /// Holds the key; Unset lets it go but keeps it readable.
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
    /// The buffer outlives the control and gives its clock and window.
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
    /// The default of BufferWindow.
    static constexpr float BUFFER_WINDOW = 0.5f;

    /// The clock gives the owning character's time.
    explicit Input(std::function<float()> clock);
    Input(const Input&) = delete;
    Input& operator=(const Input&) = delete;

    /// The owner's time now.
    float Now() const { return clock(); }

    /// Buffers a key held down (charge) or tapped and released (execute), telling the matching event.
    void InputCharge(MeleeKey key);
    void InputExecute(MeleeKey key);
    /// Hands out the buffered charge within the window; false when there is none.
    bool ConsumeCharge();
    /// The charge duration is the seconds since the charge control last handed out a key (now + 1 when it has not
    /// since the last cancel), or -1 when there was nothing to hand out.
    bool ConsumeExecute(float& chargeDuration);
    /// Forgets both buffered keys.
    void Cancel();

    /// What the attack states read: whether each kind is buffered, the key each handed out last, the engine frame
    /// of that, and the seconds between the last two executes.
    bool HasChargeInQueue() const { return m_InputCharge.HasInQueue(); }
    bool HasExecuteInQueue() const { return m_InputExecute.HasInQueue(); }
    MeleeKey ChargeKey() const { return m_InputCharge.ConsumeKey(); }
    MeleeKey ExecuteKey() const { return m_InputExecute.ConsumeKey(); }
    std::int64_t ChargeActiveFrame() const { return m_InputCharge.ActiveFrame; }
    std::int64_t ExecuteActiveFrame() const { return m_InputExecute.ActiveFrame; }
    float TimeBetweenExecutions() const { return m_InputExecute.ElapseBetweenInputs; }

    /// How long an input stays usable, in seconds.
    float BufferWindow = BUFFER_WINDOW;

    /// Raised as a key is buffered, and as a buffered key is handed out.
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
