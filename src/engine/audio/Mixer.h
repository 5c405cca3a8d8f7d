#pragma once

#include "engine/audio/AudioSource.h"

#include <future>
#include <thread>
#include <vector>

namespace Engine {

/// Plays the sounds of every AudioSource through OpenAL; without an open device it does nothing.
class Mixer {
public:
    /// A source's own clip can repeat, and is never cut short to make room for another sound.
    enum class Role { Clip, OneShot };

    Mixer();
    Mixer(const Mixer&) = delete;
    Mixer& operator=(const Mixer&) = delete;
    ~Mixer();

    float masterVolume = 1;
    Ref<SceneObject> listener;

    bool Open();
    bool OpenLoopback();
    std::vector<float> Capture(float seconds);

    void Prepare(const std::vector<AudioClipPtr>& clips);
    void Start(AudioSource& source, const AudioClipPtr& clip, Role role, float volumeScale);
    void Stop(const AudioSource& source, Role role);
    int PlayingCount() const;

private:
    struct Device;

    struct Voice {
        unsigned id = 0;
        /// Null while the voice is free.
        Ref<AudioSource> source;
        Role role = Role::OneShot;
        float volumeScale = 1;
        std::uint64_t startOrder = 0;
    };

    struct Buffer {
        AudioClipPtr clip;
        /// Valid until it is handed to the device.
        std::future<std::vector<std::int16_t>> samples;
        unsigned id = 0;
    };

    bool Adopt(std::unique_ptr<Device> opened);
    void Close();
    unsigned BufferFor(const AudioClipPtr& clip);
    Voice* TakeVoice();
    static void Release(Voice& voice);
    void Apply(const Voice& voice) const;
    void Update();

    std::unique_ptr<Device> device;
    std::vector<Voice> voices;
    std::vector<Buffer> buffers;
    std::vector<std::jthread> preparers;
    std::uint64_t soundsStarted = 0;
};

} // namespace Engine
