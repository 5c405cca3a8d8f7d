#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <vector>

namespace Engine {

/// A mono sound held in memory.
class AudioClip {
public:
    static constexpr int SampleRate = 32000;
    /// From -1 to 1, at SampleRate.
    using Samples = std::vector<float>;

    explicit AudioClip(Samples samples) : samples(std::move(samples)) {}
    /// A clip that is made when its samples are first needed, so that a run without sound never pays for it.
    explicit AudioClip(std::function<Samples()> make) : make(std::move(make)) {}

    std::span<const float> Data() const;
    /// Seconds.
    float Length() const { return static_cast<float>(Data().size()) / SampleRate; }

private:
    std::function<Samples()> make;
    mutable std::optional<Samples> samples;
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;

} // namespace Engine
