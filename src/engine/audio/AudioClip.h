#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <vector>

namespace Engine {

/// A mono sound.
class AudioClip {
public:
    static constexpr int SampleRate = 32000;
    /// From -1 to 1, at SampleRate.
    using Samples = std::vector<float>;

    explicit AudioClip(Samples samples) : make([samples = std::move(samples)] { return samples; }) {}
    /// A clip that is made only for a sound device, so that a run without one never pays for it. The function may run
    /// on any thread, and must touch nothing of the engine.
    explicit AudioClip(std::function<Samples()> make) : make(std::move(make)) {}

    /// Makes the samples afresh; the device keeps the only lasting copy.
    Samples Render() const { return make(); }
    /// Seconds.
    float Length() const;

private:
    std::function<Samples()> make;
    mutable std::optional<float> length;
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;

} // namespace Engine
