/*
 * Plays sources on a fixed set of OpenAL voices. Start takes a voice, gives it the clip's buffer
 * and the source's settings, and plays it; each frame Update copies the settings again and frees
 * the voices that have ended. Voices, buffers and the filter belong to one device, from Adopt to
 * Close. Worker threads only render samples, while the OpenAL calls stay with the mixer's callers.
 */
#include "engine/audio/Mixer.h"

#include "engine/audio/QuietSoundLibraries.h"
#include "engine/core/Frame.h"
#include "engine/scene/SceneObject.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <algorithm>

namespace Engine {

namespace {

constexpr std::size_t VoiceCount = 32;
/// OpenAL's low-pass is set by its gain at this frequency.
constexpr float FilterReference = 5000;

/// OpenAL is right-handed.
Vec3 ToOpenAl(Vec3 v)
{
    // Flipping one axis turns left-handed coordinates into right-handed ones.
    return {v.x, v.y, -v.z};
}

using Pcm = std::vector<std::int16_t>;

// May run on a preparing thread, so it must not touch the mixer. Clamping comes first because a
// sample of 1.5 would not fit 16 bits.
Pcm RenderPcm(const AudioClipPtr& clip)
{
    const AudioClip::Samples samples = clip->Render();
    Pcm pcm(samples.size());
    std::ranges::transform(samples, pcm.begin(), [](float sample) { return Clamp(sample, -1.f, 1.f) * INT16_MAX; });
    return pcm;
}

} // namespace

struct Mixer::Device {
    Device(ALCdevice* opened, const ALCint* attributes, bool loopback)
        : handle(opened), context(opened ? alcCreateContext(opened, attributes) : nullptr), loopback(loopback)
    {
    }

    ~Device()
    {
        // A context has to stop being current before it is destroyed, and be destroyed before its
        // device closes.
        if (context) {
            alcMakeContextCurrent(nullptr);
            alcDestroyContext(context);
        }
        if (handle)
            alcCloseDevice(handle);
    }

