#pragma once

namespace Engine::Scripting {

/// A flag with which one side asks a running script, such as a sequence, to end early; the script reads it once a
/// frame. Shared between the two sides as a std::shared_ptr. Code may derive its own kinds of token from it.
class Cancellable {
public:
    virtual ~Cancellable() = default;

    bool IsCancelled() const { return cancelled; }
    void SetCancelled(bool value) { cancelled = value; }
    void Cancel() { cancelled = true; }

private:
    bool cancelled = false;
};

} // namespace Engine::Scripting
