#pragma once

#include "engine/audio/AudioClip.h"

#include <vector>

namespace Engine {
class SceneObject;
}

/// The sound device and the listener. Until a device is opened the game runs silently.
namespace Engine::Audio {

/// Opens the default sound device; false, with a line in the log, when there is none.
bool OpenDevice();
/// Opens a device that mixes only when Capture asks, so that a test can listen.
bool OpenLoopbackDevice();
/// The next seconds of the loopback device's mix, in mono at the clips' sample rate.
std::vector<float> Capture(float seconds);

/// With a device, renders the clips in order on another thread, so that no frame pays for playing one first.
void Prepare(const std::vector<AudioClipPtr>& clips);

/// How many sounds the device is playing.
int PlayingCount();
float MasterVolume();
void SetMasterVolume(float volume);
/// Spatial sources are heard from this object; without one, from the origin.
void SetListener(SceneObject* listener);
/// Whether spatial sounds have a living listener to be heard from.
bool HasListener();

} // namespace Engine::Audio
