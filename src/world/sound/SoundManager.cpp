/*
 * Plays effects and ambient music from entries of the root's sound table. An effect passes the
 * lookup, then the check against quick repeats, and goes to the plain or the muffled source with a
 * random volume and pitch. The saved volume of effects sits on these two sources, so the single
 * effect does not multiply it in. OnCreate must make the cells and sources before the volume
 * methods are used, as these do not check for them.
 */
#include "world/sound/SoundManager.h"

#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Random.h"
#include "world/root/GameManager.h"
#include "world/sound/SoundData.h"

namespace Vardello::Sound {

namespace {

// Holds for the soft source until the first muffled effect sets its own cutoff.
constexpr float DefaultSoftCutoff = 2200;

/// Null unless there is something to play.
const SoundEntry* FindPlayable(std::string_view key)
{
    const GameManager* root = GameManager::Instance();
    const SoundEntry* entry = root && root->soundData ? root->soundData->GetEntry(key) : nullptr;
    return entry && entry->clip ? entry : nullptr;
}

} // namespace

void SoundManager::OnCreate()
{
    Service<SoundManager>::Set(this);
    sfxVolume.emplace("settings.sfxVolume", 1.f);
    musicVolume.emplace("settings.musicVolume", 1.f);
    // Must precede the volume calls below, which write to all three sources.
    EnsureSources();
    ApplySfxVolume();
    musicSource->volume = MusicVolume();
}

void SoundManager::OnStart()
{
    PlayAmbient(SoundNames::MUSIC_AMBIENT);
}

void SoundManager::EnsureSources()
{
    if (!sfxSource)
        sfxSource = Object().Add<AudioSource>();
    if (!musicSource) {
        musicSource = Object().Add<AudioSource>();
        musicSource->loop = true;
    }
    if (!softSource) {
        softSource = Object().AddChild("SoftSfxSource").Add<AudioSource>();
        softSource->lowPassCutoff = DefaultSoftCutoff;
    }
}

void SoundManager::PlayOneShot(std::string_view key)
{
    const SoundEntry* entry = FindPlayable(key);
    // TakeTurn comes last because it records the time of play, which must not happen for an effect
    // that cannot be played.
    if (!entry || !sfxSource || !TakeTurn(key))
        return;

    const bool isSoft = entry->lowPassCutoff > 0 && softSource;
    AudioSource& source = isSoft ? *softSource : *sfxSource;
    if (isSoft)
        source.lowPassCutoff = entry->lowPassCutoff;

    RandomStream& random = CosmeticRandom();
    // The variance only lowers the volume: 0.8 with a variance of 0.25 ends between 0.6 and 0.8.
    const float volume = entry->volume * (1 - random.Range(0.f, std::max(entry->volumeVariance, 0.f)));
    // A pitch of zero or less counts as 1. A pitch of 1 with a variance of 0.1 ends between 0.9
    // and 1.1.
    source.pitch = (entry->pitch > 0 ? entry->pitch : 1) + random.Range(-entry->pitchVariance, entry->pitchVariance);
    source.PlayOneShot(entry->clip, volume);
}

bool SoundManager::TakeTurn(std::string_view key)
{
    const double now = Time::PreciseNow(Clock::Unscaled);
    // For a known key this leaves the old time in place, so the wait can be measured below. A new
    // key is stored with the present time and must skip that test, as its wait would be zero.
    const auto [lastPlayed, isFirstTime] = lastPlayedTimes.try_emplace(std::string(key), now);
    // A refusal does not renew the time, so a steady stream is thinned and not silenced: of
    // requests at 0, 0.06 and 0.12 seconds, the first and third play.
    if (!isFirstTime && static_cast<float>(now - lastPlayed->second) < MinDelayBetweenSameSound)
        return false;
    lastPlayed->second = now;
    return true;
}

void SoundManager::PlayAmbient(std::string_view key)
{
    const SoundEntry* entry = FindPlayable(key);
    if (!entry || !musicSource)
        return;
    musicSource->clip = entry->clip;
    musicSource->volume = entry->volume * MusicVolume();
    musicSource->loop = true;
    musicSource->Play();
}

void SoundManager::StopAmbient()
{
    if (musicSource)
        musicSource->Stop();
}

float SoundManager::SfxVolume() const
{
    // Clamped on reading as well, since the cell may hold a saved value that did not pass through
    // the setter.
    return Clamp01(sfxVolume->Value());
}

float SoundManager::MusicVolume() const
{
    return Clamp01(musicVolume->Value());
}

void SoundManager::SetSfxVolume(float value)
{
    sfxVolume->SetValue(Clamp01(value));
    ApplySfxVolume();
}

void SoundManager::SetMusicVolume(float value)
{
    musicVolume->SetValue(Clamp01(value));
    musicSource->volume = MusicVolume();
}

void SoundManager::SetMasterVolume(float value)
{
    Audio::SetMasterVolume(Clamp01(value));
}

void SoundManager::ApplySfxVolume()
{
    sfxSource->volume = softSource->volume = SfxVolume();
}

void PlayOneShot(std::string_view key)
{
    if (SoundManager* manager = Service<SoundManager>::Get())
        manager->PlayOneShot(key);
}

} // namespace Vardello::Sound
