#pragma once

namespace Engine::Audio {

/// While it lives, the libraries under OpenAL keep their own error lines off standard error. A machine without a sound
/// device makes them print a dozen lines of their configuration's failures, where the game says it in one. OpenAL
/// Soft reads its level once, so it stays quiet for the run; ALSOFT_LOGLEVEL, when set, still has the last word.
class QuietSoundLibraries {
public:
    QuietSoundLibraries();
    QuietSoundLibraries(const QuietSoundLibraries&) = delete;
    QuietSoundLibraries& operator=(const QuietSoundLibraries&) = delete;
    /// ALSA reports its errors again.
    ~QuietSoundLibraries();

private:
    using AlsaErrorHandler = void (*)(const char* file, int line, const char* function, int error, const char* format,
                                      ...);
    using SetAlsaErrorHandler = int (*)(AlsaErrorHandler);

    /// Null where ALSA is not in the process, and so has nothing to say.
    SetAlsaErrorHandler setAlsaErrorHandler;
};

} // namespace Engine::Audio
