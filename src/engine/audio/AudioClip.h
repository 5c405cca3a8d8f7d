#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace Engine {

/// A mono sound.
class AudioClip {
public:
    /// The rate of the engine's synthesised sounds, and of a clip that names none.
    static constexpr int SampleRate = 32000;
    /// From -1 to 1.
    using Samples = std::vector<float>;

    /// Samples set once, at a rate in hertz (at least 1), under a name for the log and the developer tools.
    explicit AudioClip(Samples samples, int sampleRate = SampleRate, std::string name = {});
    /// A clip that is made only for a sound device, so that a run without one never pays for it. The function may run
    /// on any thread, and must touch nothing of the engine.
    explicit AudioClip(std::function<Samples()> make, int sampleRate = SampleRate, std::string name = {});

    /// Makes the samples afresh; the device keeps the only lasting copy.
    Samples Render() const { return make(); }
    /// Samples a second.
    int Rate() const { return rate; }
    const std::string& Name() const { return name; }
    /// Seconds.
    float Length() const;

private:
    std::function<Samples()> make;
    int rate;
    std::string name;
    mutable std::optional<float> length;
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;

} // namespace Engine
