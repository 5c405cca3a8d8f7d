#include "engine/audio/QuietSoundLibraries.h"

#include <cstdlib>
#include <dlfcn.h>

namespace Engine::Audio {

namespace {

void IgnoreAlsaError(const char* /*file*/, int /*line*/, const char* /*function*/, int /*error*/,
                     const char* /*format*/, ...)
{
}

} // namespace

QuietSoundLibraries::QuietSoundLibraries()
    // Looked up rather than linked: ALSA is one of OpenAL's backends, present only where OpenAL was built with it.
    : setAlsaErrorHandler(reinterpret_cast<SetAlsaErrorHandler>(dlsym(RTLD_DEFAULT, "snd_lib_error_set_handler")))
{
    // OpenAL Soft reads it when a device is first opened. 0 keeps even its errors to itself.
    setenv("ALSOFT_LOGLEVEL", "0", /*overwrite=*/0);
    if (setAlsaErrorHandler)
        setAlsaErrorHandler(IgnoreAlsaError);
}

QuietSoundLibraries::~QuietSoundLibraries()
{
    // A null handler is ALSA's own again.
    if (setAlsaErrorHandler)
        setAlsaErrorHandler(nullptr);
}

} // namespace Engine::Audio
