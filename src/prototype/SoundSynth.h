#pragma once

#include "engine/audio/AudioClip.h"
#include "foundation/Prelude.h"

namespace Engine {
class AudioSource;
}

/// The sandbox's sounds, made in code on the engine's oscillators and synth: a chime, an ambient pad loop and a looping
/// synth anthem in the style of 1980s pop. Every clip is mono and its samples are set once; the loops play flat on
/// objects kept across scenes.
namespace Vardello::Prototype::SoundSynth {

/// The anthem's sound.
struct Anthem80sParams {
    /// Beats per minute; below 1 counts as 1.
    float bpm = 0;
    /// Bars of four beats.
    int bars = 0;
    int rootTransposeSemis = 0;
    /// The pad and the bass are moved by so many octaves.
    int padOctaveOffset = 0;
    int bassOctaveOffset = 0;
    float leadLevel = 0;
    float padLevel = 0;
    float bassLevel = 0;
    float echoDelaySec = 0;
    float echoMix = 0;
    /// The second lead oscillator's detune.
    float leadDetuneCents = 0;
    /// The held share of each lead note's step.
    float leadNoteLength01 = 0;

    /// The values the anthem is known by.
    static Anthem80sParams Default();
};

/// A chime of the frequencies (880 Hz when none), rising over the attack and dying away by the decay curve.
AudioClipPtr CreateChime(const std::vector<float>& frequenciesHz, float durationSec, int sampleRate, float attackSec,
                         float decayCurve);
/// Plays a 44.1 kHz chime once, flat.
void PlayChimeAt(Vec3 position, const std::vector<float>& freqs, float duration, float volume);
/// A three-note chime that rises with the loot's tier.
void PlayLootChime(Vec3 position, int tier);
/// Plays the clip once on an object of its own, which goes when the clip ends; nothing for no clip.
void PlayClip(Vec3 position, AudioClipPtr clip, float volume, float spatialBlend);

/// A pad chord with a bell on every beat, soft-clipped.
AudioClipPtr CreateAmbientLoop(float bpm, int bars, int sampleRate);
/// Loops the ambient clip on a persistent object "AmbientMusic".
Ref<AudioSource> PlayAmbientLoop(float bpm, int bars, float volume);
/// Stops the source and destroys its object; nothing for none.
void StopAmbientLoop(const Ref<AudioSource>& src);

/// The anthem from its parameters, named "Anthem80sSynthCustom".
AudioClipPtr CreateAnthemLoop80s(const Anthem80sParams& p, int sampleRate);
/// The anthem with its fixed sound, named "Anthem80sSynth".
AudioClipPtr CreateAnthemLoop80s(float bpm, int bars, int sampleRate);
/// Loops the anthem on a persistent object "AnthemMusic80s".
Ref<AudioSource> PlayAnthemLoop80s(const Anthem80sParams& p, float volume);
Ref<AudioSource> PlayAnthemLoop80s(float bpm, int bars, float volume);
/// Renders the anthem again and restarts it on the same source, or on a new one when that is gone.
void RestartAnthemLoop80s(Ref<AudioSource>& src, const Anthem80sParams& p, float volume);

/// x / (|x| + 1), the engine's rational soft clipping: always strictly inside (-1, 1).
float SoftClip(float x);
/// The engine's sawtooth from -1 to 1 over each whole unit of its argument, with its jump unsmoothed.
float SawWave(float freqTimesTime);

} // namespace Vardello::Prototype::SoundSynth
