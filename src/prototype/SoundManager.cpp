/*
 * Keeps one music source from the first start to the stop. StartMusic renders when that source is
 * missing and otherwise at most resumes the old clip, so changed parameters need RestartMusic.
 */
#include "prototype/SoundManager.h"

#include "engine/audio/AudioSource.h"

#include <algorithm>

namespace Vardello::Prototype {

void SoundManager::OnCreate()
{
    if (musicParams.bpm <= 0)
        musicParams = SoundSynth::Anthem80sParams::Default();
    if (autoStart)
        StartMusic();
}

void SoundManager::OnDestroy()
{
    StopMusic();
}

void SoundManager::StartMusic()
{
    if (!musicSource) {
        musicSource = SoundSynth::PlayAnthemLoop80s(musicParams, musicVolume);
        return;
    }
    if (musicSource->IsPlaying())
        return;
    musicSource->volume = std::clamp(musicVolume, 0.f, 1.f);
    musicSource->Play();
}

void SoundManager::StopMusic()
{
    if (!musicSource)
        return;
    SoundSynth::StopAmbientLoop(musicSource);
    // The call above destroys the source's object, so an empty reference makes the next start
    // render anew.
    musicSource = {};
}

void SoundManager::RestartMusic()
{
    SoundSynth::RestartAnthemLoop80s(musicSource, musicParams, musicVolume);
}

void SoundManager::OnValidate()
{
    if (autoRestartOnValidate)
        RestartMusic();
}

} // namespace Vardello::Prototype