    ALCdevice* handle;
    ALCcontext* context;
    bool loopback;
    /// A voice copies a filter's settings when it is given one, so they can all share this.
    ALuint lowPass = 0;
};

Mixer::Mixer()
{
    // The frame system holds this pointer, so the mixer must stay where it was made.
    AddFrameSystem(FramePhase::Effects, [this] { Update(); });
}

Mixer::~Mixer()
{
    Close();
}

bool Mixer::Open()
{
    Close();
    // Without a device the game says so in one line of its own.
    const Audio::QuietSoundLibraries quiet;
    // The guard above lives until the return value is made, so it covers the whole opening.
    return Adopt(std::make_unique<Device>(alcOpenDevice(nullptr), nullptr, false));
}

bool Mixer::OpenLoopback()
{
    Close();
    // Pairs of key and value, ended by 0. One channel of floats is what Capture's vector takes, so
    // the two must change together.
    const ALCint format[] = {ALC_FORMAT_CHANNELS_SOFT,
                             ALC_MONO_SOFT,
                             ALC_FORMAT_TYPE_SOFT,
                             ALC_FLOAT_SOFT,
                             ALC_FREQUENCY,
                             AudioClip::SampleRate,
                             0};
    return Adopt(std::make_unique<Device>(alcLoopbackOpenDeviceSOFT(nullptr), format, true));
}

bool Mixer::Adopt(std::unique_ptr<Device> opened)
{
    // OpenAL calls act on the current context, so this precedes them all. On failure the new
    // device is destroyed and the member stays null.
    if (!opened->context || !alcMakeContextCurrent(opened->context))
        return false;
    device = std::move(opened);
    // Gain falls in a straight line: with distances 1 and 30, a sound 15.5 away has half its gain.
    alDistanceModel(AL_LINEAR_DISTANCE_CLAMPED);
    alGenFilters(1, &device->lowPass);
    alFilteri(device->lowPass, AL_FILTER_TYPE, AL_FILTER_LOWPASS);
    voices.resize(VoiceCount);
    for (Voice& voice : voices)
        alGenSources(1, &voice.id);
    return true;
}

void Mixer::Close()
{
    if (!device)
        return;
    // Sources go first, since OpenAL refuses to delete a buffer that a source still holds.
    for (const Voice& voice : voices)
        alDeleteSources(1, &voice.id);
    for (const Buffer& buffer : buffers)
        alDeleteBuffers(1, &buffer.id);
    alDeleteFilters(1, &device->lowPass);
    // Each thread is asked to stop and then joined, so this can wait for the clip being rendered.
    // Skipped jobs leave broken futures, which are cleared below before anything reads them.
    preparers.clear();
    voices.clear();
    buffers.clear();
    device.reset();
}

std::vector<float> Mixer::Capture(float seconds)
{
    // Zeros, and so silence, unless a loopback device is open.
    std::vector<float> mix(static_cast<std::size_t>(seconds * AudioClip::SampleRate));
    if (device && device->loopback) {
        // Brings in the latest fields and frees ended voices, as no frame need have passed since
        // the last capture.
        Update();
        alcRenderSamplesSOFT(device->handle, mix.data(), static_cast<ALCsizei>(mix.size()));
    }
    return mix;
}

void Mixer::Prepare(const std::vector<AudioClipPtr>& clips)
{
    if (!device)
        return;
    std::vector<std::packaged_task<Pcm()>> jobs;
    // The buffer keeps the future and the thread gets the task, so BufferFor can find a clip that
    // is still being rendered.
    for (const AudioClipPtr& clip : clips)
        buffers.push_back({clip, jobs.emplace_back([clip] { return RenderPcm(clip); }).get_future()});
    preparers.emplace_back([jobs = std::move(jobs)](const std::stop_token& stop) mutable {
        for (auto& job : jobs)
            if (!stop.stop_requested())
                job();
    });
}

unsigned Mixer::BufferFor(const AudioClipPtr& clip)
{
    auto buffer = std::ranges::find(buffers, clip, &Buffer::clip);
    if (buffer == buffers.end())
        buffer = buffers.insert(buffer, {clip, std::async(std::launch::deferred, RenderPcm, clip)});
    if (buffer->samples.valid()) {
        // Waits for the preparing thread, or renders here if the clip was never prepared. Taking
        // the result makes the future invalid, so each buffer is uploaded once.
        const Pcm pcm = buffer->samples.get();
        alGenBuffers(1, &buffer->id);
        alBufferData(buffer->id, AL_FORMAT_MONO16, pcm.data(), static_cast<ALsizei>(std::span(pcm).size_bytes()),
                     clip->Rate());
    }
    return buffer->id;
}

/// A free voice, or else the one with the oldest one-shot.
Mixer::Voice* Mixer::TakeVoice()
{
    // Stays null when every voice plays a source's own clip; the new sound is then dropped.
    Voice* oldest = nullptr;
    for (Voice& voice : voices) {
        if (!voice.source)
            return &voice;
        if (voice.role == Role::OneShot && (!oldest || voice.startOrder < oldest->startOrder))
            oldest = &voice;
    }
    return oldest;
}

void Mixer::Release(Voice& voice)
{
    alSourceStop(voice.id);
    voice.source = nullptr;
}

void Mixer::Start(AudioSource& source, const AudioClipPtr& clip, Role role, float volumeScale)
{
    Voice* voice = TakeVoice();
    if (!voice)
        return;
    // The voice may still be sounding, and OpenAL does not let a playing source change its buffer.
    Release(*voice);
    *voice = {voice->id, source, role, volumeScale, ++soundsStarted};
    alSourcei(voice->id, AL_BUFFER, static_cast<ALint>(BufferFor(clip)));
    // Set before playing, so that the sound does not begin with the voice's previous settings.
    Apply(*voice);
    alSourcePlay(voice->id);
}

void Mixer::Stop(const AudioSource& source, Role role)
{
    for (Voice& voice : voices)
        if (voice.source == &source && voice.role == role)
            Release(voice);
}

// Needs an open device and a voice whose source is alive.
void Mixer::Apply(const Voice& voice) const
{
    const AudioSource& source = *voice.source;
    alSourcef(voice.id, AL_GAIN, std::max(0.f, source.volume * voice.volumeScale));
    alSourcef(voice.id, AL_PITCH, std::max(0.01f, source.pitch));
    alSourcei(voice.id, AL_LOOPING, voice.role == Role::Clip && source.loop);

    const Vec3 position = source.spatial ? ToOpenAl(source.Object().Position()) : Vec3{};
    // A position of zero relative to the listener puts a sound that is not spatial right at the
    // ear.
    alSourcei(voice.id, AL_SOURCE_RELATIVE, !source.spatial);
    alSourcefv(voice.id, AL_POSITION, &position.x);
    alSourcef(voice.id, AL_REFERENCE_DISTANCE, source.minDistance);
    alSourcef(voice.id, AL_MAX_DISTANCE, source.maxDistance);

    // What a second-order filter with this cut-off would leave of the reference frequency.
    const float ratio = source.lowPassCutoff / FilterReference;
    // A cut-off of 2500 gives 0.5 squared, a gain of 0.25; from 5000 up nothing is muffled. The
    // shared filter must be set before the voice copies it below.
    alFilterf(device->lowPass, AL_LOWPASS_GAINHF, source.lowPassCutoff > 0 ? Clamp01(ratio * ratio) : 1);
    alSourcei(voice.id, AL_DIRECT_FILTER, static_cast<ALint>(device->lowPass));
}

int Mixer::PlayingCount() const
{
    // A sound that has ended still counts until the next Update frees its voice.
    return static_cast<int>(std::ranges::count_if(voices, [](const Voice& voice) { return voice.source.Get(); }));
}

void Mixer::Update()
{
    if (!device)
        return;
    const Vec3 position = ToOpenAl(listener ? listener->Position() : Vec3{});
    const Quat rotation = listener ? listener->Rotation() : Quat{};
    // OpenAL reads six floats in a row here, forward and then up.
    const Vec3 orientation[] = {ToOpenAl(rotation * Axis::Forward), ToOpenAl(rotation * Axis::Up)};
    alListenerfv(AL_POSITION, &position.x);
    alListenerfv(AL_ORIENTATION, &orientation[0].x);
    alListenerf(AL_GAIN, masterVolume);

    for (Voice& voice : voices) {
        if (!voice.source)
            continue;
        ALint state = AL_STOPPED;
        alGetSourcei(voice.id, AL_SOURCE_STATE, &state);
        if (state == AL_PLAYING)
            Apply(voice);
        else
            Release(voice);
    }
}

} // namespace Engine
